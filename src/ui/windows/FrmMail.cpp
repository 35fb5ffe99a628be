/*
 * A contact form that lets the user write to the publisher and hands the filled-in text to
 * MailPublisher. The constructor builds the form, places it, prefills the subject and arms TimDeb,
 * which shows the window a moment later. Send checks the four fields with MailForm, marks the
 * missing ones, and on success starts TimEnd, which closes the window. Closing and destruction
 * both go through unload, which shows the main window again and emits closed exactly once. Every
 * message box goes through showMessage, which stores its answer in AppGlobals.
 */
#include "ui/windows/FrmMail.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/MessageBoxes.h"

#include "lexicon/AppGlobals.h"
#include "ui/windows/HelpSite.h"
#include "ui/windows/MailLink.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QScreen>
#include <algorithm>

using Chrome::twips;

namespace {
// The window's place on the screen, in twips from the top-left corner.
constexpr int kDesignLeft = 330, kDesignTop = 495;
// Margins after the message box and below the buttons, in twips.
constexpr int kRightMargin = 240, kBottomMargin = 180;

// These sizes are in pixels, not twips: kFieldWidth goes straight to setMinimumWidth, and the
// other two are passed as they are to the title strip and the icon band.
constexpr int kTitleHeight = 30, kBandWidth = 86, kFieldWidth = 500;

// The & in a caption's text becomes an Alt shortcut only once the caption has a buddy (set in
// build), which then moves focus to that field.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: rgb(40, 40, 60); font-weight: bold;"));
    return label;
}

// The red marker beside a caption, shown when its field is missing.
QLabel *marker(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(WindowParts::missingMarker());
    label->setToolTip(QStringLiteral("À remplir"));
    label->setFixedSize(16, 16);
    label->hide();
    return label;
}

// A caption with its marker after it.
QHBoxLayout *captionRow(QLabel *caption, QLabel *marker)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(caption);
    row->addWidget(marker);
    row->addStretch(1);
    return row;
}
} // namespace

// build must run first, since the move and the subject text below need the widgets it creates.
// messageAnswer is reset to TakeOverMarker before any box can be shown; showMessage later
// overwrites it with the box's result.
FrmMail::FrmMail(QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window)), m_mainWindow(mainWindow)
{
    WindowParts::setUpSecondaryWindow(this, QStringLiteral("FrmMail"), QStringLiteral("Envoyer un email"));
    build();

    // With no primary screen the window keeps Qt's default position. Otherwise it goes to the
    // design offset from that screen's top-left corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft() + QPoint(twips(kDesignLeft), twips(kDesignTop)));
    TxtObj->setText(AppGlobals::messageTitle() + QStringLiteral(" version ") + AppGlobals::appVersion());
    AppGlobals::instance().messageAnswer = TakeOverMarker;

    // showMessage is a replaceable member; send checks that it is set before each use, so an empty
    // one silences the boxes.
    showMessage = [this](const QString &text) {
        AppGlobals::instance().messageAnswer =
            MessageBoxes::show(this, QMessageBox::Information, text);
    };

    // The constructor does not show the window. It appears only once the event loop has run for
    // ShowDelayMs, and the cursor then starts in the name field.
    TimDeb.setSingleShot(true);
    TimDeb.setInterval(ShowDelayMs);
    connect(&TimDeb, &QTimer::timeout, this, [this] {
        TimDeb.stop();
        show();
        activateWindow();
        TxtNom->setFocus();
    });
    TimDeb.start();

    // TimEnd has no interval here; send gives it CloseDelayMs when it starts it.
    TimEnd.setSingleShot(true);
    connect(&TimEnd, &QTimer::timeout, this, [this] {
        TimEnd.stop();
        close();
    });
}

// When closeEvent has already unloaded, this call does nothing. It covers a window deleted without
// being closed.
FrmMail::~FrmMail()
{
    unload();
}

// The returned QPointer becomes null once the window is deleted on close. The caller does not show
// the window; TimDeb does.
QPointer<FrmMail> FrmMail::open(QWidget *mainWindow)
{
    // Owned by itself: it is deleted when closed.
    auto *window = new FrmMail(mainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void FrmMail::build()
{
    setStyleSheet(QStringLiteral(
        "FrmMail { background: rgb(240, 240, 244); border: 1px solid rgb(88, 128, 190); }"
        "QLineEdit, QPlainTextEdit { background: white; border: 1px solid rgb(160, 165, 180); border-radius: 3px; padding: 2px; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border-color: rgb(88, 128, 190); }"
        "QLineEdit[readOnly=\"true\"] { background: rgb(232, 236, 244); color: rgb(30, 50, 100); }"));

    // Form, top to bottom; the window's size follows from it.
    LblInfosDec = new QLabel(
        QStringLiteral("Vous voulez poser une question, envoyer une remarque à propos du programme. "
                       "Remplissez ce formulaire puis cliquez sur \"Envoyer le message\"."),
        this);
    LblInfosDec->setWordWrap(true);

    Lbl[0] = new QLabel(
        QStringLiteral("Avant de poser votre question, avez-vous consulté la FAQ ( foire  aux  questions ) ?"), this);
    Lbl[0]->setWordWrap(true);
    Lbl[0]->setStyleSheet(QStringLiteral("color: rgb(30, 50, 100);"));
    CmdFAQ = new SkinnedButton(QStringLiteral("Voir la &FAQ"), this);
    Chrome::atLeast(CmdFAQ, 110, 26);
    Lbl[1] = new QLabel(QStringLiteral("foire aux questions"), this);
    Lbl[1]->setStyleSheet(QStringLiteral("color: rgb(110, 110, 130); font-style: italic;"));
    auto *faq = new QHBoxLayout;
    faq->setSpacing(10);
    faq->addWidget(CmdFAQ);
    faq->addWidget(Lbl[1]);
    faq->addStretch(1);

    auto *Line1 = new QFrame(this);
    Line1->setFixedHeight(1);
    Line1->setStyleSheet(QStringLiteral("background: rgb(190, 195, 210);"));

    Lbl[2] = caption(QStringLiteral("&Nom"), this);
    Lbl[3] = caption(QStringLiteral("&Prénom"), this);
    TxtNom = new QLineEdit(this);
    TxtPre = new QLineEdit(this);
    Lbl[4] = caption(QStringLiteral("&Objet du message"), this);
    TxtObj = new QLineEdit(this);
    Lbl[5] = caption(QStringLiteral("&Texte du message"), this);
    TxtRem = new QPlainTextEdit(this);
    TxtRem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtRem->setTabChangesFocus(true);
    TxtRem->setMinimumHeight(170);
    for (QLineEdit *field : {TxtNom, TxtPre, TxtObj})
        field->setMinimumHeight(26);
    Lbl[2]->setBuddy(TxtNom);
    Lbl[3]->setBuddy(TxtPre);
    Lbl[4]->setBuddy(TxtObj);
    Lbl[5]->setBuddy(TxtRem);

    // send walks ImgF from 0 up to FieldCount and shows entries by index, so every field of
    // MailForm needs a marker here.
    ImgF[MailForm::Nom] = marker(this);
    ImgF[MailForm::Prenom] = marker(this);
    ImgF[MailForm::Objet] = marker(this);
    ImgF[MailForm::Texte] = marker(this);

    // Each caption over its field; the name and first name side by side.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(20);
    fields->setVerticalSpacing(2);
    fields->addLayout(captionRow(Lbl[2], ImgF[MailForm::Nom]), 0, 0);
    fields->addLayout(captionRow(Lbl[3], ImgF[MailForm::Prenom]), 0, 1);
    fields->addWidget(TxtNom, 1, 0);
    fields->addWidget(TxtPre, 1, 1);
    fields->setRowMinimumHeight(2, 8);
    fields->addLayout(captionRow(Lbl[4], ImgF[MailForm::Objet]), 3, 0, 1, 2);
    fields->addWidget(TxtObj, 4, 0, 1, 2);
    fields->setRowMinimumHeight(5, 8);
    fields->addLayout(captionRow(Lbl[5], ImgF[MailForm::Texte]), 6, 0, 1, 2);
    fields->addWidget(TxtRem, 7, 0, 1, 2);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);

    // With click focus only, the address can be clicked to copy but is left out of the Tab chain.
    Text1 = new QLineEdit(QString::fromLatin1(PublisherAddress), this);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setToolTip(QStringLiteral("Adresse de l'éditeur"));
    Text1->setMinimumHeight(26);
    // The whole address shows, as narrow as the design allows.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(Text1->text()) + 16);
    // The maximum is never below the minimum. For example, a text 300 px wide gives 316 for both,
    // while one 100 px wide gives a minimum of 116 and a maximum of 240.
    Text1->setMaximumWidth(std::max(240, Text1->minimumWidth()));

    CmdAnnule = new SkinnedButton(QStringLiteral(" &Annuler"), this);
    Chrome::atLeast(CmdAnnule, 96, 28);
    CmdMail = new SkinnedButton(QStringLiteral("&Envoyer le message"), this);
    CmdMail->setToolTip(QStringLiteral("Envoyer un email"));
    CmdMail->setEnabled(false);
    Chrome::atLeast(CmdMail, 150, 28);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(Text1, 1);
    buttons->addSpacing(16);
    buttons->addWidget(CmdMail);
    buttons->addWidget(CmdAnnule);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(20, 10, twips(kRightMargin), twips(kBottomMargin));
    content->setSpacing(8);
    LblInfosDec->setMinimumWidth(kFieldWidth);
    content->addWidget(LblInfosDec);
    content->addWidget(Lbl[0]);
    content->addSpacing(-2);
    content->addLayout(faq);
    content->addSpacing(4);
    content->addWidget(Line1);
    content->addSpacing(4);
    content->addLayout(fields);
    content->addSpacing(6);
    content->addLayout(buttons);

    // The title strip over the icon band and the form.
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(WindowParts::iconBand(this, kBandWidth));
    body->addLayout(content, 1);
    auto *layout = new QVBoxLayout(this);
    // With a fixed-size constraint the user cannot resize the window. It always takes the size its
    // layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    auto *strip = WindowParts::titleStrip(this, QStringLiteral("Envoyer  un  email"), kTitleHeight);
    // qobject_cast gives null when the strip is not a QLabel, so LblLogo can be null.
    LblLogo = qobject_cast<QLabel *>(strip);
    layout->addWidget(strip);
    layout->addLayout(body, 1);

    // Escape leaves the form as "Annuler" does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Tab moves through the name, first name, subject, message, send, cancel and FAQ. Text1 is
    // left out.
    setTabOrder(TxtNom, TxtPre);
    setTabOrder(TxtPre, TxtObj);
    setTabOrder(TxtObj, TxtRem);
    setTabOrder(TxtRem, CmdMail);
    setTabOrder(CmdMail, CmdAnnule);
    setTabOrder(CmdAnnule, CmdFAQ);
    NameControlsFromTheirTexts(this);
    // The strip hides itself with the desktop look: no gap to close.
    Look::fitToDesktop(this, 0);
    // Activating the layout now gives the window its fixed size before TimDeb shows it.
    layout->activate();

    // Typing in a field clears its marker; the name, first name and message
    // make the form worth sending, the subject (already filled in) does not.
    connect(TxtNom, &QLineEdit::textChanged, this, [this] {
        ImgF[MailForm::Nom]->hide();
        // CmdMail starts disabled, and the first edit of the name, first name or message enables
        // it. Nothing here disables it again.
        CmdMail->setEnabled(true);
    });
    connect(TxtPre, &QLineEdit::textChanged, this, [this] {
        ImgF[MailForm::Prenom]->hide();
        CmdMail->setEnabled(true);
    });
    connect(TxtObj, &QLineEdit::textChanged, this, [this] { ImgF[MailForm::Objet]->hide(); });
    connect(TxtRem, &QPlainTextEdit::textChanged, this, [this] {
        CmdMail->setEnabled(true);
        ImgF[MailForm::Texte]->hide();
    });

    connect(CmdMail, &QPushButton::clicked, this, &FrmMail::send);
    connect(CmdAnnule, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdFAQ, &QPushButton::clicked, this, [this] {
        // The result of opening the FAQ is kept in m_faqResult; nothing is shown to the user here.
        m_faqResult = HelpSite::open(AppGlobals::instance().appDir, HelpSite::Section::Faq);
    });
}

// Only the FieldCount sentinel yields null; each real field maps to its editor.
QWidget *FrmMail::fieldWidget(MailForm::Field field) const
{
    switch (field) {
    case MailForm::Nom: return TxtNom;
    case MailForm::Prenom: return TxtPre;
    case MailForm::Objet: return TxtObj;
    case MailForm::Texte: return TxtRem;
    case MailForm::FieldCount: break;
    }
    return nullptr;
}

MailForm::Fields FrmMail::fields() const
{
    return {TxtNom->text(), TxtPre->text(), TxtObj->text(), TxtRem->toPlainText()};
}

void FrmMail::send()
{
    // Every marker is hidden first, so only the fields missing on this attempt show one.
    for (QLabel *image : ImgF)
        image->hide();

    const MailForm::Fields form = fields();
    const MailForm::Completeness completeness = MailForm::check(form);
    if (!completeness.complete()) {
        for (int field = 0; field < MailForm::FieldCount; ++field) {
            if (completeness.missing[field]) {
                ImgF[field]->show();
                // Focus is set in field order, so the last missing field keeps it. For example,
                // with the name and the message both empty, the cursor ends up in TxtRem.
                fieldWidget(MailForm::Field(field))->setFocus();
            }
        }
        if (showMessage)
            showMessage(MailForm::incompleteMessage());
        return;
    }

    // A false result means nothing was sent. The window stays open and TimEnd is not started.
    if (!MailPublisher(form.subject, MailForm::body(form))) {
        // Nothing was sent: the poet keeps the text and learns why.
        if (showMessage)
            showMessage(MailForm::noMailProgramMessage());
        return;
    }
    // The window stays up for CloseDelayMs, and then TimEnd closes it, which deletes it when open
    // created it.
    TimEnd.start(CloseDelayMs);
}

// Escape, "Annuler" and TimEnd all reach this handler through close. Unloading happens before the
// base class handles the event.
void FrmMail::closeEvent(QCloseEvent *event)
{
    unload();
    QWidget::closeEvent(event);
}

void FrmMail::unload()
{
    // closeEvent and the destructor both call unload, so this guard makes sure the main window is
    // shown and closed is emitted only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    TimDeb.stop();
    TimEnd.stop();
    if (m_mainWindow)
        m_mainWindow->show();
    emit closed();
}
