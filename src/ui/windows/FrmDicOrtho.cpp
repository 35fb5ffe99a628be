/*
 * A modal dialog that checks the spelling of one word. Text typed in T1 is filtered and counted as
 * it changes. Chercher, the default button, clicks the hidden CmdGoBis, whose handler shows a
 * searching text and starts a 100 ms single-shot timer. When the timer fires, check reads the word
 * list for the word's first letter through m_readItem and runs SpellCheck with the
 * plus-or-minus-one-letter option and the minimum rate, then shows the verdict and any
 * suggestions. Clicking a list line copies it to the clipboard, with a notice the first time only.
 * Message boxes go through the replaceable showNotice and showWarning, and their answer is stored
 * in AppGlobals::messageAnswer.
 */
#include "ui/windows/FrmDicOrtho.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/TextFit.h"

#include "lexicon/AppGlobals.h"
#include "spelling/LetterDictionary.h"
#include "spelling/SpellCheck.h"
#include "spelling/SpellingInput.h"
#include "ui/windows/SpellingLook.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowPlaces.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QDoubleValidator>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

using Chrome::twips;

namespace {
// The window is 5145 twips wide; its height follows the close button.
constexpr int kWidth = 343;
// kLeft is where the content column would begin, past the side panel and an 8-px gap; it yields
// kContentWidth = 343 - 120 - 8 = 215.
constexpr int kTitleHeight = 26, kPanelWidth = 112, kLeft = kPanelWidth + 8;
constexpr int kContentWidth = kWidth - kLeft - 8;
constexpr int kCloseHeight = 26;
// The event loop runs during this delay, so the searching text and the cleared list can be painted
// before check does its work.
constexpr int kCheckDelayMs = 100;
// A typed word shorter than this leaves both search buttons disabled.
constexpr int kMinimumLength = 2;
const QString kCrLf = QStringLiteral("\r\n");

// The check box caption is long: it wraps beside the box and clicking it
// toggles the box, as a caption does.
class CheckCaption : public QLabel {
public:
    // The box is not owned by the caption and must outlive it.
    CheckCaption(const QString &text, QCheckBox *box, QWidget *parent) : QLabel(text, parent), m_box(box)
    {
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The box is toggled only when the release lands inside the caption, so pressing and then
        // dragging off cancels, as on a button; click also emits the box's signals.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->click();
        QLabel::mouseReleaseEvent(event);
    }

private:
    QCheckBox *m_box;
};
} // namespace

const QString FrmDicOrtho::SearchingText = QStringLiteral("Recherche en cours...");
const QString FrmDicOrtho::ValidText = QStringLiteral("L'orthographe du mot est valide.");
const QString FrmDicOrtho::NoSolutionText = QStringLiteral("Aucune solution.");
const QString FrmDicOrtho::RateOutOfRangeText =
    QStringLiteral("Le taux mini doit être compris entre 0 et 100.\r\nLe taux habituel de 80 est repris.");
const QString FrmDicOrtho::CopiedText = QStringLiteral("Le mot sélectionné a été copié dans le presse-papier.      ");
// A rule of 26 dashes, shown as the second line of the list under the header.
const QString FrmDicOrtho::HeaderRule = QString(26, QLatin1Char('-'));

// Example: 1 gives "1 solution.", while 0 and 3 give "0 solutions." and "3 solutions.".
QString FrmDicOrtho::solutionsText(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" solution.") : QStringLiteral(" solutions."));
}

// The list is named by the word's first character in upper case; an empty word names no letter.
QString FrmDicOrtho::unreadableListText(const QString &word)
{
    return QStringLiteral("La liste d'orthographe des mots en ''") + word.left(1).toUpper()
        + QStringLiteral("'' n'a pas pu être lue.");
}

FrmDicOrtho::FrmDicOrtho(const QString &mainWindowText, QWidget *mainWindow, DataItemReader readItem)
    : QDialog(mainWindow, Look::windowFlags(Qt::Dialog)), m_readItem(std::move(readItem))
{
    setObjectName(QStringLiteral("FrmDicOrtho"));
    setWindowTitle(QStringLiteral("Orthographe"));
    setModal(true);
    setStyleSheet(SpellingLook::windowStyle(QStringLiteral("FrmDicOrtho")));

    Pic2 = new QLabel(this);
    Pic2->setObjectName(QStringLiteral("Pic2"));
    Pic2->setMinimumHeight(kTitleHeight);
    Pic2->setStyleSheet(SpellingLook::TitleStripStyle);
    LblLogo = new QLabel(QStringLiteral("Vérifier l' orthographe d' un mot"), Pic2);
    LblLogo->setObjectName(QStringLiteral("LblLogo"));
    LblLogo->setStyleSheet(SpellingLook::TitleTextStyle);
    auto *strip = new QHBoxLayout(Pic2);
    strip->setSizeConstraint(QLayout::SetMinimumSize);
    strip->setContentsMargins(10, 3, 10, 3);
    strip->addWidget(LblLogo);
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
    LblInfosDec = new QLabel(Pic1);
    LblInfosDec->setObjectName(QStringLiteral("LblInfosDec"));
    LblInfosDec->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblInfosDec->setWordWrap(true);
    LblInfosDec->setStyleSheet(QStringLiteral("background: transparent; color: #3b2d6b; font-size: 11px;"));
    auto *panel = new QVBoxLayout(Pic1);
    panel->setSizeConstraint(QLayout::SetMinimumSize);
    panel->setContentsMargins(2, 18, 2, 10);
    panel->setSpacing(14);
    panel->addWidget(ImgIcone, 0, Qt::AlignHCenter);
    panel->addWidget(LblInfosDec);
    panel->addStretch(1);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("QLabel#Picture1 { background: white; border: 1px solid #7d6fa3; }"));
    T1 = new QLineEdit(Picture1);
    T1->setObjectName(QStringLiteral("T1"));
    T1->setMaxLength(SpellingInput::MaxLength);
    T1->setStyleSheet(QStringLiteral("border: none; font-size: 14px;"));
    T1->setAccessibleName(QStringLiteral("Mot à vérifier"));
    LblLen = new QLabel(Picture1);
    LblLen->setObjectName(QStringLiteral("LblLen"));
    // Wide enough for a three-digit count plus 6 px.
    LblLen->setMinimumWidth(LblLen->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6);
    LblLen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblLen->setStyleSheet(QStringLiteral("color: #7d6fa3; background: transparent;"));
    auto *field = new QHBoxLayout(Picture1);
    field->setSizeConstraint(QLayout::SetMinimumSize);
    field->setContentsMargins(4, 4, 6, 4);
    field->addWidget(T1, 1);
    field->addWidget(LblLen);

    // The window's default button: Enter checks the word.
    CmdGo = new SkinnedButton(QStringLiteral("&Chercher"), this);
    CmdGo->setObjectName(QStringLiteral("CmdGo"));
    CmdGo->setToolTip(QStringLiteral("Lancer la recherche"));
    Chrome::atLeast(CmdGo, 110, 26);
    CmdGo->setEnabled(false);
    CmdGo->setDefault(true);
    // Never shown: it runs the check for CmdGo, enabled with it.
    CmdGoBis = new QPushButton(QStringLiteral("Cherche"), this);
    CmdGoBis->setObjectName(QStringLiteral("CmdGoBis"));
    CmdGoBis->setFocusPolicy(Qt::NoFocus);
    CmdGoBis->setAutoDefault(false);
    CmdGoBis->setEnabled(false);
    CmdGoBis->hide();

    LblSolution = new QLabel(this);
    LblSolution->setObjectName(QStringLiteral("LblSolution"));
    LblSolution->setStyleSheet(QStringLiteral("color: #221a3a;"));
    QFont verdictFont = LblSolution->font();
    verdictFont.setBold(true);
    LblSolution->setFont(verdictFont);
    // One line of the bold verdict font plus 2 px.
    LblSolution->setMinimumHeight(QFontMetrics(verdictFont).height() + 2);
    // The verdict shrinks to fit the width it is given (TextFit).
    LblSolution->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The size the verdict starts from before TextFit shrinks it.
    m_verdictPointSize = verdictFont.pointSize();

    LstMot = new QListWidget(this);
    LstMot->setObjectName(QStringLiteral("LstMot"));
    LstMot->setMinimumSize(kContentWidth, 134);
    LstMot->setFont(SpellingLook::listFont());
    LstMot->setAccessibleName(QStringLiteral("Suggestions"));
    LstMot->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid #7d6fa3; }"));

    Chk1 = new QCheckBox(this);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    // Checked by default, so words with one letter more or one letter fewer count unless the user
    // unticks the box.
    Chk1->setChecked(true);
    Chk1Caption = new CheckCaption(
        QStringLiteral("Prendre en compte les mots ayant une lettre  de plus  ou une  lettre de moins."), Chk1, this);
    Chk1Caption->setObjectName(QStringLiteral("Chk1Caption"));
    Chk1Caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Chk1Caption->setStyleSheet(QStringLiteral("font-size: 11px;"));
    Chk1->setAccessibleName(Chk1Caption->text());
    auto *plusMinus = new QHBoxLayout;
    plusMinus->setSpacing(4);
    plusMinus->addWidget(Chk1, 0, Qt::AlignTop);
    plusMinus->addWidget(Chk1Caption, 1);

    CmdFermer = new SkinnedButton(QStringLiteral("  &Fermer "), this);
    CmdFermer->setObjectName(QStringLiteral("CmdFermer"));
    Chrome::atLeast(CmdFermer, 100, kCloseHeight);
    CmdFermer->setAutoDefault(false);

    auto *Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::VLine);
    Line1->setStyleSheet(QStringLiteral("color: #7b5fc7;"));
    auto *Line2 = new QFrame(this);
    Line2->setFrameShape(QFrame::HLine);
    Line2->setStyleSheet(QStringLiteral("color: #9d86e0;"));

    // Never shown: the minimum rate with its caption.
    TxtTaux = new QLineEdit(QStringLiteral("80"), this);
    TxtTaux->setObjectName(QStringLiteral("TxtTaux"));
    // Out of sight, hence out of the Tab order; it takes only rates.
    TxtTaux->setFocusPolicy(Qt::NoFocus);
    TxtTaux->hide();
    // The validator takes numbers from 0 to 100 with up to two decimals, written with a point
    // whatever the system locale.
    auto *rates = new QDoubleValidator(0.0, 100.0, 2, TxtTaux);
    rates->setLocale(QLocale::c());
    TxtTaux->setValidator(rates);
    Lbl = new QLabel(QStringLiteral("= taux mini pour être accepté."), this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->hide();

    auto *content = new QVBoxLayout;
    content->setContentsMargins(8, 10, 8, twips(240));
    content->setSpacing(6);
    content->addWidget(Picture1);
    content->addWidget(CmdGo, 0, Qt::AlignLeft);
    content->addWidget(LblSolution);
    content->addWidget(LstMot, 1);
    content->addLayout(plusMinus);
    content->addWidget(Line2);
    content->addWidget(CmdFermer, 0, Qt::AlignRight);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(Pic1);
    body->addWidget(Line1);
    body->addLayout(content, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Pic2);
    layout->addLayout(body, 1);
    // The user may enlarge it: the list takes the room.
    setSizeGripEnabled(true);

    // These title and side-panel widgets move the window when dragged.
    for (QWidget *handle : {static_cast<QWidget *>(Pic2), static_cast<QWidget *>(LblLogo),
                            static_cast<QWidget *>(Pic1), static_cast<QWidget *>(ImgIcone),
                            static_cast<QWidget *>(LblInfosDec)})
        Chrome::makeDragHandle(handle);

    // The default handlers show real boxes owned by this dialog; each returns the box's answer.
    showNotice = [this](const QString &text) {
        return MessageBoxes::show(this, QMessageBox::Information, text);
    };
    showWarning = [this](const QString &text) {
        return MessageBoxes::show(this, QMessageBox::Warning, text);
    };

    connect(T1, &QLineEdit::textChanged, this, &FrmDicOrtho::textChanged);
    connect(CmdGo, &QPushButton::clicked, CmdGoBis, &QPushButton::click);
    connect(CmdGoBis, &QPushButton::clicked, this, &FrmDicOrtho::startCheck);
    connect(LstMot, &QListWidget::itemClicked, this, &FrmDicOrtho::itemClicked);
    // Fermer accepts the dialog and so ends its exec.
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::accept);
    TimCherche.setSingleShot(true);
    connect(&TimCherche, &QTimer::timeout, this, &FrmDicOrtho::check);

    // Load.
    if (!mainWindowText.isEmpty()) {
        // setText runs textChanged, which filters the text and enables the buttons only at two
        // characters or more; the lines below then override that. Example: a handed-over "a" is
        // disabled by textChanged, then enabled here.
        T1->setText(mainWindowText);
        // Even a single character may be checked when it comes from the
        // main window; a text the filter emptied may not.
        const bool checkable = !T1->text().isEmpty();
        CmdGo->setEnabled(checkable);
        CmdGoBis->setEnabled(checkable);
    }
    LblInfosDec->setText(QStringList {QStringLiteral("Ce correcteur"), QStringLiteral("orthographique"),
                                      QStringLiteral("analyse le mot"), QStringLiteral("que vous saisissez"),
                                      QStringLiteral("et suggère les"), QStringLiteral("corrections possibles.")}
                             .join(QLatin1Char('\n')));
    // The wrapped caption keeps the lines it needs at the narrowest width,
    // which the window's smallest size does not count by itself.
    Chk1Caption->setMinimumHeight(Chk1Caption->heightForWidth(kContentWidth - Chk1->sizeHint().width() - 4));
    // Activating the layout first makes minimumSizeHint include the caption's minimum height.
    layout->activate();
    // The width is at least 343 and the height is the smallest the layout allows.
    resize(QSize(kWidth, 0).expandedTo(minimumSizeHint()));
    if (mainWindow) {
        // The dialog is offset up and left of the main window by 240 twips in each direction.
        move(mainWindow->frameGeometry().topLeft() - QPoint(twips(240), twips(240)));
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // Where the user last left it, and as large.
    WindowPlaces::restore(this, QStringLiteral("orthographe"));
    m_copyNoticeShown = false;
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, 0);
    T1->setFocus();
}

void FrmDicOrtho::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The caret waits at the end of the word handed over, nothing selected,
    // once the window has given its first focus.
    QTimer::singleShot(0, this, [this] {
        T1->setFocus();
        T1->deselect();
        T1->end(false);
    });
}

void FrmDicOrtho::textChanged(const QString &text)
{
    // The count is shown before filtering; when the filter drops characters, setText below
    // re-enters this handler and shows the count and button state again. Example: a 5-character
    // text losing one character shows 5, then 4.
    LblLen->setText(QString::number(text.size()));
    const bool checkable = text.size() >= kMinimumLength;
    CmdGo->setEnabled(checkable);
    CmdGoBis->setEnabled(checkable);
    const QString kept = SpellingInput::filter(text);
    if (kept != text) {
        // Writing the text back comes here again with nothing left to remove.
        T1->setText(kept);
        // The caret is moved to the end of the filtered text, with nothing selected.
        T1->end(false);
    }
}

void FrmDicOrtho::startCheck()
{
    // The previous verdict and list are cleared at once; the check itself waits for the timer.
    LblSolution->setText(SearchingText);
    LstMot->clear();
    TimCherche.start(kCheckDelayMs);
}

void FrmDicOrtho::check()
{
    TimCherche.stop();
    AppGlobals &globals = AppGlobals::instance();
    const QString word = T1->text();
    // The lower-case word selects the letter list, while SpellCheck below gets the word as typed.
    globals.wordToCheck = word.toLower();
    const std::optional<QStringList> list = LetterDictionary::listForWord(globals.wordToCheck, m_readItem);
    LstMot->clear();
    // No list could be read: the verdict is cleared, a warning is shown, and m_list keeps the list
    // from the previous check.
    if (!list) {
        LblSolution->clear();
        globals.messageAnswer = showWarning(unreadableListText(word));
        return;
    }
    m_list = *list;
    // MinRateFromText gives no value for a text it refuses; DefaultMinRate is then used and
    // written back into the field.
    std::optional<double> minRate = MinRateFromText(TxtTaux->text());
    if (!minRate) {
        // Refused, and the field is set back to the usual rate.
        globals.messageAnswer = showWarning(RateOutOfRangeText);
        TxtTaux->setText(QString::number(DefaultMinRate));
        minRate = DefaultMinRate;
    }
    const SpellCheckResult result = SpellCheck(word, m_list, Chk1->isChecked(), *minRate);
    switch (result.verdict) {
    case SpellVerdict::WordValid:
        LblSolution->setText(ValidText);
        break;
    case SpellVerdict::WordIncorrect:
        LblSolution->setText(solutionsText(int(result.suggestions.size())));
        // Example: with 3 suggestions the list holds 5 lines ("Suggestions :", the rule, then the
        // three words) and the verdict reads "3 solutions.".
        LstMot->addItem(QStringLiteral("Suggestions :"));
        LstMot->addItem(HeaderRule);
        LstMot->addItems(result.suggestions);
        break;
    case SpellVerdict::NoSuggestion:
        LblSolution->setText(NoSolutionText);
        break;
    }
    // The verdict shows whole, in a smaller type if it must.
    TextFit::shrinkToFit(LblSolution, m_verdictPointSize, m_verdictPointSize - 3);
}

void FrmDicOrtho::itemClicked(QListWidgetItem *item)
{
    // Any line is copied, the header and rule included; the clipboard is cleared before the new
    // text is set.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(item->text());
    // The notice is shown on the first copy only, for each dialog.
    if (!m_copyNoticeShown) {
        m_copyNoticeShown = true;
        AppGlobals::instance().messageAnswer = showNotice(CopiedText);
    }
}
