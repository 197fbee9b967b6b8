// Helpers of the register window tests: clicking and double-clicking rows of the player
// lists, typing into a cell of the results table and into an edit, as a user does.
#pragma once

#include <QString>
#include <string>

class QLineEdit;
class QWidget;

namespace tk {

class GridView;
class TForm1;

// Types the text key by key; letters beyond ASCII (\u00e4, \u00f6) included.
void typeText(QWidget* widget, const QString& text);
void clickListRow(GridView* list, int row);
void doubleClickListRow(GridView* list, int row);
// Clicks the cell and types the text: the first key opens the cell editor, the rest go to it.
void typeIntoCell(GridView* grid, int col, int row, const QString& text);
// Clears an edit and types the text into it key by key.
void retype(QLineEdit* edit, const QString& text);
// The names of the data rows of a list, top to bottom.
QString listNames(const TForm1& w, bool active);

} // namespace tk
