#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <string>

#include "platform/early_start.h"

namespace vt {
namespace {

// After the heap's preparation, the start's large blocks (pictures, the
// window's backing store) are carved from the prepared heap rather than each
// mapped and faulted in afresh. Run in a process of its own, so that nothing
// earlier in this one has already changed how the C library serves them.
TEST(EarlyStartDeathTest, LargeBlocksComeFromThePreparedHeap) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own allocator is not in use";
#else
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            prepare_heap();
            const auto mapped_before = mallinfo2().hblks;
            void* volatile block = std::malloc(std::size_t{4} << 20);
            const bool from_heap = block != nullptr && mallinfo2().hblks == mapped_before;
            std::free(block);
            std::_Exit(from_heap ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
#endif
}

// The font configuration is read on a thread of its own; joining twice, or
// only in the destructor, is fine.
TEST(EarlyStart, JoinsOnceWhicheverWayItEnds) {
    {
        EarlyStart early;
        EXPECT_NO_THROW(early.join());
        EXPECT_NO_THROW(early.join());
    }
    // Left to its destructor: an unjoined thread would end the program here.
    EXPECT_NO_THROW({ EarlyStart early; });
}

}  // namespace
}  // namespace vt
