/*
 * Keeps the edit's first maximum length in a dynamic property, so that the raised limit can be
 * taken back after user edits.
 */
#include "widgets/WholeText.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace tk {

namespace {

constexpr const char* kLimitProperty = "tkTypingLimit";

} // namespace

void setTextWhole(QLineEdit* edit, const QString& text) {
    if (!edit->property(kLimitProperty).isValid()) {
        edit->setProperty(kLimitProperty, edit->maxLength());
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
            const int limit = edit->property(kLimitProperty).toInt();
            if (edit->text().length() <= limit)
                edit->setMaxLength(limit);
        });
    }
    const int limit = edit->property(kLimitProperty).toInt();
    // Raised before setText, which would cut the text at the current maximum.
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.length())));
    edit->setText(text);
}

} // namespace tk
