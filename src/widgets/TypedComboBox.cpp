#include "widgets/TypedComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

void keepTypedText(QComboBox* box) {
    box->setEditable(true);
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
