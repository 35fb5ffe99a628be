/*
 * Runs the spelling check on the word held in AppGlobals and, when that word is wrong, offers near
 * spellings. The constructor builds the hidden window and starts a short timer. check then reads
 * the letter's word list through the reader given at construction, and either lets the search go
 * on at once or fills the list and shows the window over the disabled main window. Every way out
 * (a picked word, the button, the close picture, Escape or a close) ends in unload, which
 * re-enables the main window and deletes this one later; m_unloading lets only the first of them
 * act.
 */
#include "ui/windows/FrmOrtho.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/MessageBoxes.h"

#include "lexicon/AppGlobals.h"
#include "spelling/LetterDictionary.h"
#include "spelling/NearSpellings.h"
#include "spelling/SpellCheck.h"
#include "ui/windows/SpellingLook.h"
#include "ui/common/WindowChrome.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
// With these sizes, LstMot is at least 420 - 112 - 22 = 286 by 290 - 26 - 66 - 26 - 6 = 166
// pixels.
constexpr int kWidth = 420, kHeight = 290;
constexpr int kTitleHeight = 26, kPanelWidth = 112;
constexpr int kCheckDelayMs = 100;
constexpr int kButtonWidth = 170, kButtonHeight = 26;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

const QString FrmOrtho::SearchingText = QStringLiteral("Recherche en cours...");
const QString FrmOrtho::HeaderRule = QString(36, QLatin1Char('-'));

FrmOrtho::FrmOrtho(QWidget *mainWindow, DataItemReader readItem)
    : QWidget(mainWindow, Look::windowFlags(Qt::Window)),
      m_mainWindow(mainWindow), m_readItem(std::move(readItem))
{
    setObjectName(QStringLiteral("FrmOrtho"));
    setWindowTitle(QStringLiteral("Correcteur orthographique"));
    setStyleSheet(SpellingLook::windowStyle(QStringLiteral("FrmOrtho")));

    Pic2 = new QLabel(this);
    Pic2->setObjectName(QStringLiteral("Pic2"));
    Pic2->setMinimumHeight(kTitleHeight);
    Pic2->setStyleSheet(SpellingLook::TitleStripStyle);
    LblLogo = new QLabel(QStringLiteral("Correcteur   orthographique          "), Pic2);
    LblLogo->setObjectName(QStringLiteral("LblLogo"));
    LblLogo->setStyleSheet(SpellingLook::TitleTextStyle);
    ImgClose2 = new HoverPicture(Chrome::Picture::Close, Pic2);
    ImgClose2->setObjectName(QStringLiteral("ImgClose2"));
    ImgClose2->setToolTip(QStringLiteral("Fermer et rechercher le mot tel quel"));
    auto *strip = new QHBoxLayout(Pic2);
    strip->setSizeConstraint(QLayout::SetMinimumSize);
    strip->setContentsMargins(10, 3, 6, 3);
    strip->addWidget(LblLogo);
    strip->addStretch(1);
    strip->addWidget(ImgClose2);
    // The desktop's title bar stands for the strip.
    setWindowTitle(LblLogo->text().simplified());
    Look::hideUnderDesktopLook(Pic2);

    Pic1 = new QLabel(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->setFixedWidth(kPanelWidth);
    Pic1->setStyleSheet(SpellingLook::SidePanelStyle);
    ImgIcone = new QLabel(Pic1);
    ImgIcone->setObjectName(QStringLiteral("ImgIcone"));
    ImgIcone->setPixmap(SpellingLook::icon());
    ImgIcone->setFixedSize(48, 48);
    ImgIcone->setStyleSheet(QStringLiteral("background: transparent;"));
    LblInfo = new QLabel(Pic1);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    LblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblInfo->setStyleSheet(QStringLiteral("background: transparent; color: #3b2d6b;"));
    auto *panel = new QVBoxLayout(Pic1);
    panel->setSizeConstraint(QLayout::SetMinimumSize);
    panel->setContentsMargins(6, 18, 6, 10);
    panel->setSpacing(14);
    panel->addWidget(ImgIcone, 0, Qt::AlignHCenter);
    panel->addWidget(LblInfo);
    panel->addStretch(1);

    LblSolution = new QLabel(this);
    LblSolution->setObjectName(QStringLiteral("LblSolution"));
    LblSolution->setWordWrap(true);
    LblSolution->setMinimumHeight(36);
    LblSolution->setStyleSheet(QStringLiteral("font-weight: bold; color: #221a3a;"));

    auto *Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: #9d86e0;"));
    auto *Line2 = new QFrame(this);
    Line2->setFrameShape(QFrame::VLine);
    Line2->setStyleSheet(QStringLiteral("color: #7b5fc7;"));

    LstMot = new QListWidget(this);
    LstMot->setObjectName(QStringLiteral("LstMot"));
    LstMot->setMinimumSize(kWidth - kPanelWidth - 22, kHeight - kTitleHeight - 66 - kButtonHeight - 6);
    LstMot->setFont(SpellingLook::listFont());
    LstMot->setAccessibleName(QStringLiteral("Suggestions"));
    LstMot->setAccessibleDescription(QStringLiteral("Mots proches du mot tapé : flèches pour choisir, Entrée pour rechercher"));

    CmdTelQuel = new QPushButton(QStringLiteral("&Rechercher quand même"), this);
    CmdTelQuel->setObjectName(QStringLiteral("CmdTelQuel"));
    Chrome::atLeast(CmdTelQuel, kButtonWidth, kButtonHeight);
    CmdTelQuel->setAccessibleDescription(QStringLiteral("Rechercher le mot tel qu'il a été tapé"));
    CmdTelQuel->setAutoDefault(false);
    LstMot->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid #7d6fa3; }"));

    // Never shown: the minimum rate a suggestion needs, with its caption.
    TxtTaux = new QLineEdit(QStringLiteral("80"), this);
    TxtTaux->setObjectName(QStringLiteral("TxtTaux"));
    TxtTaux->setFocusPolicy(Qt::NoFocus);
    TxtTaux->hide();
    Lbl = new QLabel(QStringLiteral("= taux mini pour être accepté."), this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->hide();

    auto *content = new QVBoxLayout;
    content->setContentsMargins(10, 8, 10, 10);
    content->setSpacing(6);
    content->addWidget(LblSolution);
    content->addWidget(Line1);
    content->addWidget(LstMot, 1);
    content->addWidget(CmdTelQuel, 0, Qt::AlignRight);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(Pic1);
    body->addWidget(Line2);
    body->addLayout(content, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Pic2);
    layout->addLayout(body, 1);

    // Every part of the side panel and the title strip moves the window when dragged.
    for (QWidget *handle : {static_cast<QWidget *>(ImgIcone), static_cast<QWidget *>(LblInfo),
                            static_cast<QWidget *>(LblLogo), static_cast<QWidget *>(Pic1),
                            static_cast<QWidget *>(Pic2)})
        Chrome::makeDragHandle(handle);

    showMessage = [this](const QString &text) {
        // The box's answer is returned as an int so that check can store it in messageAnswer;
        // tests replace this function.
        return int(MessageBoxes::show(this, QMessageBox::NoIcon, text));
    };

    connect(ImgClose2, &HoverPicture::clicked, this, &FrmOrtho::searchAsTyped);
    connect(CmdTelQuel, &QPushButton::clicked, this, &FrmOrtho::searchAsTyped);
    connect(LstMot, &QListWidget::itemClicked, this, &FrmOrtho::itemClicked);
    // Enter on the current suggestion (and a double click) picks it.
    connect(LstMot, &QListWidget::itemActivated, this, &FrmOrtho::itemClicked);
    TimCherche.setSingleShot(true);
    connect(&TimCherche, &QTimer::timeout, this, &FrmOrtho::check);

    // Load: nothing is shown yet; the check starts on the timer.
    LblSolution->setText(SearchingText);
    LblInfo->setText(QStringList {QStringLiteral("Cliquez sur"), QStringLiteral("un des mots"),
                                  QStringLiteral("suggérés par"), QStringLiteral("le  correcteur"),
                                  QStringLiteral("d'orthographe."), QString(),
                                  QStringLiteral("Échap : le mot"), QStringLiteral("tel quel.")}
                         .join(QLatin1Char('\n')));
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, 0);
    layout->activate();
    // Running check from the timer lets the constructor return first, so the caller can connect
    // searchRestartRequested and suggestionChosen before check may emit them.
    TimCherche.start(kCheckDelayMs);
}

QString FrmOrtho::incorrectText(const QString &word)
{
    // For "chat" this gives "L'orthographe du mot ''chat'' est incorrecte.".
    return QStringLiteral("L'orthographe du mot ''") + word + QStringLiteral("'' est incorrecte.");
}

QString FrmOrtho::noSuggestionText(const QString &word)
{
    // The lines are joined with CR LF.
    return QStringLiteral("L'orthographe du mot ''") + word + QStringLiteral("'' n'est pas valide,      ") + kCrLf
        + QStringLiteral("et le correcteur n'a pas trouvé de suggestion") + kCrLf + QStringLiteral("d'orthographe.");
}

QString FrmOrtho::unreadableListText(const QString &word)
{
    // The list is named by the word's first letter in upper case, so "chat" gives "C"; an empty
    // word gives no letter.
    return QStringLiteral("La liste d'orthographe des mots en ''") + word.left(1).toUpper()
        + QStringLiteral("'' n'a pas pu être lue :") + kCrLf
        + QStringLiteral("le mot ''") + word + QStringLiteral("'' n'est pas vérifié.");
}

QString FrmOrtho::suggestionsHeader(int count)
{
    // Singular only for exactly 1: 1 gives "1 suggestion de mot:", while 0 and 3 give "0
    // suggestions de mot:" and "3 suggestions de mot:".
    return QString::number(count) + (count == 1 ? QStringLiteral(" suggestion de mot:") : QStringLiteral(" suggestions de mot:"));
}

void FrmOrtho::check()
{
    // Stopped in case check was called directly rather than by the timer.
    TimCherche.stop();
    AppGlobals &globals = AppGlobals::instance();
    const QString word = globals.wordToCheck;
    // An empty optional means the list for the word's letter could not be read through m_readItem.
    const std::optional<QStringList> list = LetterDictionary::listForWord(word, m_readItem);
    if (!list) {
        // A list that cannot be read must not stop the search.
        globals.messageAnswer = showMessage(unreadableListText(word));
        goOnWithSearch();
        return;
    }
    m_list = *list;
    // Words one letter longer or shorter count only when that preference is non-zero. The rate
    // comes from the hidden field, which holds "80" unless changed, and falls back to
    // DefaultMinRate when its text gives no rate.
    const SpellCheckResult result = SpellCheckWithNearSpellings(word, m_list, globals.preferences.spellPlusMinusOne != 0,
                                                                MinRateFromText(TxtTaux->text()).value_or(DefaultMinRate));
    // Only WordIncorrect shows the window; the other verdicts let the search go on without it,
    // NoSuggestion after a message.
    switch (result.verdict) {
    case SpellVerdict::WordValid:
        goOnWithSearch();
        break;
    case SpellVerdict::NoSuggestion:
        globals.messageAnswer = showMessage(noSuggestionText(word));
        goOnWithSearch();
        break;
    case SpellVerdict::WordIncorrect:
        showSuggestions(result.suggestions);
        break;
    }
}

void FrmOrtho::goOnWithSearch()
{
    // Set before the signal, so whatever the signal triggers already sees the check as done.
    AppGlobals::instance().spellingDone = true;
    emit searchRestartRequested();
    // unload comes last because it schedules this window's deletion.
    unload();
}

void FrmOrtho::showSuggestions(const QStringList &suggestions)
{
    LblSolution->setText(incorrectText(AppGlobals::instance().wordToCheck));
    LstMot->clear();
    // The count line and the rule take rows 0 and 1, so three suggestions fill rows 2 to 4.
    LstMot->addItem(suggestionsHeader(int(suggestions.size())));
    LstMot->addItem(HeaderRule);
    LstMot->addItems(suggestions);
    // The count line and the rule cannot be picked: the keys go from word to word.
    for (int row = 0; row < HeaderLineCount; ++row)
        LstMot->item(row)->setFlags(Qt::NoItemFlags);
    // The first suggestion is selected, so Enter picks it at once.
    LstMot->setCurrentRow(HeaderLineCount);
    placeOverMainWindow();
    show();
    raise();
    activateWindow();
    LstMot->setFocus();
    if (m_mainWindow) {
        // Disabling the main window disables its child windows too: this one
        // is enabled again explicitly, which a window may be.
        m_mainWindow->setEnabled(false);
        setEnabled(true);
    }
}

void FrmOrtho::itemClicked(QListWidgetItem *item)
{
    // A double click is a click and an activation: the first one decides.
    if (m_unloading || !item)
        return;
    const QString text = item->text();
    // The count line and the rule above the suggestions are no words.
    if (LstMot->row(item) < HeaderLineCount)
        return;
    // suggestionChosen is emitted before searchRestartRequested, so receivers get the new word
    // first.
    AppGlobals::instance().spellingDone = true;
    emit suggestionChosen(text);
    emit searchRestartRequested();
    unload();
}

void FrmOrtho::searchAsTyped()
{
    // Only the first way out acts; later clicks, keys or closes find m_unloading set.
    if (m_unloading)
        return;
    goOnWithSearch();
}

void FrmOrtho::closeEvent(QCloseEvent *event)
{
    // Closed by other means than its pictures: the word is searched as typed.
    event->accept();
    searchAsTyped();
}

void FrmOrtho::keyPressEvent(QKeyEvent *event)
{
    // Escape acts as the search-as-typed button.
    if (event->key() == Qt::Key_Escape) {
        searchAsTyped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmOrtho::unload()
{
    // Set first, so any click, key or close that arrives before deletion is ignored.
    m_unloading = true;
    TimCherche.stop();
    // Read before hiding: when the window was never shown (valid word, no suggestion or unreadable
    // list), the main window is not brought forward.
    const bool wasShown = isVisible();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    hide();
    // The main window takes the keyboard back from the suggestions.
    if (wasShown && m_mainWindow)
        m_mainWindow->activateWindow();
    // The window is deleted once control returns to the event loop, after the slot that called
    // unload has returned.
    deleteLater();
}

void FrmOrtho::placeOverMainWindow()
{
    QRect area;
    // A main window frame centred at (500, 400) and this window at 420 by 290 give a top-left
    // corner of (290, 255).
    if (m_mainWindow && m_mainWindow->isVisible())
        area = m_mainWindow->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no visible main window and no screen, area stays null and the window keeps its place.
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}
