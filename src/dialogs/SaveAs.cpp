/*
 * Runs the save dialog, then makes and writes the bytes in one guarded step. The bytes are
 * complete before the write begins, so an exception while making them leaves the file untouched.
 */
#include "dialogs/SaveAs.h"

#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/SaveNotice.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QFile>

namespace tk {

std::string proposedFileName(const std::string& cp1252Name) {
    std::string bare = cp1252Name;
    // Both separators are replaced, so "A/B" is proposed as "A_B" and not as a file B in a folder
    // A.
    for (char& c : bare)
        if (c == '/' || c == '\\')
            c = '_';
    return pathBytes(toQ(bare));
}

bool saveAsFile(const FileDialogRequest& request, const std::function<std::string()>& makeBytes) {
    const std::optional<std::string> path = runFileDialog(request);
    if (!path)
        return false;
    if (!guarded([&] { writeFileAtomic(*path, makeBytes()); }))
        return false;
    noticeSaved(*path);
    return true;
}

} // namespace tk
