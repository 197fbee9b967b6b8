#include "common/ScratchSpace.h"

#include "common/HugePages.h"

namespace tk {

std::byte* ScratchSpace::take(std::size_t bytes) {
    if (bytes > size_) {
        block_.reset(); // the old block goes first, so that both are never held at once
        block_.reset(new std::byte[bytes]); // left unfilled: every pass writes first
        size_ = bytes;
        preferHugePages(block_.get(), size_);
    }
    return block_.get();
}

} // namespace tk
