/*
 * Builds the modal information dialog shown after a search finds no rich rhymes: a draggable title
 * band, a white band with a painted icon and fixed advice text, a check box with its caption, and
 * a default close button. The constructor lays everything out at a fixed size and names the
 * controls for accessibility. It fills the texts under the m_loading guard and only then connects
 * the check box, so the initial state is not written to the preferences. Ticking the box
 * afterwards writes the secondary-messages preference straight into the application globals, and
 * the close button accepts the dialog.
 */
#include "ui/windows/FrmMessage.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/SharpPixmap.h"

#include "lexicon/AppGlobals.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

using Chrome::twips;

namespace {
constexpr int kLogoWidth = 6750;  // twips
constexpr int kBandHeight = 28;   // pixels, as below
constexpr int kMessageHeight = 128;
constexpr int kFermerHeight = 26;

// A white disc with a blue "i", the window's icon.
QPixmap informationIcon()
{
    // The disc and the letter share the 36 by 36 pixmap's rectangle inset by 2 on each side, so
    // the letter is centred in the disc.
    QPixmap pixmap = sharpPixmap(36, 36);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 120, 200), 2));
    painter.setBrush(QColor(135, 185, 244));
    painter.drawEllipse(QRectF(2, 2, 32, 32));
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(2, 2, 32, 32), Qt::AlignCenter, QStringLiteral("i"));
    return pixmap;
}
} // namespace

FrmMessage::FrmMessage(QWidget *parent)
    : QDialog(parent, Look::windowFlags(Qt::Dialog))
{
    setWindowTitle(AppGlobals::messageTitle());
    setModal(true);
    setObjectName(QStringLiteral("FrmMessage"));
    // The selector matches only the object named FrmMessage, so this border and background do not
    // cascade to the child labels and buttons.
    setStyleSheet(QStringLiteral("QDialog#FrmMessage { background: #f4f6fb; border: 1px solid #4f78b0; }"));

    // Title band.
    Pic2 = new QLabel(this);
    Pic2->setObjectName(QStringLiteral("Pic2"));
    Pic2->setStyleSheet(QStringLiteral("#Pic2 { background: rgb(135, 185, 244); border-bottom: 1px solid rgb(79, 120, 176); }"));
    Pic2->setMinimumHeight(kBandHeight);
    Chrome::makeDragHandle(Pic2);
    LblLogo = new QLabel(QStringLiteral("Message d'information"), Pic2);
    LblLogo->setIndent(12);
    QFont logoFont = LblLogo->font();
    logoFont.setBold(true);
    logoFont.setPointSize(logoFont.pointSize() + 1);
    LblLogo->setFont(logoFont);
    LblLogo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Presses pass through the caption to Pic2, so the whole band, caption included, works as the
    // drag handle.
    LblLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *band = new QHBoxLayout(Pic2);
    band->setSizeConstraint(QLayout::SetMinimumSize);
    band->setContentsMargins(0, 4, 0, 4);
    band->addWidget(LblLogo);
    Look::hideUnderDesktopLook(Pic2);

    // The white band with the icon and the message.
    Pic1 = new QLabel(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->setStyleSheet(QStringLiteral("#Pic1 { background: white; border-bottom: 1px solid #c5d3e8; }"));
    ImgIcone = new QLabel(Pic1);
    ImgIcone->setPixmap(informationIcon());
    ImgIcone->setFixedSize(36, 36);
    LblMess = new QLabel(Pic1);
    LblMess->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so no character of the message is read as markup.
    LblMess->setTextFormat(Qt::PlainText);
    LblMess->setStyleSheet(QStringLiteral("background: transparent; color: #1d2a44;"));
    auto *message = new QHBoxLayout(Pic1);
    message->setSizeConstraint(QLayout::SetMinimumSize);
    message->setContentsMargins(16, 14, 14, 14);
    message->setSpacing(14);
    message->addWidget(ImgIcone, 0, Qt::AlignTop);
    message->addWidget(LblMess, 1);
    // The 2 pixels taken off match the outer layout's one-pixel left and right margins.
    Pic1->setMinimumSize(twips(kLogoWidth - 60) - 2, kMessageHeight);

    // The box that turns these messages off, its caption running on below it.
    ChkOpt = new QCheckBox(QStringLiteral("&Cochez cette"), this);
    LblInfosDec = new QLabel(this);
    LblInfosDec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblInfosDec->setStyleSheet(QStringLiteral("color: #33415c;"));
    // The caption runs on under the box's text, not under the box.
    LblInfosDec->setContentsMargins(20, 0, 0, 0);

    // Enter, Escape and the button close the window.
    CmdFermer = new SkinnedButton(QStringLiteral("  &Fermer "), this);
    Chrome::atLeast(CmdFermer, 96, kFermerHeight);
    CmdFermer->setDefault(true);
    CmdFermer->setAutoDefault(true);

    auto *box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(ChkOpt);
    box->addWidget(LblInfosDec);
    auto *lower = new QHBoxLayout;
    lower->setContentsMargins(16, 10, 20, twips(240));
    lower->addLayout(box);
    lower->addStretch(1);
    lower->addWidget(CmdFermer, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // No bottom margin here, because the lower row carries its own bottom margin of twips(240).
    layout->setContentsMargins(1, 1, 1, 0);
    layout->setSpacing(0);
    layout->addWidget(Pic2);
    layout->addWidget(Pic1);
    layout->addLayout(lower);

    // 1. Size and place.
    ChkOpt->setAccessibleName(QStringLiteral("Cochez cette case pour ne plus afficher les messages d'information secondaire"));
    // The box's text holds only the first words of its sentence, with the rest in LblInfosDec, so
    // the whole sentence is given to it as its name.
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, 0);

    // 2. to 6.
    m_loading = true;
    LblInfosDec->setText(QStringLiteral("case pour ne\nplus afficher\nles messages\nd'information\nsecondaire."));
    LblMess->setText(QStringLiteral("Il n' y a pas de rime riche pour cette recherche.\n"
                                    "\n"
                                    "Solutions:\n"
                                    "  - La terminaison de ce mot est peut-être mal\n"
                                    "    orthographiée ou peu courante.\n"
                                    "  - Essayez d'élargir les options de recherche."));
    ChkOpt->setChecked(false);
    m_loading = false;
    // Computes the fixed size now, so the window already has its final size when it is placed.
    layout->activate();
    WindowParts::placeUpperCentre(this);

    // Connected only after loading, so the setChecked(false) above reaches no slot.
    connect(ChkOpt, &QCheckBox::toggled, this, &FrmMessage::onChkOptToggled);
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmMessage::onChkOptToggled(bool checked)
{
    // Changes made while the constructor fills the controls are ignored.
    if (m_loading)
        return;
    // The focus stays on the box, so that Space may turn it back.
    AppGlobals::instance().preferences.showSecondaryMessages = checked ? 0 : 1;
}
