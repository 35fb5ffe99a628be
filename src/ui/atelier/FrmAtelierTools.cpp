// The workbench's tools beyond writing: search and replace, printing and
// the PDF export, and the spelling underline with its suggestions.
#include "ui/atelier/FrmAtelier.h"

#include "spelling/KnownWords.h"
#include "ui/atelier/FindReplaceDialog.h"
#include "ui/atelier/PoemGutter.h"
#include "ui/atelier/PoemPrinter.h"
#include "ui/atelier/SpellingUnderline.h"
#include "ui/atelier/VerseTableDialog.h"
#include "ui/atelier/print/PrinterChoice.h"
#include "verse/PoemFileName.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {
// The spelling lists, read letter by letter as the poems need them, shared
// by every workbench.
KnownWords &sharedKnownWords()
{
    // A function-local static is built on its first call and lives until the program ends, so
    // every workbench reads the same lists.
    static KnownWords words;
    return words;
}

QString withPdfExtension(const QString &path)
{
    // The suffix test ignores case: "ode.PDF" stays as it is, "ode" becomes "ode.pdf" and
    // "ode.txt" becomes "ode.txt.pdf".
    return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
        ? path
        : path + QStringLiteral(".pdf");
}
} // namespace

void FrmAtelier::buildTools()
{
    // The underline works on the editor's document with the shared lists.
    Underline = new SpellingUnderline(TxtPoeme->document(), sharedKnownWords());
    // exportPdf asks for its file only through this function, which returns an empty string when
    // the dialog is cancelled.
    choosePdfFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exporter en PDF"), suggested,
                                            QStringLiteral("Documents PDF (*.pdf)"));
    };
}

FindReplaceDialog *FrmAtelier::findDialog()
{
    // The dialog is created on first use, parented to the window and then reused.
    if (!m_findDialog)
        m_findDialog = new FindReplaceDialog(TxtPoeme, this);
    return m_findDialog;
}

void FrmAtelier::showFind(bool replacing)
{
    findDialog()->showFor(replacing);
}

PrintedPoem FrmAtelier::printedPoem() const
{
    PrintedPoem poem;
    // completeBaseName drops only the last suffix: "ode.v2.txt" gives "ode.v2".
    poem.title = m_path.isEmpty() ? QStringLiteral("Sans titre") : QFileInfo(m_path).completeBaseName();
    // Splitting on newlines gives one entry per block, so an empty poem still has one empty line.
    poem.lines = TxtPoeme->toPlainText().split(u'\n');
    // The null test lets this run before buildActions; figures are then one per line and in the
    // same order.
    if (ActChiffresImpression && ActChiffresImpression->isChecked()) {
        for (int line = 0; line < poem.lines.size(); ++line)
            poem.figures << PoemGutter::lineText(m_scansion, line);
    }
    return poem;
}

void FrmAtelier::printPoem()
{
    const PrintedPoem poem = printedPoem();
    const auto outcome = PrinterChoice::print(this, poemName(), [&poem](QPagedPaintDevice *device) {
        return PoemPrinter::print(device, poem);
    });
    // Only a failure is reported; any other outcome passes silently.
    if (outcome == PrinterChoice::Outcome::Failed)
        tell(QStringLiteral("Le poème n'a pas pu être imprimé : l'imprimante ne répond pas."));
}

bool FrmAtelier::exportPdf()
{
    // A poem never saved gets the default folder and "poème.pdf"; a saved one gets its own folder
    // and base name.
    const QString folder = m_path.isEmpty() ? PoemFileName::defaultFolder() : QFileInfo(m_path).absolutePath();
    const QString name = (m_path.isEmpty() ? QStringLiteral("poème") : QFileInfo(m_path).completeBaseName())
        + QStringLiteral(".pdf");
    const QString chosen = choosePdfFile(QDir(folder).filePath(name));
    // A cancelled dialog returns false with no message, and a name typed without ".pdf" gets it
    // added.
    return !chosen.isEmpty() && exportPdfTo(withPdfExtension(chosen));
}

bool FrmAtelier::exportPdfTo(const QString &path)
{
    QString error;
    if (!PoemPrinter::exportPdf(path, printedPoem(), &error)) {
        // On failure the status bar keeps its earlier text.
        tell(QStringLiteral("Impossible d'écrire « %1 » : %2.").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    LblEtat->setText(QStringLiteral("Poème exporté dans « %1 »").arg(QFileInfo(path).fileName()));
    return true;
}

// The suggestions for an unknown word under the click, first in the menu;
// choosing one puts it in the word's place (one step to undo).
void FrmAtelier::addSpellingActions(QMenu *menu, int position)
{
    // No suggestions are offered while underlining is off.
    if (!Underline || !Underline->isEnabled())
        return;
    const QTextBlock block = TxtPoeme->document()->findBlock(position);
    if (!block.isValid())
        return;
    const QString text = block.text();
    // column is the click's offset inside the line, which unknownWords measures against.
    const int column = position - block.position();
    for (const SpellingUnderline::Word &word : Underline->unknownWords(text)) {
        // The end is inclusive, so a click just after the last letter still counts: a word
        // starting at 4 with length 5 matches columns 4 to 9.
        if (column < word.start || column > word.start + word.length)
            continue;
        const QString written = text.mid(word.start, word.length);
        QStringList suggestions = sharedKnownWords().suggestions(written);
        // The menu's first entry is noted before anything is inserted, so the suggestions go above
        // the existing entries with a separator after them.
        QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        QList<QAction *> added;
        for (QString suggestion : std::as_const(suggestions)) {
            // A capital the poet wrote stays.
            if (written.front().isUpper())
                suggestion[0] = suggestion.at(0).toUpper();
            auto *action = new QAction(suggestion, menu);
            // The word's place in the document is fixed when the menu is built and used when a
            // suggestion is chosen.
            const int start = block.position() + word.start;
            connect(action, &QAction::triggered, this, [this, start, length = word.length, suggestion] {
                // The word's span is selected with a fresh cursor, leaving the editor's own cursor
                // where it is, and replaced by the suggestion.
                QTextCursor cursor(TxtPoeme->document());
                cursor.setPosition(start);
                cursor.setPosition(start + length, QTextCursor::KeepAnchor);
                cursor.insertText(suggestion);
            });
            added << action;
        }
        if (added.isEmpty()) {
            auto *none = new QAction(QStringLiteral("Aucune suggestion pour « %1 »").arg(written), menu);
            none->setEnabled(false);
            added << none;
        }
        menu->insertActions(first, added);
        if (first)
            menu->insertSeparator(first);
        // Only the first unknown word under the click is handled.
        return;
    }
}

void FrmAtelier::showVerseTable()
{
    // The dialog and its lineChosen connection are made once and then reused.
    if (!m_verseTable) {
        m_verseTable = new VerseTableDialog(m_scansion, *TxtPoeme->document(), this);
        connect(m_verseTable, &VerseTableDialog::lineChosen, this, [this](int line) {
            const QTextBlock block = TxtPoeme->document()->findBlockByNumber(line);
            // A line number that no longer exists moves nothing, but the editor still gets the
            // focus back.
            if (block.isValid())
                TxtPoeme->setTextCursor(QTextCursor(block));
            TxtPoeme->setFocus();
        });
    }
    // Each showing refreshes the table for the line holding the editor's cursor.
    m_verseTable->refresh(TxtPoeme->textCursor().blockNumber());
    m_verseTable->show();
    m_verseTable->raise();
    m_verseTable->activateWindow();
}
