/*
 * Shows the About window: the program's title, version and licence, with buttons on to the contact
 * window, the help pages and closing. The constructor builds the window, centres it on the primary
 * screen, hides the main window and starts a single-shot timer that shows this window 10 ms later
 * with the focus on Fermer. Each way of closing runs unload once: it stops the timer, shows the
 * main window again unless the contact window left its marker in AppGlobals::messageAnswer, and
 * emits closed.
 */
#include "ui/windows/FrmPropos.h"
#include "ui/common/AccessibleNames.h"

#include "ui/common/LookColours.h"
#include "lexicon/AppGlobals.h"
#include "ui/windows/FrmMail.h"
#include "ui/windows/HelpSite.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// The title frame is at least kWidth - 32 = 368 pixels wide; the button panel is at least
// kPanelHeight high.
constexpr int kWidth = 400, kPanelHeight = 60;

// Written by the contact window as it takes over from this one.
constexpr int kMailTookOver = FrmMail::TakeOverMarker;
} // namespace

FrmPropos::FrmPropos(QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window)), m_mainWindow(mainWindow)
{
    WindowParts::setUpSecondaryWindow(this, QStringLiteral("FrmPropos"), QStringLiteral("A propos"));
    // Built first, so that width() and height() below are the laid-out size: a window 400 wide on
    // a 1920-wide screen starting at x 0 lands at x (1920 - 400) / 2 = 760.
    build();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // A main window that is already gone leaves nothing to hide.
    if (m_mainWindow)
        m_mainWindow->hide();
    LblVersion->setText(QStringLiteral("Version du programme ") + AppGlobals::appVersion());

    // Showing waits for the timer, so the main window is hidden before this one appears.
    TimDeb.setSingleShot(true);
    TimDeb.setInterval(ShowDelayMs);
    connect(&TimDeb, &QTimer::timeout, this, [this] {
        TimDeb.stop();
        show();
        activateWindow();
        CmdFerme->setFocus();
    });
    TimDeb.start();
}

FrmPropos::~FrmPropos()
{
    // Deleting the window without a close event still brings the main window back; after
    // closeEvent this call does nothing.
    unload();
}

QPointer<FrmPropos> FrmPropos::open(QWidget *mainWindow)
{
    // Clears a marker left by an earlier contact window, which would otherwise keep the main
    // window hidden when this one closes.
    AppGlobals::instance().messageAnswer = 0;
    // Owned by itself: it is deleted when closed.
    auto *window = new FrmPropos(mainWindow);
    // Closing deletes the window, so the returned QPointer becomes null after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void FrmPropos::build()
{
    setStyleSheet(QStringLiteral(
        "FrmPropos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef2fb);"
        " border: 1px solid rgb(88, 128, 190); }"));
    // A press anywhere on the background, the title band or the title moves the window.
    Chrome::makeDragHandle(this);

    // The blue title frame: the icon, the name, what it is, its version.
    auto *FraL1 = new QFrame(this);
    FraL1->setObjectName(QStringLiteral("FraL1"));
    FraL1->setMinimumWidth(kWidth - 32);
    FraL1->setStyleSheet(QStringLiteral("#FraL1 { background: rgb(135, 185, 244); border: 1px solid rgb(88, 128, 190);"
                                        " border-radius: 6px; }"));
    // Presses pass through the frame and its labels to the window itself, which is the drag
    // handle.
    FraL1->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *ImgIcone = new QLabel(FraL1);
    ImgIcone->setPixmap(WindowParts::programIcon(64));
    ImgIcone->setAttribute(Qt::WA_TransparentForMouseEvents);

    LblLogo = new QLabel(QString::fromLatin1(AppGlobals::MessageTitle), FraL1);
    LblLogo->setStyleSheet(QStringLiteral("color: white; font-size: 30px; font-weight: bold; background: transparent;"));
    LblLogo->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *LblSousTitre = new QLabel(QStringLiteral("Dictionnaire de rimes"), FraL1);
    LblSousTitre->setStyleSheet(QStringLiteral("color: rgb(30, 50, 100); font-style: italic; background: transparent;"));
    LblSousTitre->setAttribute(Qt::WA_TransparentForMouseEvents);

    LblVersion = new QLabel(FraL1);
    LblVersion->setStyleSheet(QStringLiteral("color: rgb(30, 50, 100); background: transparent;"));
    LblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(LblLogo);
    names->addWidget(LblSousTitre);
    names->addWidget(LblVersion);
    auto *title = new QHBoxLayout(FraL1);
    title->setContentsMargins(20, 16, 16, 16);
    title->setSpacing(18);
    title->addWidget(ImgIcone, 0, Qt::AlignVCenter);
    title->addLayout(names, 1);

    // Between the title frame and the button panel.
    auto *LblLicence = new QLabel(QStringLiteral("Logiciel libre sous licence GPL 3 ou ultérieure"), this);
    LblLicence->setObjectName(QStringLiteral("LblLicence"));
    LblLicence->setAlignment(Qt::AlignCenter);
    LblLicence->setStyleSheet(QStringLiteral("color: rgb(30, 50, 100); font-size: 11px; background: transparent;"));
    LblLicence->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumHeight(kPanelHeight);
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: rgb(224, 224, 224); border-top: 1px solid rgb(190, 190, 200); }"));

    CmdMail = new SkinnedButton(QStringLiteral("&Mail"), Picture1);
    CmdMail->setToolTip(QStringLiteral("Envoyer un email"));
    Chrome::atLeast(CmdMail, 100, 28);
    CmdSite = new SkinnedButton(QStringLiteral("&Site internet"), Picture1);
    CmdSite->setToolTip(QStringLiteral("Site internet du programme"));
    Chrome::atLeast(CmdSite, 130, 28);
    CmdFerme = new SkinnedButton(QStringLiteral("&Fermer"), Picture1);
    CmdFerme->setToolTip(QStringLiteral("Fermer la fenêtre"));
    Chrome::atLeast(CmdFerme, 100, 28);
    auto *buttons = new QHBoxLayout(Picture1);
    buttons->setContentsMargins(16, 10, 16, 10);
    buttons->setSpacing(10);
    buttons->addWidget(CmdMail);
    buttons->addWidget(CmdSite);
    buttons->addStretch(1);
    buttons->addWidget(CmdFerme);

    auto *layout = new QVBoxLayout(this);
    // As large as its contents, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The 16-pixel top margin sits above the title frame; the button panel runs to within 1 pixel
    // of the sides.
    layout->setContentsMargins(1, 16, 1, 1);
    layout->setSpacing(0);
    auto *top = new QVBoxLayout;
    top->setContentsMargins(15, 0, 15, 0);
    top->setSpacing(1);
    top->addWidget(FraL1);
    top->addWidget(LblLicence);
    layout->addLayout(top);
    layout->addSpacing(4);
    layout->addWidget(Picture1);

    connect(CmdMail, &QPushButton::clicked, this, &FrmPropos::mailClicked);
    connect(CmdSite, &QPushButton::clicked, this, &FrmPropos::siteClicked);
    connect(CmdFerme, &QPushButton::clicked, this, &QWidget::close);
    // Enter closes the window, whatever button has the focus' look.
    CmdFerme->setDefault(true);
    // Tab order is Mail, then Site, then Fermer.
    setTabOrder(CmdMail, CmdSite);
    NameControlsFromTheirTexts(this);
    setTabOrder(CmdSite, CmdFerme);
    // Activated now so the fixed-size constraint sets the window's size before the constructor
    // centres it.
    layout->activate();
}

void FrmPropos::mailClicked()
{
    // The contact window marks that it takes over, then this window goes.
    FrmMail::open(m_mainWindow);
    // Closing comes after opening the contact window, so unload finds its marker and leaves the
    // main window hidden; the reverse order would show the main window again.
    close();
}

void FrmPropos::siteClicked()
{
    // The window stays open; siteResult() reports false when the help page is missing or the
    // browser was not asked.
    m_siteResult = HelpSite::open(AppGlobals::instance().appDir);
}

void FrmPropos::keyPressEvent(QKeyEvent *event)
{
    // Escape closes from any control.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Return or Enter closes unless Mail or Site has the focus; for those the key goes to the base
    // handler instead.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !CmdMail->hasFocus() && !CmdSite->hasFocus()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmPropos::closeEvent(QCloseEvent *event)
{
    // unload runs before the base handling of the close.
    unload();
    QWidget::closeEvent(event);
}

void FrmPropos::unload()
{
    // closeEvent and the destructor both call this; only the first call acts.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Stopping the timer matters if the window closes within its first 10 ms: otherwise the timer
    // would show it again.
    TimDeb.stop();
    // The marker is compared with what the contact window writes; any other value brings the main
    // window back.
    if (AppGlobals::instance().messageAnswer != kMailTookOver && m_mainWindow)
        m_mainWindow->show();
    // Emitted once per window, whichever way it closed.
    emit closed();
}
