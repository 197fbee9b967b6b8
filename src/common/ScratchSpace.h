// Working memory that one long job hands from one of its passes to the next. A federation's
// register sort needs tens of megabytes for its records and as many again to move the rows
// into their new order; memory the process has not touched before costs the kernel a cleared
// page at first use, about a fifth of such a sort, so the second pass takes the first one's
// pages instead of fresh ones.
#pragma once

#include <cstddef>
#include <memory>

namespace tk {

class ScratchSpace {
  public:
    // Room for `bytes` bytes, aligned as operator new aligns, left as the last pass left it;
    // grows (into fresh memory) when it is smaller. Whatever was kept there is given up.
    std::byte* take(std::size_t bytes);

  private:
    std::unique_ptr<std::byte[]> block_;
    std::size_t size_ = 0;
};

} // namespace tk
