// The list of the last tournament pages opened or saved, newest first, as "Tiedosto" shows it.
#pragma once

#include <string>
#include <vector>

namespace tk {

inline constexpr std::size_t kRecentPagesMax = 5;

// The list with `path` first; an earlier mention of it goes, and the list keeps the newest
// five. Empty paths in the stored list are dropped.
std::vector<std::string> withRecentPage(const std::vector<std::string>& list,
                                        const std::string& path);
std::vector<std::string> withoutRecentPage(const std::vector<std::string>& list,
                                           const std::string& path);

// The menu caption of entry `number` (1..5): "&1 ~/kerho/syksy.html", the home folder
// shortened to "~" and each "&" of the path doubled so that it shows as itself.
std::string recentPageCaption(int number, const std::string& path, const std::string& home);

} // namespace tk
