// One pass over a history log's bytes at memory speed: whether every line ends in CR LF, and
// where the lines that begin with "*" (the headers) start. A federation's log has millions of
// short lines, so it is read in blocks of bytes rather than line by line.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tk {

struct LogScan {
    // Every LF follows a CR, every CR comes before an LF, and the last line has its end.
    bool crLfLines = true;
    // Byte offsets of the lines that begin with "*", in file order.
    std::vector<std::size_t> starLines;
};

// Sixty-four bytes at a time, with the processor's wide compares where it has them.
LogScan scanLog(std::string_view log);
// The same without them, as on any other processor.
LogScan scanLogPortably(std::string_view log);

} // namespace tk
