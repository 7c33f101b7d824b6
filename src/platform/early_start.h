// What the process does before Qt starts, to make the first frame come
// sooner. Construct one at the top of main, before the QApplication; call
// join() once the QApplication exists, before any window is made.
//
//  - The heap is made ready for the start's allocations in large pages. A
//    page fault is dear, and the start would otherwise fault in thousands of
//    small pages one by one as its widgets, fonts and pictures are allocated.
//  - The font configuration is read on a second thread while Qt connects to
//    the window system: it is the first thing the first text needs, and the
//    two do not wait on each other.
#pragma once

#include <cstddef>
#include <thread>

namespace vt {

class EarlyStart {
public:
    EarlyStart();
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    // Waits for the font configuration to be read. Idempotent.
    void join();

private:
    std::thread fonts_;
};

// The heap's preparation on its own (EarlyStart does it first): a block of
// this many bytes is taken from the heap and given back, with the advice that
// its range be backed by large pages. Exposed for tests.
inline constexpr std::size_t EARLY_HEAP_BYTES = std::size_t{16} << 20;
void prepare_heap();

}  // namespace vt
