// Saving a file the program makes (a picture, a spreadsheet file, a PDF): the save dialog,
// then one atomic write, with any failure reported to the user.
#pragma once

#include "dialogs/FileDialogs.h"

#include <functional>
#include <string>

namespace tk {

// The file name as the dialog proposes it: a windows-1252 text made a bare file name in the
// file system's spelling.
std::string proposedFileName(const std::string& cp1252Name);

// Asks for the path; makes the bytes only then and writes them. True when the file was
// written; false when the user cancelled or the write failed (the failure is reported and an
// existing file is left as it was).
bool saveAsFile(const FileDialogRequest& request, const std::function<std::string()>& makeBytes);

} // namespace tk
