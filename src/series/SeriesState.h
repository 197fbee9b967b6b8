// The whole state of the overall competition (the series window's table, kind, N and K, the
// kept leg pages, the last file, title and footer) and the layout rules of its table. The
// series window only shows this state and hands its events to the functions here.
#pragma once

#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

// `ComboBox1`: the kind of competition.
constexpr int kKindLiiga = 0; // "Pikashakkiliiga": leg points from places
constexpr int kKindKetju = 1; // "Ketjukilpailu": leg points are the points scored

// The table before the first series: the form's 11 columns with these widths.
constexpr int kFormColumns = 11;
constexpr int kFormWidths[kFormColumns] = {23, 71, 69, 65, 56, 51, 47, 47, 54, 54, 64};

// Leg i stands in column i + kLegCol0 of the laid-out table.
inline constexpr int kLegCol0 = 8;

// The N a series may have: the create panel allows no other, and a series page with another
// is refused.
inline constexpr int kLeastLegs = 4;
inline constexpr int kMostLegs = 20;

// The create panel's refusals: which edit gets emptied.
enum class CreateRefusal { None, Legs, Counted };

struct SeriesState {
    SeriesState();

    StringGrid sg5{kFormColumns, 2, 1, 1};
    int kind = kKindLiiga; // selected item of `ComboBox1`; -1 when none is selected

    // Column fields; all 0 until a series is laid out.
    int seriesColPlayer = 0;
    int seriesColClub = 0;
    int seriesColGroup = 0;
    int seriesColOldPelo = 0;
    int seriesColComparison = 0;
    int seriesColNewPelo = 0;
    int seriesColChange = 0;
    int seriesColBest = 0;
    int seriesColPlace = 0;
    int seriesColParking = 0;
    int spareCols[8] = {}; // 5, 6, 7, 8 and N+14 .. N+17, kept only to hide them

    int legCount = 0;    // N
    int countedLegs = 0; // K
    // Body of each imported leg's tournament page by leg number; entry 0 is never used.
    std::vector<std::string> legPages;
    std::string seriesFile; // the series page last saved or opened

    std::string title;  // `otsikko`
    std::string footer; // memo `footer`, HTML of the series page's foot

    // The create panel's edits `Edit1` (number of legs) and `Edit2` (how many count).
    std::string edit1Text = "8";
    std::string edit2Text = "4";

    // The series as it was last created, opened or saved (SeriesChanges.h); nothing before
    // the first series.
    std::optional<std::string> savedContent;

    bool laidOut() const { return seriesColPlayer != 0; }
};

// Lays the table out for the current N and K: columns, headers, widths, parking column.
void otsikot(SeriesState& s);
// Blanks every data row, takes N and K, lays the table out.
void resetSeriesTable(SeriesState& s, int n, int k);
// The column widths of the current kind (the kind box's change handler).
void applyKindWidths(SeriesState& s);

// The create panel's check: N an integer in 4..20, then K an integer in 3..N.
CreateRefusal checkCreate(std::string legsText, std::string countedText, int& n, int& k);
// The create panel's "OK": on a refusal empties the offending edit text and changes nothing
// else; otherwise lays out a new series, forgets the kept leg pages of the earlier one and
// takes the new series as its unchanged state.
CreateRefusal createSeries(SeriesState& s);
// "Luo uusi kokonaiskilpailu": the footer takes the rules text of the current kind.
void putRulesInFooter(SeriesState& s);

// Leg date headers: a row-0 press in such a column asks for the leg's date.
bool isLegHeaderColumn(const SeriesState& s, int col);
std::string legDatePrompt(int leg);
// What the leg-date question offers: the date on the leg's own kept page, when it has one
// that is not blank, else the header as it stands (typed earlier, or read from a series page).
std::string offeredLegDate(const SeriesState& s, int leg);
inline constexpr const char* kLegDateCaption = "Osakilpailujen ajankohta";

// The name the save dialog proposes for a series page: the title followed by the date of the
// first leg that has one, every "." made "_", as a tournament page's; "Kokonaiskilpailu" for a
// series without a title. A series keeps its name the whole season, whichever leg is added.
std::string proposedSeriesName(const SeriesState& s);

// In-place editing is allowed only for "Sija", "Ryhm\xE4" and "Uusi pelo" in data rows.
bool isEditableCell(const SeriesState& s, int col, int row);

} // namespace tk
