// The history log: any log takes a tournament without harm, every named player of the
// table has a block afterwards, and the log grows by a point line at least for each.
#include "common/Text.h"
#include "register/History.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool hasHeader(const std::vector<std::string>& log, const std::string& name) {
    const std::string start = "*" + name + ":[";
    for (const std::string& line : log)
        if (line.starts_with(start))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> log = tk::splitLines(bytes);
    const std::size_t before = log.size();
    // Names from the log's own first bytes, so that they meet its headers.
    const tk::ColumnMap cols;
    tk::StringGrid sg2(tk::kResultsColumns, 4, 1, 1);
    const std::string names[] = {std::string(bytes.substr(0, 3)),
                                 std::string(bytes.substr(bytes.size() / 2, 5)), "Aino"};
    for (int r = 1; r <= 3; ++r) {
        sg2.setCell(cols.colPlayer, r, names[r - 1]);
        sg2.setCell(cols.colOldPelo, r, "1500");
        sg2.setCell(cols.colNewPelo, r, "1510");
    }
    tk::lataahistoria(log, sg2, cols, "1263513600000");
    std::size_t named = 0;
    for (const std::string& name : names)
        named += name.empty() ? 0 : 1;
    // At least one point line for every named row.
    if (log.size() < before + named)
        std::abort();
    for (const std::string& name : names)
        if (!name.empty() && !hasHeader(log, name))
            std::abort();
    return 0;
}
