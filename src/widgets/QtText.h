// The widget boundary of texts: windows-1252 bytes in memory, QString on screen. Edits get a
// validator that refuses characters windows-1252 cannot hold, so nothing typed is lost later.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

class QLineEdit;
class QComboBox;

namespace tk {

QString toQ(std::string_view cp1252);
// Characters without a windows-1252 byte become "?" (edits refuse them before this).
std::string fromQ(const QString& text);
bool fitsCp1252(const QString& text);

class Cp1252Validator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Puts a Cp1252Validator on an edit (and keeps its max length).
void guardCp1252(QLineEdit* edit);

} // namespace tk
