// The history log of a game type: per player a header line "*name:[stamp, old]" and one
// point line ",[stamp, new]" per rating update, beside the register file as ".log".
#pragma once

#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The tournament day's midnight in milliseconds since 1.1.1970 as decimal text, from six
// characters ddmmyy (year 2000 + yy). Throws ConvertError ("'31.02.2010' is not a valid
// date") when the pieces are not a calendar date.
std::string historyStamp(std::string_view ddmmyy);
// The stamp of a date field "pp.kk.vvvv": its characters 1-2, 4-5 and 9-10.
std::string historyStampOfDate(std::string_view paivays);

// The register path with its extension replaced by ".log" ("pikapeli.dat" -> "pikapeli.log").
std::string historyLogPath(const std::string& playerListPath);

// Adds every named row of the results table, in table order, to the log's bytes: a new
// block (header and point line) at the end for a name with no header yet, otherwise a point
// line at the end of that name's block, after an empty line when the block is the last one.
// Each row sees the log as the rows before it left it. Every line of the result ends in
// CR LF, whatever ends the log's lines had. The new lines are spliced into `log` in place; it
// is never held twice when its capacity already has historyGrowthBound() spare.
void lataahistoria(std::string& log, const StringGrid& sg2, const ColumnMap& cols,
                   const std::string& stamp);

// The log with the table's rows added as lataahistoria adds them, as pieces for the file
// writer: stretches of the log as they stand with the new lines between them, so that a long
// log is neither copied nor moved. The pieces point into the log given (which must outlive
// them) and into this object.
class HistoryAddition {
  public:
    HistoryAddition(std::string_view log, const StringGrid& sg2, const ColumnMap& cols,
                    const std::string& stamp);
    HistoryAddition(const HistoryAddition&) = delete;
    HistoryAddition& operator=(const HistoryAddition&) = delete;

    const BytePieces& pieces() const { return pieces_; }

  private:
    std::string crLfLog_;            // the log rewritten with CR LF ends, when it had others
    std::vector<std::string> added_; // the new lines, each piece of them whole
    BytePieces pieces_;
};

// The most that lataahistoria can add to a log for this table.
std::size_t historyGrowthBound(const StringGrid& sg2, const ColumnMap& cols,
                               const std::string& stamp);

} // namespace tk
