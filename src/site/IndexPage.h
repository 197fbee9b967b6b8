// The site's front page: the tournaments newest first with date, title and winner, the
// series, and every player A-Z.
#pragma once

#include "site/SiteModel.h"

#include <string>

namespace tk {

std::string indexPage(const SiteModel& model, const std::string& siteTitle);

} // namespace tk
