// Column widths the user gave a grid, by dragging or double-clicking a header border, kept
// in the settings file ("Sarakkeet/<grid>/<column>") and given back at the next start. A
// column the user never resized keeps the width its window designed for it.
#pragma once

#include <functional>
#include <string>

namespace tk {

class GridView;

// The name a column is remembered by; "" leaves it out. By default its number.
using ColumnKey = std::function<std::string(int col)>;

// Remembers every width the user gives a column of `grid` from now on, under `name`.
void keepColumnWidths(GridView* grid, const char* name, ColumnKey key = {});

// Gives the grid's shown columns their remembered widths. A hidden column stays hidden:
// whether it shows is the window's rule, not a width. Nothing for a grid that keeps none.
void applyRememberedWidths(GridView* grid);

} // namespace tk
