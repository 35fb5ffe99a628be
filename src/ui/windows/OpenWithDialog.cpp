/*
 * Offers a link that no program could open: it is shown in a read-only box with buttons to copy it
 * or close. offer creates a parentless dialog that deletes itself when closed.
 */
#include "ui/windows/OpenWithDialog.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"

#include "lexicon/AppGlobals.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

OpenWithDialog::OpenWithDialog(const QString &target, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(AppGlobals::messageTitle());
    setMinimumWidth(480);
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    auto *Lbl = new QLabel(QStringLiteral("Aucun programme n'a pu ouvrir ce lien.\n"
                                          "Copiez-le pour l'ouvrir avec le programme de votre choix :"),
                           this);
    layout->addWidget(Lbl);

    TxtLien = new QLineEdit(target, this);
    TxtLien->setReadOnly(true);
    // Cursor at the start, so the beginning of a long link is what shows.
    TxtLien->setCursorPosition(0);
    layout->addWidget(TxtLien);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdCopier = new SkinnedButton(QStringLiteral("&Copier le lien"), this);
    CmdFermer = new SkinnedButton(QStringLiteral("&Fermer"), this);
    buttons->addWidget(CmdCopier);
    buttons->addWidget(CmdFermer);
    layout->addLayout(buttons);

    connect(CmdCopier, &QPushButton::clicked, this, &OpenWithDialog::copyTarget);
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::accept);
    TxtLien->setAccessibleName(QStringLiteral("Lien"));
    NameControlsFromTheirTexts(this);
    // The copy button holds the focus, so the first key press acts on it.
    CmdCopier->setFocus();
    adjustSize();
    // Sized first, so the placement uses the dialog's final size.
    WindowParts::placeUpperCentre(this);
}

void OpenWithDialog::offer(const QString &target)
{
    // Owned by itself: it is deleted when closed.
    auto *dialog = new OpenWithDialog(target);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without waiting: offer returns at once and the dialog lives on alone.
    dialog->show();
}

QString OpenWithDialog::target() const
{
    return TxtLien->text();
}

void OpenWithDialog::copyTarget()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(TxtLien->text());
    // Selecting the text shows what was copied and leaves it ready to copy again by keyboard.
    TxtLien->selectAll();
}
