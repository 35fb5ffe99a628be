/*
 * A non-modal find-and-replace window working on the workbench's plain-text editor. Both search
 * buttons go through find(), which searches from the editor's cursor in the chosen direction,
 * wraps round once, and selects the match in the editor. replaceOne replaces only when the current
 * selection is itself a match, then moves on; replaceAll replaces from the top in one undo step.
 * The result label reports each outcome and is announced to screen readers.
 */
#include "ui/atelier/FindReplaceDialog.h"

#include "ui/common/AccessibleNames.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

FindReplaceDialog::FindReplaceDialog(QPlainTextEdit *editor, QWidget *parent)
    : QDialog(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("FindReplaceDialog"));
    setWindowTitle(QStringLiteral("Rechercher dans le poème"));
    // Non-modal, so the poem can still be edited while the window is open.
    setModal(false);

    TxtCherche = new QLineEdit(this);
    TxtCherche->setObjectName(QStringLiteral("TxtCherche"));
    TxtRemplace = new QLineEdit(this);
    TxtRemplace->setObjectName(QStringLiteral("TxtRemplace"));
    auto *fields = new QFormLayout;
    auto *findCaption = new QLabel(QStringLiteral("&Rechercher :"), this);
    findCaption->setBuddy(TxtCherche);
    LblRemplace = new QLabel(QStringLiteral("Re&mplacer par :"), this);
    LblRemplace->setBuddy(TxtRemplace);
    fields->addRow(findCaption, TxtCherche);
    fields->addRow(LblRemplace, TxtRemplace);

    ChkCasse = new QCheckBox(QStringLiteral("Respecter la &casse"), this);
    ChkMots = new QCheckBox(QStringLiteral("Mots &entiers"), this);
    auto *checks = new QHBoxLayout;
    checks->addWidget(ChkCasse);
    checks->addWidget(ChkMots);
    checks->addStretch();

    LblResultat = new QLabel(this);
    LblResultat->setObjectName(QStringLiteral("LblResultat"));
    LblResultat->setWordWrap(true);

    CmdSuivant = new QPushButton(QStringLiteral("&Suivant"), this);
    // As the default button, it runs when Enter is pressed in either field.
    CmdSuivant->setDefault(true);
    CmdPrecedent = new QPushButton(QStringLiteral("&Précédent"), this);
    CmdRemplacer = new QPushButton(QStringLiteral("Rem&placer"), this);
    CmdRemplacerTout = new QPushButton(QStringLiteral("Remplacer &tout"), this);
    CmdFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {CmdSuivant, CmdPrecedent, CmdRemplacer, CmdRemplacerTout})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(CmdFermer);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(checks);
    left->addWidget(LblResultat);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(CmdSuivant, &QPushButton::clicked, this, &FindReplaceDialog::findNext);
    connect(CmdPrecedent, &QPushButton::clicked, this, &FindReplaceDialog::findPrevious);
    connect(CmdRemplacer, &QPushButton::clicked, this, &FindReplaceDialog::replaceOne);
    connect(CmdRemplacerTout, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::close);
    // An old result would describe a different search text, so editing the search clears it.
    connect(TxtCherche, &QLineEdit::textChanged, this, [this] { say(QString()); });
    NameControlsFromTheirTexts(this);
}

void FindReplaceDialog::showFor(bool replacing)
{
    showReplacing(replacing);
    // The selected word of the poem is the likely search.
    const QString selected = m_editor->textCursor().selectedText();
    // QTextCursor reports a line break inside a selection as a paragraph separator, so a selection
    // spanning verses is not taken as the search.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        TxtCherche->setText(selected);
    say(QString());
    show();
    raise();
    activateWindow();
    TxtCherche->setFocus();
    TxtCherche->selectAll();
}

void FindReplaceDialog::showReplacing(bool replacing)
{
    setWindowTitle(replacing ? QStringLiteral("Remplacer dans le poème") : QStringLiteral("Rechercher dans le poème"));
    for (QWidget *part : {static_cast<QWidget *>(LblRemplace), static_cast<QWidget *>(TxtRemplace),
                          static_cast<QWidget *>(CmdRemplacer), static_cast<QWidget *>(CmdRemplacerTout)})
        part->setVisible(replacing);
    // Hiding or showing the replace row and its buttons changes the size the window needs.
    adjustSize();
}

QTextDocument::FindFlags FindReplaceDialog::flags() const
{
    QTextDocument::FindFlags result;
    if (ChkCasse->isChecked())
        result |= QTextDocument::FindCaseSensitively;
    if (ChkMots->isChecked())
        result |= QTextDocument::FindWholeWords;
    return result;
}

void FindReplaceDialog::say(const QString &text)
{
    LblResultat->setText(text);
    if (!text.isEmpty()) {
        // A new text is sent as a name change so that screen readers read the result; clearing the
        // label stays silent.
        QAccessibleEvent event(LblResultat, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Past the end, the search goes on from the start (or the other way round).
bool FindReplaceDialog::find(QTextDocument::FindFlags direction)
{
    const QString wanted = TxtCherche->text();
    if (wanted.isEmpty())
        return false;
    QTextDocument *document = m_editor->document();
    const QTextDocument::FindFlags all = flags() | direction;
    // From a cursor with a selection, QTextDocument::find searches after it when going forwards
    // and before it when going backwards, so pressing Suivant again moves past the current match.
    QTextCursor found = document->find(wanted, m_editor->textCursor(), all);
    if (found.isNull()) {
        // With nothing left in that direction, the search is tried once more from the start, or
        // from the end when going backwards; this can find the same match again when it is the
        // only one.
        QTextCursor from(document);
        if (direction & QTextDocument::FindBackward)
            from.movePosition(QTextCursor::End);
        found = document->find(wanted, from, all);
    }
    if (found.isNull()) {
        say(QStringLiteral("« %1 » n'est pas dans le poème.").arg(wanted));
        return false;
    }
    m_editor->setTextCursor(found);
    m_editor->ensureCursorVisible();
    // Block numbers start at 0 and the editor does not wrap, so block 2 is reported as "Vers 3".
    say(QStringLiteral("Vers %1").arg(found.blockNumber() + 1));
    return true;
}

bool FindReplaceDialog::findNext()
{
    return find({});
}

bool FindReplaceDialog::findPrevious()
{
    return find(QTextDocument::FindBackward);
}

bool FindReplaceDialog::selectionIsAMatch() const
{
    const QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        return false;
    // The search restarts at the selection's start and must land exactly on the selection. A
    // hand-made selection that is only part of a match, or that the case or whole-word options
    // reject, is therefore not replaced.
    QTextCursor from(m_editor->document());
    from.setPosition(cursor.selectionStart());
    const QTextCursor found = m_editor->document()->find(TxtCherche->text(), from, flags());
    return !found.isNull() && found.selectionStart() == cursor.selectionStart()
        && found.selectionEnd() == cursor.selectionEnd();
}

bool FindReplaceDialog::replaceOne()
{
    if (TxtCherche->text().isEmpty())
        return false;
    if (selectionIsAMatch()) {
        QTextCursor cursor = m_editor->textCursor();
        cursor.insertText(TxtRemplace->text());
        // The cursor now sits after the inserted text, so the findNext that follows cannot find a
        // match inside the replacement.
        m_editor->setTextCursor(cursor);
    }
    // With no match selected this only finds one: the first press selects, the next press
    // replaces.
    return findNext();
}

int FindReplaceDialog::replaceAll()
{
    const QString wanted = TxtCherche->text();
    if (wanted.isEmpty())
        return 0;
    QTextDocument *document = m_editor->document();
    QTextCursor edit(document);
    // Every replacement joins one edit block, so a single undo restores them all.
    edit.beginEditBlock();
    int count = 0;
    QTextCursor found = document->find(wanted, 0, flags());
    while (!found.isNull()) {
        found.insertText(TxtRemplace->text());
        ++count;
        // Searching on from the end of the inserted text keeps a replacement that contains the
        // searched text ("a" into "aa") from being found again and looping.
        found = document->find(wanted, found.position(), flags());
    }
    edit.endEditBlock();
    say(count == 0 ? QStringLiteral("« %1 » n'est pas dans le poème.").arg(wanted)
        : count == 1 ? QStringLiteral("Une occurrence remplacée.")
                     : QStringLiteral("%1 occurrences remplacées.").arg(count));
    return count;
}
