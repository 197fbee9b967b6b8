/*
 * Converts texts between windows-1252 bytes and QString, and refuses edits that would not survive
 * the way back.
 */
#include "widgets/QtText.h"

#include "common/Text.h"

#include <QLineEdit>

namespace tk {

QString toQ(std::string_view cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::string fromQ(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Going by code points, not UTF-16 units, makes a character stored as a surrogate pair one "?"
    // instead of two.
    for (const char32_t cp : text.toUcs4()) {
        const int b = unicodeToCp1252(cp);
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

bool fitsCp1252(const QString& text) {
    for (const char32_t cp : text.toUcs4())
        if (unicodeToCp1252(cp) < 0)
            return false;
    return true;
}

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return fitsCp1252(input) ? Acceptable : Invalid;
}

void guardCp1252(QLineEdit* edit) {
    edit->setValidator(new Cp1252Validator(edit));
}

} // namespace tk
