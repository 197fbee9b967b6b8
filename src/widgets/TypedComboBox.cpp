#include "widgets/TypedComboBox.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

void keepTypedText(QComboBox* box) {
    if (!box->isEditable()) {
        // A line edit of the box's own makes it editable as setEditable(true) does, but
        // without building the drop-down list at once (setEditable does that for a box still
        // in its popup look); the list then comes when first opened, the same as ever.
        auto* edit = new QLineEdit(box);
        edit->setPalette(box->palette());
        // An empty completer in place keeps the box from making its own over the items, which
        // setCompleter(nullptr) below would only take away again.
        edit->setCompleter(new QCompleter(edit));
        box->setLineEdit(edit);
    }
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
}

void selectByTypedText(QComboBox* box) {
    keepTypedText(box);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
        const int item = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item == box->currentIndex())
            return;
        // Selecting none blanks the edit field; the typed text and the cursor go back before
        // anyone hears of the change.
        const int cursor = box->lineEdit()->cursorPosition();
        {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(item);
            if (box->currentText() != text)
                box->setEditText(text);
            box->lineEdit()->setCursorPosition(cursor);
        }
        emit box->currentIndexChanged(item);
    });
}

} // namespace tk
