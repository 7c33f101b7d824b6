// Advice to the system about how a stretch of memory will be used, given for
// the whole pages inside it: a page the stretch only partly covers may hold
// other data and is left as it is. The advice is a hint; where the system
// does not take it, nothing changes but the speed.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace vt {

// Advises (madvise) the pages of `page_size` bytes (a power of two) that lie
// wholly within [start, start + size).
inline void advise_whole_pages(const void* start, std::size_t size, std::size_t page_size, int advice) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t mask = ~(std::uintptr_t{page_size} - 1);
    const std::uintptr_t first = (begin + page_size - 1) & mask;
    const std::uintptr_t last = (begin + size) & mask;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, advice);
}

}  // namespace vt
