/*
 * Each accepted text is kept in a property of the edit, ready to be put back after a refusal. The
 * first is whatever the edit holds when guardLinkPrefix is called, so the starting text must be
 * set before.
 */
#include "series/ui/LinkPrefixEdit.h"

#include "dialogs/MessDlgs.h"
#include "series/LinkPrefix.h"
#include "widgets/QtText.h"

#include <QLineEdit>
#include <QVariant>

namespace tk {

namespace {

constexpr const char* kGoodText = "tkLinkPrefixGood";

} // namespace

void guardLinkPrefix(QLineEdit* edit) {
    edit->setProperty(kGoodText, edit->text());
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        const std::string prefix = fromQ(edit->text());
        if (const auto why = linkPrefixRefusal(prefix)) {
            // Put back before the message opens, because the box takes the focus and can make
            // editingFinished fire again.
            edit->setText(edit->property(kGoodText).toString());
            MsgDialog(*why, mtWarning, mbOKOnly, 0);
            return;
        }
        edit->setProperty(kGoodText, edit->text());
    });
}

} // namespace tk
