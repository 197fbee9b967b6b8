// The series window's controls, where they stand, how they are wired, and the copying of the
// controls' texts to and from the series state around every handler.
#include "series/ui/Unit5.h"
#include "series/ui/SeriesOutputUi.h"

#include "dialogs/ErrorReport.h"
#include "dialogs/SaveNotice.h"
#include "dialogs/WindowPlace.h"
#include "series/SeriesCellLook.h"
#include "series/ui/FooterMemo.h"
#include "tournament/ui/MainWindowCalls.h"
#include "widgets/GridView.h"
#include "widgets/KeyboardShortcuts.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"
#include "widgets/WindowFont.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace tk {

namespace {

constexpr int kTopBarHeight = 65;
constexpr int kBottomBarHeight = 94 + 12; // the footer, then the status line

QLabel* label(QWidget* parent, const char* cp1252Text, int x, int y, int pixels) {
    auto* l = new QLabel(toQ(cp1252Text), parent);
    QFont f = l->font();
    f.setPixelSize(pixels);
    l->setFont(f);
    l->adjustSize();
    l->move(x, y);
    return l;
}

XiButton* button(QWidget* parent, const char* name, const char* caption, Scheme scheme, int x,
                 int y, int w, int h) {
    auto* b = new XiButton(parent, scheme);
    b->setObjectName(name);
    b->setText(toQ(caption));
    b->setGeometry(x, y, w, h);
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* e = new QLineEdit(toQ(text), parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 21);
    guardCp1252(e);
    return e;
}

void showShellFile(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(pathText(path)));
}

} // namespace

TForm5::TForm5(MainWindowCalls& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window), mainWindow_(mainWindow), openInShell_(showShellFile) {
    setObjectName("Form5");
    setWindowTitle("Kokonaiskilpailu");
    // The program ends with its main window, whether this window is shown or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildTopBar();
    buildTable();
    buildBottomBar();
    column->addWidget(XiPanel1);
    column->addWidget(sg5, 1);
    column->addWidget(XiPanel2);
    buildCreatePanel();
    // The create panel works as a small dialog: the focus on its first edit, Enter, Esc.
    makeDialogPanel(luouusi, Edit1, XiButton6, XiButton7);
    resize(738, 550);
    // Every button of the top bar whole, and room for a few rows and the create panel.
    setMinimumSize(584 + 129 + 8, kTopBarHeight + kBottomBarHeight + 120);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    keepWindowPlace(this, "kokonaiskilpailu");
    connectSeriesUi();
    output_ = new SeriesOutputUi(
        this, sg5, series, [this] { return dataFolder(); },
        [this] { runHandler([this] { table_.fillPlaces(); }); });
    showSeries();
}

TForm5::~TForm5() {
    sg5->releaseGrid(); // `series` holds the grid and goes before the view
}

void TForm5::buildTopBar() {
    XiPanel1 = new XiPanel(this, Scheme::Desert);
    XiPanel1->setObjectName("XiPanel1");
    XiPanel1->setFixedHeight(kTopBarHeight);
    label(XiPanel1, "Turnaus:", 8, 8, 16);
    otsikko = edit(XiPanel1, "otsikko", "", 80, 8, 257);
    ComboBox1 = new QComboBox(XiPanel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItem("Pikashakkiliiga");
    ComboBox1->addItem("Ketjukilpailu");
    ComboBox1->setCurrentIndex(kKindLiiga);
    ComboBox1->setGeometry(344, 8, 121, 21);
    XiButton2 =
        button(XiPanel1, "XiButton2", "Avaa kokonaiskilpailu", Scheme::Desert, 8, 38, 129, 20);
    XiButton4 =
        button(XiPanel1, "XiButton4", "Lis\xE4\xE4 osakilpailu", Scheme::Desert, 152, 38, 129, 20);
    XiButton3 = button(XiPanel1, "XiButton3", "Tallenna kokonaiskilpailu", Scheme::Desert, 296, 38,
                       129, 20);
    XiButton1 = button(XiPanel1, "XiButton1", "Luo uusi kokonaiskilpailu", Scheme::Desert, 440, 38,
                       129, 20);
    XiButton5 =
        button(XiPanel1, "XiButton5", "N\xE4yt\xE4 selaimessa", Scheme::Desert, 584, 38, 129, 20);
}

void TForm5::buildTable() {
    sg5 = new GridView(series.sg5, this);
    sg5->setObjectName("sg5");
    sg5->setDefaultRowHeight(16);
    sg5->setGridLines(true);
    sg5->setRowMoving(true);
    sg5->setColResizing(true);
    sg5->setDrawCell([this](QPainter& p, int col, int row, const QRect& rect, bool current) {
        table_.drawCell(p, col, row, rect, current);
    });
    sg5->setSelectCell([this](int col, int row) { return table_.selectCell(col, row); });
    sg5->setShownText(
        [this](int col, int row) { return seriesCellLook(series.sg5, col, row).text; });
}

void TForm5::buildBottomBar() {
    XiPanel2 = new XiPanel(this, Scheme::Desert);
    XiPanel2->setObjectName("XiPanel2");
    XiPanel2->setFixedHeight(kBottomBarHeight);
    footer = new FooterMemo(XiPanel2);
    footer->setObjectName("footer");
    tilarivi = new QLabel(XiPanel2);
    tilarivi->setObjectName("tilarivi");
    tilarivi->setFixedHeight(16);
    setStatusLine(tilarivi);
    // The footer keeps its designed margins and widens with the window; the status line is
    // under it.
    auto* margins = new QVBoxLayout(XiPanel2);
    margins->setContentsMargins(16, 8, 738 - 16 - 673, kBottomBarHeight - 8 - 73 - 2 - 16);
    margins->setSpacing(2);
    margins->addWidget(footer);
    margins->addWidget(tilarivi);
}

void TForm5::buildCreatePanel() {
    luouusi = new XiPanel(this, Scheme::Sky);
    luouusi->setObjectName("luouusi");
    luouusi->resize(273, 200);
    label(luouusi, "Osakilpailujen m\xE4\xE4r\xE4", 32, 48, 13);
    label(luouusi, "Montako lasketaan", 32, 88, 13);
    Edit1 = edit(luouusi, "Edit1", series.edit1Text.c_str(), 168, 48, 49);
    Edit2 = edit(luouusi, "Edit2", series.edit2Text.c_str(), 168, 88, 49);
    XiButton6 = button(luouusi, "XiButton6", "OK", Scheme::Sky, 48, 144, 75, 25);
    XiButton7 = button(luouusi, "XiButton7", "Peruuta", Scheme::Sky, 152, 144, 75, 25);
    luouusi->hide();
}

template <class F> void TForm5::runHandler(F&& handler) {
    readControls();
    guarded(std::forward<F>(handler));
    showSeries();
}

void TForm5::connectSeriesUi() {
    const std::pair<XiButton*, std::function<void()>> clicks[] = {
        {XiButton1, [this] { create_.openPanel(); }},
        {XiButton2, [this] { files_.openSeries(); }},
        {XiButton3, [this] { files_.saveSeries(); }},
        {XiButton4, [this] { files_.addLeg(); }},
        {XiButton5, [this] { files_.showInBrowser(); }},
        {XiButton6, [this] { create_.accept(); }},
        {XiButton7, [this] { create_.cancel(); }},
    };
    for (const auto& [b, handler] : clicks)
        connect(b, &QPushButton::clicked, this, [this, handler] { runHandler(handler); });
    // Only a choice of the user changes the widths; the program's own selections call the
    // handler themselves.
    connect(ComboBox1, &QComboBox::activated, this,
            [this] { runHandler([this] { table_.kindChanged(); }); });
    // A press anywhere in the table: only a leg header reacts, and the grid's own handling
    // of the press (cursor, editor) must go on undisturbed, so no controls are copied here.
    connect(sg5, &GridView::mousePressed, this, [this](int col, int row, Qt::MouseButton b) {
        guarded([&] { table_.pressed(col, row, b); });
        sg5->refresh();
    });
}

void TForm5::readControls() {
    sg5->finishEditing();
    series.title = fromQ(otsikko->text());
    series.kind = ComboBox1->currentIndex();
    series.footer = footer->text();
    series.edit1Text = fromQ(Edit1->text());
    series.edit2Text = fromQ(Edit2->text());
}

void TForm5::showSeries() {
    auto setText = [](QLineEdit* e, const std::string& text) {
        if (fromQ(e->text()) != text)
            e->setText(toQ(text));
    };
    setText(otsikko, series.title);
    setText(Edit1, series.edit1Text);
    setText(Edit2, series.edit2Text);
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(series.kind);
    }
    footer->setText(series.footer);
    sg5->refresh();
}

std::string TForm5::dataFolder() const {
    return mainWindow_.dataDir();
}

void TForm5::openInShell(const std::string& path) const {
    if (openInShell_)
        openInShell_(path);
}

// Closing the series window only hides it; the series stays until the program ends.
void TForm5::closeEvent(QCloseEvent* e) {
    e->ignore();
    hide();
}

} // namespace tk
