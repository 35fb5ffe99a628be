/*
 * Gives the main window's controls the names and descriptions a screen reader announces, adds two
 * keyboard shortcuts, and sets the tab order. Most names are read from the caption labels beside
 * the controls (LblA and others) and cleaned by spoken, so the captions must already hold their
 * text when NameMainWindowControls runs; the window is then passed on to
 * NameControlsFromTheirTexts. Each function reaches into the public widgets of the FrmDisplay it
 * is given.
 */
#include "ui/main/MainWindowAccess.h"

#include "ui/main/FrmDisplay.h"
#include "ui/main/HelpIcon.h"
#include "ui/common/AccessibleNames.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>

namespace {
// A null control is skipped, and an empty description leaves any description the control already
// has untouched.
void describe(QWidget *control, const QString &name, const QString &description = QString())
{
    if (!control)
        return;
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

// A caption as read aloud: single blanks, no trailing colon or full stop,
// the shortened word of a caption said whole.
QString spoken(QString caption)
{
    // A caption such as "&Rimes  riches :" becomes "Rimes riches :" here; the loop below chops the
    // colon, and the final trim removes the blank it leaves, giving "Rimes riches".
    caption = caption.remove(QLatin1Char('&')).simplified();
    caption.replace(QStringLiteral("l ' "), QStringLiteral("l'"));
    caption.replace(QStringLiteral("suffis."), QStringLiteral("suffisante"));
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

void NameMainWindowControls(FrmDisplay &w)
{
    describe(w.T1, QStringLiteral("Mot à chercher"), QStringLiteral("Le mot dont on cherche les rimes"));
    const QString lists[3] = {QStringLiteral("Rimes riches"), QStringLiteral("Rimes pauvres ou suffisantes"),
                              QStringLiteral("Terminaison des mots")};
    for (int i = 1; i <= 3; ++i)
        describe(w.Lst[i], lists[i - 1], QStringLiteral("Résultats de la recherche : un mot par ligne"));
    QCheckBox *kinds[3] = {w.Chk1, w.Chk2, w.Chk3};
    for (int i = 0; i < 3; ++i) {
        // The three kind boxes line up with LblA[0] to LblA[2]; the caption is lowered to follow
        // "Chercher la ", so a caption "Rimes X" gives "Chercher la rimes x".
        describe(kinds[i], QStringLiteral("Chercher la ") + spoken(w.LblA[i]->text()).toLower());
        // The help icon of each kind is named from the same caption, with "Aide : " in front.
        if (w.ImgAide[i])
            describe(w.ImgAide[i], QStringLiteral("Aide : ") + spoken(w.LblA[i]->text()));
    }
    // Option buttons 2 to 5 are named from LblA[3] to LblA[6], one caption further on than their
    // own index.
    for (int n = 2; n <= 5; ++n)
        describe(w.Opt1[n], spoken(w.LblA[n + 1]->text()), QStringLiteral("Longueur de la terminaison"));
    describe(w.ImgAide[3], QStringLiteral("Aide : longueur de la terminaison"));
    describe(w.CboSyl, spoken(w.LblA[7]->text()));
    describe(w.CboType, spoken(w.LblA[9]->text()));
    describe(w.CboGenre, spoken(w.LblCboGenre->text()));
    describe(w.ChkOpt1, spoken(w.LblA[8]->text()));
    describe(w.ImgAide[4], QStringLiteral("Aide : ") + spoken(w.LblA[8]->text()));
    describe(w.ChkOrtho, spoken(w.LblA[15]->text()));
    // The ">>" button is read by what it does, as its caption beside it says.
    describe(w.CmdOptDef, spoken(w.LblA[11]->text()), w.CmdOptDef->toolTip());
    describe(w.ChkNombre, spoken(w.LblNombre->text()), w.ChkNombre->toolTip());
    NameControlsFromTheirTexts(&w);
}

void AddMainWindowKeys(FrmDisplay &w)
{
    // The platform's help key clicks CmdMAJ and Ctrl+Q clicks CmdQuitte, so both keys go through
    // the same handlers as the buttons.
    auto *help = new QShortcut(QKeySequence::HelpContents, &w);
    QObject::connect(help, &QShortcut::activated, w.CmdMAJ, &QAbstractButton::click);
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &w);
    QObject::connect(quit, &QShortcut::activated, w.CmdQuitte, &QAbstractButton::click);
}

void SetMainWindowTabOrder(FrmDisplay &w)
{
    // The search panel keeps the order its controls were made in.
    QList<QWidget *> order;
    // The walk follows the focus chain that already exists from T1 and keeps T1 and each
    // tab-focusable widget inside Sha[0]'s parent; the contains check ends the loop once the chain
    // comes back round to T1 or another widget already taken.
    for (QWidget *next = w.T1; next && !order.contains(next); next = next->nextInFocusChain()) {
        if (next == w.T1 || (next->focusPolicy() & Qt::TabFocus && w.Sha[0]->parentWidget()
                             && w.Sha[0]->parentWidget()->isAncestorOf(next)))
            order.append(next);
    }
    for (int i = 1; i <= 3; ++i)
        order.append(w.Lst[i]);
    order << w.CmdCopier << w.CmdSyn << w.CmdMAJ << w.CmdOrtho << w.CmdSynonyme << w.CmdOptions << w.CmdConseils
          << w.CmdAp << w.CmdQuitte;
    // Each pair of neighbours is chained in turn, so Tab runs from T1 through the panel, the three
    // lists and then the buttons in the order listed above.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
