// Large buffers that are filled at once (a whole file read, the points of a federation's
// history log) cost mostly page faults: one per 4 KB page, each slow on a virtual machine.
// Asking the kernel for huge pages there makes a 100 MB read five to ten times faster.
#pragma once

#include <cstddef>

namespace tk {

// Advises the kernel to back the 2 MB-aligned part of [data, data + bytes) with huge pages.
// Call it on memory not yet touched (just reserved). Does nothing on small buffers or where
// the kernel offers no such advice; never fails.
void preferHugePages(void* data, std::size_t bytes);

// Reserves room for `count` elements in a vector or string and asks for huge pages for it:
// the new room is untouched, what the container held is moved in first.
template <class Container> void reserveOnHugePages(Container& container, std::size_t count) {
    container.reserve(count);
    preferHugePages(container.data(), container.capacity() * sizeof(*container.data()));
}

} // namespace tk
