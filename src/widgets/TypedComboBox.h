// Editable drop-down boxes that keep what is typed as typed: no typed text becomes an item,
// nothing is completed, and the selection follows the text at every keystroke (the item whose
// text it equals, else none), so counts read from the index never lag behind the box.
#pragma once

class QComboBox;

namespace tk {

// Makes `box` editable this way. Its currentIndexChanged signal fires when typing changes
// the selection, with the typed text already back in the box.
void selectByTypedText(QComboBox* box);

// Only what every editable box of the windows needs: no inserted items, no completion.
void keepTypedText(QComboBox* box);

} // namespace tk
