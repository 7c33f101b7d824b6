#include "platform/early_start.h"
#include "platform/page_advice.h"

#include <fontconfig/fontconfig.h>

#include <cstddef>
#include <cstdlib>
#include <system_error>

namespace vt {

namespace {

constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;

// The compiler may drop a malloc whose block is only freed: the blocks pass
// through here so that both calls stay.
void* volatile g_block = nullptr;

}  // namespace

void prepare_heap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // The C library serves a block this large from a mapping of its own, and
    // on giving such a block back raises the size it serves from the heap to
    // the block's (its own rule, up to 32 MB). The next block just under that
    // size then grows the heap by about as much, and stays there, free, once
    // given back: the start's allocations are carved from it. Advised before
    // anything touches it, its aligned middle is backed by large pages where
    // the system offers them, one fault each instead of one per small page.
    g_block = std::malloc(EARLY_HEAP_BYTES);
    std::free(g_block);
    const std::size_t size = EARLY_HEAP_BYTES - (std::size_t{64} << 10);
    g_block = std::malloc(size);
    if (!g_block) return;
    advise_whole_pages(g_block, size, LARGE_PAGE, MADV_HUGEPAGE);
    std::free(g_block);
    g_block = nullptr;
#endif
}

EarlyStart::EarlyStart() {
    prepare_heap();
    // The font library guards its one configuration itself: should Qt ask
    // for it first, one of the two readings is dropped and both get the same.
    // Where no thread can be had, Qt reads it when the first text needs it.
    try {
        fonts_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

EarlyStart::~EarlyStart() { join(); }

void EarlyStart::join() {
    if (fonts_.joinable()) fonts_.join();
}

}  // namespace vt
