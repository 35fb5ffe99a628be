/*
 * A frameless dialog with three stacked pages (synonyms, homonyms, anacyclics and palindromes);
 * footer buttons act as tabs, and a Fermer button closes it. It runs in one of two modes, read
 * from AppGlobals in load. In the interactive mode it is run modally and TimDeb finishes setting
 * it up after StartDelayMs. In the one-shot mode it is never shown: TimBis puts the pending word
 * in the box and runs exactSearch, which reports in a message box, and TimUnload then deletes the
 * window. On the synonyms page, edits in Cbo2 copy the lower-case text into the hidden Txt2, whose
 * change refills the candidate list; exactSearch then looks up Txt2's text in those candidate
 * lines and updates the combo's history. Message boxes go through present, which uses the injected
 * presenter when one is given.
 */
#include "ui/windows/FrmListSyno.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/SharpPixmap.h"
#include "ui/common/MessageBoxes.h"

#include "lexicon/AppGlobals.h"
#include "synonyms/ExactSearch.h"
#include "synonyms/HomonymPage.h"
#include "synonyms/WordGameLists.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowPlaces.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>

using Chrome::twips;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Geometry of the window design, in pixels.
constexpr int kPageWidth = 620, kPageHeight = 440;
constexpr int kTitleHeight = 32;
constexpr int kMargin = 10;
// Each list's minimum width: (620 - 30) / 2 = 295, two columns between three margins.
constexpr int kHalfWidth = (kPageWidth - 3 * kMargin) / 2;
constexpr int kFooterHeight = 28;
// The window sits this far above and left of the main window.
constexpr int kOffsetTwips = 240;

const char *kWindowStyle =
    "FrmListSyno { background: #efeaf8; border: 1px solid #5b3fa8; }"
    "QFrame#PicGen0, QFrame#PicGen1, QFrame#PicGen2 { background: #fbfaff; border: 1px solid #9c8fc4; }"
    "QListWidget { background: white; border: 1px solid #9c8fc4; }"
    "QListWidget::item:selected { background: #5b3fa8; color: white; }"
    "QScrollBar:vertical { background: #efeaf8; width: 12px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #b7aad8; min-height: 24px; border-radius: 4px; margin: 1px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";
// %1 is replaced by the bar's object name, so each rule styles only its own bar.
const char *kTitleStyle = "QFrame#%1 { background: #cfe3f7; border: none; border-bottom: 1px solid #7fa7cf; }";
const char *kStatusStyle = "color: #3b2d6b; font-weight: bold; background: transparent; border: none;";

QPixmap helpPicture()
{
    // A 22-px round question mark, drawn antialiased.
    QPixmap pixmap = sharpPixmap(22, 22);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#2c5d8f"), 1.2));
    painter.setBrush(QColor("#ffffff"));
    painter.drawEllipse(QRectF(1.5, 1.5, 19, 19));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor("#2c5d8f"));
    painter.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

QString lines(std::initializer_list<QString> parts)
{
    // Example: {"a", "", "b"} gives "a\r\n\r\nb".
    return QStringList(parts).join(kCrLf);
}

// Message boxes show one line per CR LF.
QString forDisplay(const QString &text)
{
    QString shown = text;
    return shown.replace(kCrLf, QStringLiteral("\n"));
}

QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    // Lists use the system's fixed-pitch font and are at least 295 by 200.
    list->setMinimumSize(kHalfWidth, 200);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return list;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A page: its title bar, then its contents, with the design's margins.
QVBoxLayout *pageLayout(QFrame *page, QFrame *titleBar)
{
    auto *layout = new QVBoxLayout(page);
    // The 1-px side and top margins keep the title bar inside the page's 1-px border; the bottom
    // margin is the design's 10 px.
    layout->setContentsMargins(1, 1, 1, kMargin);
    layout->setSpacing(6);
    layout->addWidget(titleBar);
    return layout;
}

QBoxLayout *indented(QBoxLayout *inner)
{
    // One less than kMargin, because the page layout already adds 1 px, so content sits 10 px from
    // the page's edge.
    inner->setContentsMargins(kMargin - 1, 0, kMargin - 1, 0);
    return inner;
}
} // namespace

FrmListSyno::FrmListSyno(const LexiconData &data, InternalErrorReport &errors, QWidget *mainWindow,
                         MessagePresenter present)
    : QDialog(mainWindow), m_data(data), m_errors(errors), m_present(std::move(present))
{
    setObjectName(QStringLiteral("FrmListSyno"));
    setWindowTitle(AppGlobals::messageTitle());
    // The order of the steps below matters: buildPages and buildFooter create the widgets that
    // nameControls and load use, and load starts the timers last.
    Chrome::makeFrameless(this);
    setStyleSheet(QString::fromLatin1(kWindowStyle));
    for (QTimer *timer : {&TimDeb, &TimBis, &TimUnload})
        timer->setSingleShot(true);
    connect(&TimDeb, &QTimer::timeout, this, &FrmListSyno::onTimDeb);
    connect(&TimBis, &QTimer::timeout, this, &FrmListSyno::onTimBis);
    // A one-shot window is never run by exec, so it removes itself with deleteLater; an
    // interactive one closes.
    connect(&TimUnload, &QTimer::timeout, this, [this] {
        TimUnload.stop();
        if (m_oneShot)
            deleteLater();
        else
            close();
    });

    buildPages();
    buildFooter();
    nameControls();
    load();
    Look::fitToDesktop(this, 0);
}

// What a screen reader says for the lists and boxes, which have no caption
// of their own.
void FrmListSyno::nameControls()
{
    Cbo2->setAccessibleName(QStringLiteral("Mot dont on cherche les synonymes"));
    // The editable combo's inner line edit takes the same name as the combo.
    if (QLineEdit *edit = Cbo2->lineEdit())
        edit->setAccessibleName(Cbo2->accessibleName());
    Lst12->setAccessibleName(QStringLiteral("Mots du dictionnaire des synonymes"));
    Lst13->setAccessibleName(QStringLiteral("Synonymes"));
    Lst14->setAccessibleName(QStringLiteral("Mots ayant des homonymes"));
    Lst15->setAccessibleName(QStringLiteral("Anacycliques"));
    Lst16->setAccessibleName(QStringLiteral("Palindromes"));
    NameControlsFromTheirTexts(this);
}

void FrmListSyno::buildPages()
{
    // Every page frame exists before any page is built.
    for (int i = 0; i < PageCount; ++i) {
        PicGen[i] = new QFrame(this);
        PicGen[i]->setObjectName(QStringLiteral("PicGen%1").arg(i));
        PicGen[i]->setMinimumSize(kPageWidth, kPageHeight);
    }
    buildSynonymsPage(PicGen[0]);
    buildHomonymsPage(PicGen[1]);
    buildWordGamesPage(PicGen[2]);

    // Never shown: the search button the window had for Enter (the visible
    // "Chercher" is the default button now) and a spare button.
    CmdRechercher1 = new QPushButton(QStringLiteral("Cherche"), this);
    CmdRechercher1->setObjectName(QStringLiteral("CmdRechercher1"));
    CmdRechercher1->setAutoDefault(false);
    CmdRechercher1->setFocusPolicy(Qt::NoFocus);
    CmdRechercher1->hide();
    Cmd = new QPushButton(this);
    Cmd->setObjectName(QStringLiteral("Cmd"));
    Cmd->setFocusPolicy(Qt::NoFocus);
    Cmd->hide();

    // The hidden button runs the same search, and setSearchButtonsEnabled always changes it
    // together with the visible one.
    connect(CmdRechercher1, &QPushButton::clicked, this, &FrmListSyno::exactSearch);
    // Both search buttons stay disabled until the box holds a word long enough.
    setSearchButtonsEnabled(false);
}

QFrame *FrmListSyno::buildTitleBar(QFrame *page, int index, const QString &title, QLabel *&logo)
{
    auto *bar = new QFrame(page);
    // Index 0, 1 and 2 give the names "PicA1", "PicB1" and "PicC1".
    bar->setObjectName(QStringLiteral("Pic%1").arg(QChar(u'A' + index)) + QStringLiteral("1"));
    bar->setMinimumHeight(kTitleHeight);
    bar->setStyleSheet(QString::fromLatin1(kTitleStyle).arg(bar->objectName()));
    logo = makeLabel(bar, QStringLiteral("LblLogo%1").arg(index + 1), title);
    logo->setStyleSheet(QStringLiteral("color: #1d3d66; font-size: 15px; font-weight: bold;"));
    logo->setCursor(Qt::SizeAllCursor);
    Chrome::makeDragHandle(logo);
    ImgAide[index] = makeLabel(bar, QStringLiteral("ImgAide%1").arg(index), QString());
    ImgAide[index]->setFixedSize(22, 22);
    ImgAide[index]->setPixmap(helpPicture());
    ImgAide[index]->setCursor(Qt::PointingHandCursor);
    ImgAide[index]->setToolTip(QStringLiteral("Aide"));
    ImgAide[index]->setAccessibleName(QStringLiteral("Aide : ") + title.simplified());
    // Releases on the help picture reach eventFilter below, which maps the picture back to its
    // page index.
    ImgAide[index]->installEventFilter(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(kMargin, 0, 14, 0);
    row->addWidget(logo, 1);
    row->addWidget(ImgAide[index]);
    return bar;
}

void FrmListSyno::buildSynonymsPage(QFrame *page)
{
    QVBoxLayout *layout = pageLayout(page, buildTitleBar(page, 0, QStringLiteral("Dictionnaire  des  synonymes"), LblLogo1));
    Lbl4 = makeLabel(page, QStringLiteral("Lbl4"), QString());
    Lbl4->setStyleSheet(QString::fromLatin1(kStatusStyle));
    Lbl4->setMinimumHeight(20);

    // The lower-case copy of the word is never shown.
    Txt2 = new QLineEdit(page);
    Txt2->setObjectName(QStringLiteral("Txt2"));
    Txt2->hide();
    Lst12 = makeList(page, QStringLiteral("Lst12"));

    Cbo2 = new QComboBox(page);
    Cbo2->setObjectName(QStringLiteral("Cbo2"));
    Cbo2->setEditable(true);
    // Typed text is never inserted on Enter; entries are added only by updateHistory.
    Cbo2->setInsertPolicy(QComboBox::NoInsert);
    Cbo2->setCompleter(nullptr);
    Cbo2->setMaxVisibleItems(20);
    Cbo2->setMinimumHeight(26);

    auto *frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("Sha0"));
    frame->setStyleSheet(QStringLiteral("background: #f1eefa; border: 1px solid #9c8fc4;"));
    Lbl5 = makeLabel(frame, QStringLiteral("Lbl5"), QString());
    Lbl5->setStyleSheet(QStringLiteral("border: none; font-weight: bold; color: #221a3a;"));
    auto *headword = new QHBoxLayout(frame);
    headword->setContentsMargins(4, 1, 4, 1);
    headword->addWidget(Lbl5);
    frame->setMinimumHeight(28);

    // The window's default button: Enter searches the word typed.
    CmdRechercher2 = new SkinnedButton(QStringLiteral("&Chercher"), page);
    CmdRechercher2->setObjectName(QStringLiteral("CmdRechercher2"));
    CmdRechercher2->setToolTip(QStringLiteral("Lancer la recherche"));
    Chrome::atLeast(CmdRechercher2, 120, 28);
    CmdRechercher2->setAutoDefault(false);
    // As the dialog's default button, it runs exactSearch when Enter is pressed.
    CmdRechercher2->setDefault(true);

    Lst13 = makeList(page, QStringLiteral("Lst13"));
    Lst13->setMinimumHeight(100);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(Cbo2);
    right->addWidget(frame);
    right->addWidget(CmdRechercher2, 0, Qt::AlignLeft);
    right->addWidget(Lst13, 1);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(kMargin);
    columns->addWidget(Lst12, 1);
    columns->addLayout(right, 1);
    auto *status = new QVBoxLayout;
    status->addWidget(Lbl4);
    layout->addLayout(indented(status));
    layout->addLayout(indented(columns), 1);

    // editTextChanged fires on typing and on every setEditText; activated fires when an entry is
    // picked from the list.
    connect(Cbo2, &QComboBox::editTextChanged, this, &FrmListSyno::onCbo2Change);
    connect(Cbo2, &QComboBox::activated, this, &FrmListSyno::onCbo2Click);
    connect(Txt2, &QLineEdit::textChanged, this, &FrmListSyno::onTxt2Change);
    connect(CmdRechercher2, &QPushButton::clicked, this, &FrmListSyno::exactSearch);
    // Clicking a candidate or a synonym puts it in the box, which through onCbo2Change updates
    // Txt2 and the candidates.
    connect(Lst12, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString text = item->text();
        Cbo2->setEditText(text);
    });
    connect(Lst13, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString text = item->text();
        Cbo2->setEditText(text);
    });
    // The first click of a double-click has already put the word in the box, so this searches the
    // word that was clicked.
    connect(Lst13, &QListWidget::itemDoubleClicked, this, &FrmListSyno::exactSearch);
}

void FrmListSyno::buildHomonymsPage(QFrame *page)
{
    QVBoxLayout *layout = pageLayout(page, buildTitleBar(page, 1, QStringLiteral("Liste des mots homonymes"), LblLogo2));
    Lbl6 = makeLabel(page, QStringLiteral("Lbl6"), QString());
    Lbl6->setStyleSheet(QString::fromLatin1(kStatusStyle));
    Lbl6->setMinimumHeight(20);
    Lst14 = makeList(page, QStringLiteral("Lst14"));
    LblResult = makeLabel(page, QStringLiteral("LblResult"), QString());
    LblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblResult->setWordWrap(true);
    LblResult->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LblResult->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9c8fc4; padding: 6px;"));
    // Ignored sizing stops a long result from widening the page; the text wraps inside whatever
    // width it is given.
    LblResult->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *status = new QVBoxLayout;
    status->addWidget(Lbl6);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(kMargin);
    columns->addWidget(Lst14, 1);
    columns->addWidget(LblResult, 1);
    layout->addLayout(indented(status));
    layout->addLayout(indented(columns), 1);

    connect(Lst14, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { showHomonymsOf(item->text()); });
}

void FrmListSyno::buildWordGamesPage(QFrame *page)
{
    QVBoxLayout *layout =
        pageLayout(page, buildTitleBar(page, 2, QStringLiteral("Liste des anacycliques et palindromes"), LblLogo3));
    Lbl7 = makeLabel(page, QStringLiteral("Lbl7"), WordGameLists::anacyclicCaption());
    Lbl8 = makeLabel(page, QStringLiteral("Lbl8"), WordGameLists::palindromeCaption());
    Lbl7->setStyleSheet(QString::fromLatin1(kStatusStyle));
    Lbl8->setStyleSheet(QString::fromLatin1(kStatusStyle));
    Lst15 = makeList(page, QStringLiteral("Lst15"));
    Lst16 = makeList(page, QStringLiteral("Lst16"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(kMargin - 1, 0, kMargin - 1, 0);
    grid->setHorizontalSpacing(kMargin);
    grid->setVerticalSpacing(6);
    grid->addWidget(Lbl7, 0, 0);
    grid->addWidget(Lbl8, 0, 1);
    grid->addWidget(Lst15, 1, 0);
    grid->addWidget(Lst16, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    layout->addLayout(grid, 1);
    // These lists are filled once, when the page is built.
    Lst15->addItems(WordGameLists::anacyclics());
    Lst16->addItems(WordGameLists::palindromes());
}

void FrmListSyno::buildFooter()
{
    const QStringList captions = {QStringLiteral("&Synonymes"), QStringLiteral("&Homonymes"),
                                  QStringLiteral("&Anacyclique Palindrome")};
    // The tab buttons' minimum widths, in page order: 130, 130 and 190.
    const std::array<int, PageCount> widths = {130, 130, 190};
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(kMargin, 8, kMargin, twips(120));
    footer->setSpacing(6);
    for (int i = 0; i < PageCount; ++i) {
        Cmdn[i] = new SkinnedButton(captions[i], this);
        Cmdn[i]->setObjectName(QStringLiteral("Cmdn%1").arg(i));
        Chrome::atLeast(Cmdn[i], widths[i], kFooterHeight);
        Cmdn[i]->setAutoDefault(false);
        footer->addWidget(Cmdn[i]);
        // i is captured by value, so each button shows its own page.
        connect(Cmdn[i], &QPushButton::clicked, this, [this, i] { showPage(i); });
    }
    footer->addStretch(1);
    CmdFerme = new SkinnedButton(QStringLiteral("&Fermer"), this);
    CmdFerme->setObjectName(QStringLiteral("CmdFerme"));
    Chrome::atLeast(CmdFerme, 110, kFooterHeight);
    CmdFerme->setAutoDefault(false);
    footer->addWidget(CmdFerme);
    connect(CmdFerme, &QPushButton::clicked, this, &QDialog::accept);

    // The three pages in one place, one shown at a time, over the tabs.
    auto *pages = new QGridLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    // All three pages share one grid cell; showPage and load keep only one of them visible.
    for (QFrame *page : PicGen)
        pages->addWidget(page, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, twips(30), 0);
    layout->setSpacing(0);
    layout->addLayout(pages, 1);
    layout->addLayout(footer);
}

void FrmListSyno::load()
{
    const AppGlobals &globals = AppGlobals::instance();
    // The mode is read once here; later changes to the global do not affect this window.
    m_oneShot = globals.synonymQueryPending;

    // It may be enlarged: the lists take the room.
    setSizeGripEnabled(true);
    layout()->activate();
    // The layout is activated first so the minimum size hint counts every page.
    resize(minimumSizeHint());
    if (const QWidget *mainWindow = parentWidget()) {
        const int offset = twips(kOffsetTwips);
        move(mainWindow->frameGeometry().topLeft() - QPoint(offset, offset));
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // With no main window, the dialog is centred on the primary screen.
        move(screen->availableGeometry().center() - rect().center());
    }
    // Where the user last left it, and as large.
    if (!m_oneShot)
        WindowPlaces::restore(this, QStringLiteral("synonymes"));

    // Page 0 first, its tab marking it.
    PicGen[1]->hide();
    PicGen[2]->hide();
    // A disabled tab marks the page that is shown.
    Cmdn[0]->setEnabled(false);

    // On a failed data load the error is reported and the homonym headword list stays empty.
    if (m_errors.dataLoadFailed)
        present(QMessageBox::Critical, AppGlobals::messageTitle(), dataLoadFailedMessage(m_errors.synonymsLoadFailed));
    else
        Lst14->addItems(HomonymPage::fillHomonymHeadwords(m_data.homonyms));

    (m_oneShot ? TimBis : TimDeb).start(StartDelayMs);
}

void FrmListSyno::onTimDeb()
{
    TimDeb.stop();
    // LblResult shows this fixed two-line text until a headword is clicked.
    Txt2->setText(Cbo2->currentText().toLower());
    LblResult->setText(QStringLiteral("à faire\naffaire"));
    show();
    Cbo2->setFocus();
}

void FrmListSyno::onTimBis()
{
    TimBis.stop();
    // setEditText fires onCbo2Change, which sets Txt2 and, through onTxt2Change, refills the
    // candidates that exactSearch then reads.
    Cbo2->setEditText(AppGlobals::instance().synonymQueryWord);
    exactSearch();
    // When present shows its own box, exactSearch returns only after the box is closed, so the
    // unload delay counts from then.
    TimUnload.start(UnloadDelayMs);
}

void FrmListSyno::onCbo2Change()
{
    const QString text = Cbo2->currentText();
    Txt2->setText(text.toLower());
    // A text shorter than ShortestWord disables the buttons; a longer one enables them only if the
    // synonyms loaded, otherwise they are left as they are.
    if (text.size() < CandidateLines::ShortestWord)
        setSearchButtonsEnabled(false);
    else if (!m_errors.synonymsLoadFailed)
        setSearchButtonsEnabled(true);
}

void FrmListSyno::onCbo2Click()
{
    // A pick from the history enables the search whatever the word's length, unless the synonyms
    // failed to load.
    setSearchButtonsEnabled(!m_errors.synonymsLoadFailed);
    Txt2->setText(Cbo2->currentText().toLower());
}

void FrmListSyno::onTxt2Change()
{
    Lst12->clear();
    // m_candidates keeps the lines that exactSearch searches, so they always match the current
    // Txt2.
    Lst12->addItems(m_candidates.candidateSearch(m_data.synonyms, Txt2->text()));
}

void FrmListSyno::exactSearch()
{
    // The buttons are disabled at the start and again at the end, so the same word can only be
    // searched again after an edit or a pick.
    setSearchButtonsEnabled(false);
    if (!m_oneShot)
        Cbo2->setFocus();
    try {
        const QString key = Txt2->text();
        Lst13->clear();
        const QString typed = Cbo2->currentText();
        // A word sorted into a longer history is not named under an empty list.
        const bool refilled = updateHistory(typed);
        // The key is the lower-case Txt2 text, looked up among the lines of the current
        // candidates.
        const ExactSearchResult result = ExactSearch::search(key, m_candidates.lines());
        if (!result.found) {
            Lbl5->setText(QLatin1Char(' ') + (refilled ? QString() : typed));
            Lbl4->clear();
            present(QMessageBox::NoIcon, AppGlobals::messageTitle(), ExactSearch::NoSynonymMessage);
        } else {
            Lbl5->setText(QLatin1Char(' ') + result.headword);
            Lst13->addItems(result.synonyms);
            if (m_oneShot)
                present(QMessageBox::NoIcon, AppGlobals::messageTitle(), result.oneShotMessage());
            else
                Lbl4->setText(result.summary());
        }
    } catch (const std::exception &error) {
        // Any standard exception is recorded under the code shown and reported in a critical box,
        // and the buttons are disabled as on every other path.
        m_errors.record(RuntimeError {RuntimeError::InvalidCall, QString::fromLocal8Bit(error.what())},
                        QStringLiteral("017"));
        present(QMessageBox::Critical, AppGlobals::messageTitle(), ErrorTexts::synonymErrorMessage(m_errors));
    }
    setSearchButtonsEnabled(false);
}

bool FrmListSyno::updateHistory(const QString &typed)
{
    // Signals are blocked so that editing the combo here neither runs onCbo2Change nor refills the
    // candidates.
    const QSignalBlocker blocker(Cbo2);
    switch (m_history.add(typed)) {
    // The first word ever searched is appended and kept in the box; a known word changes nothing.
    case SearchHistory::Outcome::First:
        Cbo2->addItem(typed);
        Cbo2->setEditText(typed);
        break;
    case SearchHistory::Outcome::Known:
        break;
    case SearchHistory::Outcome::Added:
        // The list is refilled sorted, without a change event: the word
        // searched stays in the box and the candidates stay its own.
        Cbo2->clear();
        Cbo2->addItems(m_history.words());
        // Clearing the current index leaves no entry chosen before the typed word is put back into
        // the box.
        Cbo2->setCurrentIndex(-1);
        Cbo2->setEditText(typed);
        return true;
    }
    return false;
}

void FrmListSyno::showPage(int index)
{
    // Every tab is enabled and every page hidden first; then the chosen tab is disabled and its
    // page shown. Example: showPage(2) shows the word-games page and focuses Lst15.
    for (int i = 0; i < PageCount; ++i) {
        Cmdn[i]->setEnabled(true);
        PicGen[i]->hide();
    }
    Cmdn[index]->setEnabled(false);
    PicGen[index]->show();
    // The page's first control takes the keys.
    if (index == 0)
        Cbo2->setFocus();
    else
        (index == 1 ? Lst14 : Lst15)->setFocus();
}

int FrmListSyno::currentPage() const
{
    for (int i = 0; i < PageCount; ++i) {
        // isHidden is tested rather than isVisible, so the answer holds even while the window
        // itself is not shown; -1 means every page is hidden.
        if (!PicGen[i]->isHidden())
            return i;
    }
    return -1;
}

void FrmListSyno::showHomonymsOf(const QString &headword)
{
    const HomonymResult result = HomonymPage::showHomonyms(m_data.homonyms, headword);
    // CR LF pairs become line feeds for the label, and Lbl6 gets the sentence giving the count.
    LblResult->setText(forDisplay(result.text));
    Lbl6->setText(result.countSentence());
}

void FrmListSyno::showHelp(int page)
{
    // Index 0 and 1 pick their own texts; any other value gets the third page's texts.
    present(QMessageBox::Information, helpTitle(page), helpText(page));
}

void FrmListSyno::setSearchButtonsEnabled(bool enabled)
{
    CmdRechercher1->setEnabled(enabled);
    CmdRechercher2->setEnabled(enabled);
}

void FrmListSyno::present(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // An injected presenter takes every message, and no box of the window's own is shown.
    if (m_present) {
        m_present(icon, title, text);
        return;
    }
    // Unseen in the one-shot lookup, the window lends the main window its boxes.
    QWidget *owner = m_oneShot ? parentWidget() : this;
    QMessageBox box(icon, title, MessageBoxes::unwrapped(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

bool FrmListSyno::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A left release on any help picture shows that page's help and is consumed; every other
        // event goes on to QDialog.
        for (int i = 0; i < PageCount; ++i) {
            if (watched == ImgAide[i]) {
                showHelp(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmListSyno::open(QWidget *mainWindow)
{
    // One-shot: created with the main window as parent and never run by exec; open returns at
    // once, and load's TimBis does the work.
    if (AppGlobals::instance().synonymQueryPending) {
        // Owned by the main window; it deletes itself once the lookup is done.
        new FrmListSyno(LexiconData::instance(), InternalErrorReport::instance(), mainWindow);
        return;
    }
    // Interactive: exec blocks until the dialog is closed, and the window is destroyed on return.
    FrmListSyno window(LexiconData::instance(), InternalErrorReport::instance(), mainWindow);
    window.exec();
}

void FrmListSyno::openInteractive(QWidget *mainWindow)
{
    AppGlobals &globals = AppGlobals::instance();
    // Clearing the flag first makes load choose the interactive mode.
    globals.synonymQueryWord.clear();
    globals.synonymQueryPending = false;
    open(mainWindow);
}

void FrmListSyno::lookUpOnce(const QString &word, QWidget *mainWindow)
{
    AppGlobals &globals = AppGlobals::instance();
    // The word and the flag are set before construction, because load reads them.
    globals.synonymQueryWord = word;
    globals.synonymQueryPending = true;
    open(mainWindow);
}

QString FrmListSyno::dataLoadFailedMessage(bool synonymsFailed)
{
    // The first line names the data that failed: synonyms when synonymsFailed is true, homonyms
    // otherwise.
    return lines({synonymsFailed ? QStringLiteral("Impossible de charger les données ''synonymes''                 ")
                                 : QStringLiteral("Impossible de charger les données ''homonymes''                 "),
                  QStringLiteral("Erreur interne 110.")});
}

QString FrmListSyno::helpTitle(int page)
{
    // Any page other than 0 or 1 gets the third title.
    switch (page) {
    case 0:
        return QStringLiteral("Le dictionnaire des synonymes");
    case 1:
        return QStringLiteral("Liste des mots homonymes");
    default:
        return QStringLiteral("Liste des anacycliques et palindromes");
    }
}

QString FrmListSyno::helpText(int page)
{
    switch (page) {
    case 0:
        // The first page's text ends with one extra CR LF.
        return lines({QStringLiteral("Dans la zone de texte saisir un mot, puis cliquer sur le bouton ''Rechercher''.            "),
                      QStringLiteral("Si des synonymes existent, une zone de liste, contenant tous les synonymes"),
                      QStringLiteral("trouvés, est affichée. En cliquant sur un des mots de la zone de liste, puis"),
                      QStringLiteral("sur le bouton recherche, on obtient les synonymes de ce nouveau mot.")}) + kCrLf;
    case 1:
        return lines({QStringLiteral("Définition de homonyme : se dit d'un mot qui se prononce (homophone) ou s'écrit      "),
                      QStringLiteral("(homographe) de la même manière qu'un autre mais n'a pas le même sens."),
                      QStringLiteral(""),
                      QStringLiteral("Cette fenêtre affiche la liste des principaux homonymes de la langue française.")});
    default:
        return lines({QStringLiteral("Définition  de anacyclique : mot, phrase ou vers qui peuvent être lus indifféremment      "),
                      QStringLiteral("dans un sens ou dans l'autre."),
                      QStringLiteral(""),
                      QStringLiteral("Définition  de palindrome : mots, phrase pouvant être lus de droite à"),
                      QStringLiteral("gauche et de gauche à droite tout en conservant exactement le même sens.")});
    }
}
