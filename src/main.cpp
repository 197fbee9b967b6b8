// Starts the program: the dialog style, the main window, the hidden series window, the loop.
#include "app/AppSettings.h"
#include "app/Unit1.h"
#include "dialogs/MessDlgs.h"
#include "series/ui/Unit5.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The dialogs' own defaults are in place before anything else; the program's values follow.
    tk::MsgSetProgramStyle();
    QApplication app(argc, argv);
    tk::installFontSubstitutes();
    tk::TForm1 form1(tk::dataFolder());
    tk::TForm5 form5(form1);
    form1.setSeriesWindow(&form5);
    form1.show();
    return app.exec();
}
