/*
 * Joins both texts with no separator: "Syksy" and "1.2." give "Syksy1_2_".
 */
#include "common/Text.h"
#include "page/TournamentPage.h"

namespace tk {

std::string proposedPageName(const std::string& title, const std::string& date) {
    return replaceAll(title + date, ".", "_");
}

} // namespace tk
