/*
 * Trims a buffer to the whole 2 MB pages inside it and passes those to madvise on Linux.
 */
#include "common/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tk {

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
}

void preferHugePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end down: 3 MB to 7 MB gives 4 to 6.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    // For 3 MB to 3.5 MB, last (2 MB) lies below first (4 MB) and the unsigned length would wrap.
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace tk
