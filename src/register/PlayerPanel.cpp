/*
 * Turns the panel's texts into a verdict, the verdict into Finnish text, and an accepted entry
 * into a row of the active list. The check stops at the first test that fails and hands back the
 * name and club with their commas replaced. Writing the entry tests none of its texts, so the
 * check has to come first. Nothing is kept between calls; the active list passed in is all that
 * changes.
 */
#include "register/PlayerPanel.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextViews.h"
#include "register/PlayerList.h"

namespace tk {

namespace {

// Starts at row 1, as row 0 holds the titles.
bool listHasName(const StringGrid& list, const std::string& name) {
    for (int r = 1; r < list.rowCount(); ++r)
        if (equalsNoCase(list.cell(kListName, r), name))
            return true;
    return false;
}

} // namespace

PanelCheck checkPlayerPanel(int mode, const std::string& name, const std::string& rating,
                            const std::string& club, const StringGrid& sg1, const StringGrid& sg3) {
    PanelCheck check{replaceAll(name, ",", "."), replaceAll(club, ",", "."), PanelVerdict::Ok};
    if (check.name.size() < 5) {
        check.verdict = PanelVerdict::BadName;
        return check;
    }
    const auto value = kokonaisluvuksi(rating);
    // Both bounds are allowed: 1000 and 3500 pass, 999 and 3501 are refused.
    if (value < 1000 || value > 3500) {
        check.verdict = PanelVerdict::BadRating;
        return check;
    }
    // An edit skips this search, since the edited player's own row would match an unchanged name.
    if (mode == kPanelNewPlayer) {
        if (listHasName(sg1, check.name))
            check.verdict = PanelVerdict::InActiveList;
        else if (listHasName(sg3, check.name))
            check.verdict = PanelVerdict::InPassiveList;
    }
    return check;
}

std::string panelMessage(PanelVerdict verdict) {
    switch (verdict) {
    case PanelVerdict::BadName:
        return "Virheellinen pelaajan nimi!";
    case PanelVerdict::BadRating:
        return "Virheellinen peloluku!";
    case PanelVerdict::InActiveList:
        return "Pelaaja on jo aktiivisten listassa!";
    case PanelVerdict::InPassiveList:
        return "Pelaaja on jo passiivisten listassa!";
    case PanelVerdict::Ok:
        break;
    }
    return "";
}

std::string panelRefusal(const PanelCheck& check, const std::string& rating) {
    switch (check.verdict) {
    case PanelVerdict::BadName:
        return (check.name.empty() ? std::string("Nimi puuttuu")
                                   : "\"" + check.name + "\" on liian lyhyt") +
               ": nimess\xE4 on oltava v\xE4hint\xE4\xE4n 5 merkki\xE4, esim. Virtanen Matti";
    case PanelVerdict::BadRating:
        // The literal is split after \x96 because a hex escape takes in every hex digit that
        // follows, so the digits of 3500 would become part of it.
        return (rating.empty() ? std::string("Pelo puuttuu") : "Pelo " + rating + " ei kelpaa") +
               ": anna kokonaisluku 1000\x96"
               "3500, esim. 1525";
    case PanelVerdict::InActiveList:
        return check.name + " on jo aktiivisten listassa: muokkaa sit\xE4 tai anna toinen nimi";
    case PanelVerdict::InPassiveList:
        return check.name +
               " on jo passiivisten listassa: siirr\xE4 se aktiiviseksi tai anna toinen nimi";
    case PanelVerdict::Ok:
        break;
    }
    return "";
}

bool applyPlayerPanel(int mode, int selectedRow, const std::string& name, const std::string& club,
                      const std::string& rating, StringGrid& sg1) {
    // Asked before any cell is written, while the answer is still about the list without the new
    // entry.
    const bool ordered = sg1.rowsOrdered();
    int row = selectedRow;
    if (mode == kPanelNewPlayer) {
        // A new player ignores the selected row; the row added here is the one to be placed below.
        row = addPlayerRow(sg1, name, club, rating);
    } else if (mode == kPanelEditPlayer) {
        // The title row is no player; writing there would overwrite the list's titles.
        if (selectedRow < 1 || selectedRow >= sg1.rowCount())
            return false;
        sg1.setCell(kListName, selectedRow, name);
        sg1.setCell(kListClub, selectedRow, club);
        sg1.setCell(kListRating, selectedRow, rating);
    } else {
        return false;
    }
    // In an ordered list only the written row can be out of place, so moving that one is enough;
    // any other list is sorted whole.
    if (ordered)
        placePlayerRow(sg1, row);
    else
        SortGrid(sg1);
    return true;
}

} // namespace tk
