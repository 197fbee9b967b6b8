// The "?" a spreadsheet leaves in a file it saved in an old code page: where it could not
// write a letter (Ł, Ő, Ş...) it writes "?", and the name would come in wrong without a word.
// The import asks about such rows before the preview instead of taking them silently.
#pragma once

#include "register/PlayerListCsv.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tk {

// The rows the import would add whose name or club holds "?", by their index in `rows`.
// Updates take only a rating, and the other rows change nothing, so they are left out.
std::vector<std::size_t> questionMarkRows(const PlayerImport& import);

// The question for those rows (not empty): which lines, an example name, where the "?"
// comes from and how to save the file so that it does not; then whether to take them anyway.
std::string questionMarkQuestion(const PlayerImport& import, const std::vector<std::size_t>& rows);

// Refuses the given rows, saying why, so that the preview shows them and the import leaves
// them out.
void refuseQuestionMarkRows(PlayerImport& import, const std::vector<std::size_t>& rows);

} // namespace tk
