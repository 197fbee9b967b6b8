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

// Told of each header the moment the scan meets it, in file order, while the header's bytes
// are still in the cache: a federation's log is far bigger than the cache, and a second pass
// to the headers would wait on memory at every one.
class LogHeaderSink {
  public:
    virtual void header(std::size_t offset) = 0;

  protected:
    ~LogHeaderSink() = default;
};

// Sixty-four bytes at a time, with the processor's wide compares where it has them.
LogScan scanLog(std::string_view log, LogHeaderSink* sink = nullptr);
// The same without them, as on any other processor.
LogScan scanLogPortably(std::string_view log, LogHeaderSink* sink = nullptr);

} // namespace tk
