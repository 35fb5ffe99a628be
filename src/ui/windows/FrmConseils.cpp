/*
 * Shows a fixed window of search tips: each tip gets a read-only title line and a read-only body
 * box, stacked top to bottom in SearchTips::DisplayOrder inside a grey panel. The constructor
 * builds and places the window, disables the main window, and starts a single-shot timer. That
 * timer shows the window and focuses the first tip's body after ShowDelayMs. Closing runs unload,
 * and so does the destructor; a flag makes the second call do nothing, so the main window is
 * re-enabled and closed is emitted once. open returns a window that deletes itself, while
 * showModal blocks in a local event loop until closed fires.
 */
#include "ui/windows/FrmConseils.h"
#include "ui/common/AccessibleNames.h"

#include "ui/common/LookColours.h"
#include "lexicon/AppGlobals.h"
#include "ui/windows/SearchTips.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
// Sizes in pixels: the window width, the heights of the title band and the intro band, the panel's
// inner margin, and the gap after each tip body.
constexpr int kWidth = 720, kTitleHeight = 30, kIntroHeight = 58, kMargin = 14, kTipGap = 6;

// Turns each CR LF pair into a single line feed, so the text box shows one line break per pair; a
// lone CR or LF is left as it is.
QString shownText(const QString &body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
} // namespace

FrmConseils::FrmConseils(QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window)), m_mainWindow(mainWindow)
{
    WindowParts::setUpSecondaryWindow(this, QStringLiteral("FrmConseils"), QStringLiteral("Quelques conseils pour la recherche"));
    build();
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, kTitleHeight);
    WindowParts::placeUpperCentre(this);
    // The main window stays disabled until unload runs; m_mainWindow is a QPointer, so a main
    // window that is already destroyed is skipped here and in unload.
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);

    // The window is built hidden and only appears when this timer fires; unload stops the timer,
    // so a window closed before ShowDelayMs has passed is never shown.
    TimDeb.setSingleShot(true);
    TimDeb.setInterval(ShowDelayMs);
    connect(&TimDeb, &QTimer::timeout, this, [this] {
        TimDeb.stop();
        show();
        activateWindow();
        // The first tip's text: Tab goes from tip to tip, Enter or Escape closes.
        TxtB[SearchTips::DisplayOrder.front()]->setFocus();
    });
    TimDeb.start();
}

FrmConseils::~FrmConseils()
{
    unload();
}

// The returned QPointer becomes null once the window has closed and deleted itself, so callers can
// test it before use.
QPointer<FrmConseils> FrmConseils::open(QWidget *mainWindow)
{
    // Owned by itself: it is deleted when closed.
    auto *window = new FrmConseils(mainWindow);
    // On close, closeEvent runs unload and Qt then deletes the window; the destructor's own unload
    // call returns at once because m_unloaded is already set.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// The window lives on this stack frame; loop.exec returns when unload emits closed, whether the
// close comes from Enter, Escape, the close picture or the title bar, and the destructor's unload
// then does nothing.
void FrmConseils::showModal(QWidget *mainWindow)
{
    FrmConseils window(mainWindow);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(&window, &FrmConseils::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void FrmConseils::build()
{
    setStyleSheet(QStringLiteral("FrmConseils { background: white; border: 1px solid rgb(88, 128, 190); }"));

    // A provisional height only; setFixedSize at the end of build replaces it once the tips'
    // heights are known.
    resize(kWidth, 100);
    WindowParts::addTitleBand(this, QStringLiteral("Versalune  -  Quelques  conseils  pour  la  recherche"),
                              kTitleHeight);

    ImgClose = new HoverPicture(Chrome::Picture::Close, this);
    ImgClose->setToolTip(QStringLiteral("Fermer"));
    // The close picture sits 8 px in from the right edge, centred vertically in the title band.
    ImgClose->move(kWidth - ImgClose->width() - 8, (kTitleHeight - ImgClose->height()) / 2);
    connect(ImgClose, &HoverPicture::clicked, this, &QWidget::close);
    Look::hideUnderDesktopLook(ImgClose);

    // The white introduction band with the program's icon.
    auto *ImgIcone = new QLabel(this);
    ImgIcone->setPixmap(WindowParts::programIcon(36));
    // The 36-px icon is centred in the intro band: its top is 30 + (58 - 36) / 2 = 41.
    ImgIcone->setGeometry(kMargin, kTitleHeight + (kIntroHeight - 36) / 2, 36, 36);
    auto *LblInfosDec = new QLabel(
        QStringLiteral("Pour une bonne utilisation de ce programme,merci de prendre le temps de lire ces quelques conseils."),
        this);
    LblInfosDec->setWordWrap(true);
    LblInfosDec->setGeometry(kMargin + 50, kTitleHeight, kWidth - kMargin * 2 - 50, kIntroHeight);
    LblInfosDec->setStyleSheet(QStringLiteral("color: rgb(40, 40, 60);"));
    auto *Line1 = new QFrame(this);
    Line1->setGeometry(0, kTitleHeight + kIntroHeight, kWidth, 1);
    Line1->setStyleSheet(QStringLiteral("background: rgb(190, 190, 200);"));

    // The grey panel with the tips, in their display order.
    auto *Pic3 = new QFrame(this);
    Pic3->setObjectName(QStringLiteral("Pic3"));
    Pic3->setStyleSheet(QStringLiteral(
        "#Pic3 { background: rgb(224, 224, 224); }"
        "QLineEdit { background: transparent; border: none; color: rgb(0, 128, 128); font-weight: bold; }"
        "QTextEdit { background: transparent; border: none; color: rgb(30, 30, 30); }"));
    const int textWidth = kWidth - 2 * kMargin;
    // top is measured inside the panel; each tip adds 22 for its title line, then its body height
    // plus kTipGap.
    int top = kMargin;
    for (const int index : SearchTips::DisplayOrder) {
        const SearchTips::Tip &tip = SearchTips::tip(index);
        TxtA[index] = new QLineEdit(tip.title, Pic3);
        TxtA[index]->setReadOnly(true);
        // Titles take no focus, so Tab moves only between the tip bodies.
        TxtA[index]->setFocusPolicy(Qt::NoFocus);
        TxtA[index]->setGeometry(kMargin, top, textWidth, 22);
        top += 22;

        TxtB[index] = new QTextEdit(Pic3);
        TxtB[index]->setReadOnly(true);
        TxtB[index]->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        TxtB[index]->setFocusPolicy(Qt::TabFocus);
        // Tab moves to the next body instead of being typed into the read-only text.
        TxtB[index]->setTabChangesFocus(true);
        TxtB[index]->setAccessibleName(tip.title.simplified());
        TxtB[index]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        TxtB[index]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        TxtB[index]->setPlainText(shownText(tip.body));
        TxtB[index]->document()->setDocumentMargin(2);
        // The wrap width is set before the document size is read, so the height that follows
        // counts the wrapped lines.
        TxtB[index]->document()->setTextWidth(textWidth - 8);
        // Tall enough for every line of the body, wrapped at this width.
        const int bodyHeight = int(TxtB[index]->document()->size().height()) + 4;
        TxtB[index]->setGeometry(kMargin + 6, top, textWidth - 6, bodyHeight);
        top += bodyHeight + kTipGap;
    }
    // The panel starts just under the 1-px line: 30 + 58 + 1 = 89.
    const int panelTop = kTitleHeight + kIntroHeight + 1;
    Pic3->setGeometry(1, panelTop, kWidth - 2, top);
    // Example: if the tips end with top = 500, the panel is 500 high and the window 89 + 500 + 1 =
    // 590; the panel is inset 1 px on each side, leaving the window's 1-px border visible.
    setFixedSize(kWidth, panelTop + top + 1);
}

void FrmConseils::closeEvent(QCloseEvent *event)
{
    unload();
    // unload runs first, so the main window is re-enabled and closed is emitted whatever the base
    // handler then does with the event.
    QWidget::closeEvent(event);
}

void FrmConseils::keyPressEvent(QKeyEvent *event)
{
    // Enter, Return and Escape all close the window; every other key goes to QWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs on close and again from the destructor; the flag makes every call after the first return at
// once.
void FrmConseils::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    TimDeb.stop();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    emit closed();
}
