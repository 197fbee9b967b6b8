// A player's page: the rating history as an inline SVG chart, the player's tournaments and
// series. It needs no other file and no code on the server.
#pragma once

#include "register/RatingHistory.h"
#include "site/SiteModel.h"

#include <string>

namespace tk {

// The chart is drawn from the player's log in `history`; without one, from the site's pages.
std::string playerPage(const SiteModel& model, const SitePlayer& player,
                       const RatingHistory& history);

} // namespace tk
