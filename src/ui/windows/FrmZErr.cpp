/*
 * Shows an internal error report in a window that stays on top and deletes itself when closed. It
 * builds a draggable title band, a read-only box filled with ErrorTexts::errorWindowText(report),
 * and two buttons: Continuer and Escape close the window, while the stop button only emits
 * endRequested for its owner to act on. reportText returns the box's text.
 */
#include "ui/windows/FrmZErr.h"
#include "ui/common/AccessibleNames.h"

#include "ui/common/LookColours.h"
#include "lexicon/AppGlobals.h"
#include "ui/common/WindowChrome.h"

#include <QGuiApplication>
#include <QLabel>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>

FrmZErr::FrmZErr(const InternalErrorReport &report, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window | Qt::WindowStaysOnTopHint))
{
    // Continuer and Escape both close, and closing deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ERROR"));
    setStyleSheet(QStringLiteral("FrmZErr { background: #f7f5fb; border: 1px solid #5b3fa8; }"));

    auto *FraLogo = new QLabel(this);
    FraLogo->setObjectName(QStringLiteral("FraLogo"));
    FraLogo->setStyleSheet(QStringLiteral("#FraLogo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3b2d6b, stop:1 #7b5fc7); }"));
    FraLogo->setMinimumHeight(30);
    Chrome::makeDragHandle(FraLogo);
    LblLogo = new QLabel(QString::fromLatin1(AppGlobals::MessageTitle), FraLogo);
    LblLogo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px; background: transparent;"));
    LblLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *band = new QHBoxLayout(FraLogo);
    band->setSizeConstraint(QLayout::SetMinimumSize);
    band->setContentsMargins(10, 4, 10, 4);
    band->addWidget(LblLogo);
    Look::hideUnderDesktopLook(FraLogo);

    Lbl0 = new QLabel(QStringLiteral("Erreur programme"), this);
    Lbl0->setStyleSheet(QStringLiteral("font-weight: bold; color: #8e1b1b;"));

    TxtE = new QPlainTextEdit(this);
    TxtE->setReadOnly(true);
    TxtE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtE->setPlainText(ErrorTexts::errorWindowText(report));
    TxtE->setMinimumSize(436, 180);
    Lbl0->setBuddy(TxtE);

    CmdFerme = new SkinnedButton(QStringLiteral("&Continuer"), this);
    Chrome::atLeast(CmdFerme, 130, 28);
    CmdFerme->setDefault(true);
    CmdEnd = new SkinnedButton(QStringLiteral("&Arrêt définitif du programme"), this);
    Chrome::atLeast(CmdEnd, 220, 28);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdFerme);
    buttons->addStretch(1);
    buttons->addWidget(CmdEnd);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(12, 8, 12, 14);
    content->setSpacing(6);
    content->addWidget(Lbl0);
    content->addWidget(TxtE, 1);
    content->addSpacing(6);
    content->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(FraLogo);
    layout->addLayout(content, 1);

    // Escape goes on as "Continuer" does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The box takes the label's text as its accessible name, set before the other controls are
    // named from their own texts.
    TxtE->setAccessibleName(Lbl0->text());
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, 0);
    // The layout is activated and the window resized to its size hint so width() and height()
    // below are final.
    layout->activate();
    resize(sizeHint());

    connect(CmdFerme, &QPushButton::clicked, this, &QWidget::close);
    // The window neither closes nor ends anything itself here: the owner connected to endRequested
    // decides.
    connect(CmdEnd, &QPushButton::clicked, this, &FrmZErr::endRequested);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Placed a tenth of the spare space from the top left: on a 1920 by 1080 screen a 460 by
        // 300 window lands at (146, 78).
        move((area.width() - width()) / 10, (area.height() - height()) / 10);
    }
}

QString FrmZErr::reportText() const
{
    return TxtE->toPlainText();
}
