// The memo of the series page's footer: HTML typed freely, kept as windows-1252 text with
// CR LF line ends. Characters windows-1252 cannot hold are refused as they are typed or
// pasted, so nothing is lost when the text goes into the page.
#pragma once

#include <QPlainTextEdit>
#include <string>

namespace tk {

class FooterMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit FooterMemo(QWidget* parent = nullptr);

    // The text as windows-1252 bytes, every line break CR LF.
    std::string text() const;
    // Shows windows-1252 text (CR LF, LF or lone CR line ends); unchanged text is left alone
    // so the cursor and the undo history stay.
    void setText(const std::string& cp1252);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace tk
