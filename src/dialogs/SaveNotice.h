// The line at the bottom of a window that says what was just done, and the confirmation of a
// save in it: "Tallennettu: syyskilpailu.html (/home/pj/Documents/Tasokirjuri)". Errors stay
// in message boxes; this line only confirms.
#pragma once

#include <string>

class QLabel;
class QString;
class QWidget;

namespace tk {

// Makes `line` the status line of the window it sits in.
void setStatusLine(QLabel* line);
// The status line of the window `inside` belongs to; nullptr when it has none.
QLabel* statusLineOf(const QWidget* inside);

// "Tallennettu: <file name> (<folder>)" for a path in the file system's spelling; the name and
// the folder as the system spells them, whatever characters they hold.
QString savedNotice(const std::string& path);

// Shows the save confirmation in the status line of the window the user works in: the active
// window, else the window shown most recently that has a line.
void noticeSaved(const std::string& path);

} // namespace tk
