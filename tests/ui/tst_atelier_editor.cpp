// The workbench as a text editor: its title names the poem and marks a
// change, a name without extension is saved as ".txt", a new poem is first
// saved in the documents folder, a dropped file opens, the usual keys reach
// the usual commands, and a second workbench never hides the first.
#include "lexicon/AppGlobals.h"
#include "ui/atelier/FindReplaceDialog.h"
#include "ui/atelier/FrmAtelier.h"
#include "ui/atelier/SpellingUnderline.h"
#include "ui/atelier/VerseTableDialog.h"
#include "verse/PoemFileName.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// A file that cannot be opened reads as empty, so the comparison fails instead of the test
// stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY here returns only from this helper, and the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// init gives each test a fresh workbench whose questions, messages and file choices go through
// lambdas, so nothing blocks on a real dialog.
class TestAtelierEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleNamesThePoemAndMarksChanges();
    void nameWithoutExtensionGetsTxt();
    void firstSaveStartsInTheDocumentsFolder();
    void droppedFileOpens();
    void standardShortcutsReachTheCommands();
    void menuBarHasItsFourMenusWithUniqueKeys();
    void secondWorkbenchStandsApartOrReusesAnEmptyOne();
    void resizable();
    void findReplaceAndPdfFromTheMenus();
    void currentLineFiguresAreAnnounced();
    void unknownWordOffersSuggestions();

private:
    // Holds the files each test writes, and the path given to the window as "secours".
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FrmAtelier> m_window;
    // The path the file chooser returns; an empty value stands for a cancelled choice.
    QString m_chosen;
    // The path the window last suggested to the file chooser.
    QString m_suggested;
    // Every message the window passed to tell.
    QStringList m_told;
};

void TestAtelierEditor::init()
{
    // Clearing the recent poems keeps each test from depending on what an earlier one saved.
    AppGlobals::instance().preferences.recentPoems.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<FrmAtelier>(m_dir->filePath(QStringLiteral("secours")));
    m_told.clear();
    // Every question is answered with Discard, so replacing or closing a changed poem never waits
    // for the user.
    m_window->ask = [](const QString &, QMessageBox::StandardButtons) { return QMessageBox::Discard; };
    m_window->tell = [this](const QString &text) { m_told << text; };
    m_window->chooseFile = [this](bool, const QString &suggested) {
        m_suggested = suggested;
        return m_chosen;
    };
    m_window->show();
    // Key events and focus need the window on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAtelierEditor::cleanup()
{
    m_window.reset();
    // Deletes the workbenches opened through FrmAtelier::open, which m_window does not own.
    for (FrmAtelier *window : FrmAtelier::openWindows())
        delete window;
}

void TestAtelierEditor::titleNamesThePoemAndMarksChanges()
{
    // "[*]" is where Qt shows the window's modified mark.
    QCOMPARE(m_window->windowTitle(), m_window->windowName() + QStringLiteral("[*] – Atelier du poème"));
    QVERIFY(!m_window->isWindowModified());
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Demain"));
    QVERIFY(m_window->isWindowModified());
    m_chosen = m_dir->filePath(QStringLiteral("aube.txt"));
    QVERIFY(m_window->save());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("aube.txt[*] – Atelier du poème"));
    QVERIFY(!m_window->isWindowModified());
    QTest::keyClicks(m_window->TxtPoeme, QStringLiteral(", au matin"));
    QVERIFY(m_window->isWindowModified());
    // Undoing back to the saved text clears the mark again, so the mark follows the document's
    // modified state.
    m_window->TxtPoeme->undo();
    QVERIFY(!m_window->isWindowModified());
}

void TestAtelierEditor::nameWithoutExtensionGetsTxt()
{
    QCOMPARE(PoemFileName::withTextExtension(QStringLiteral("/a/mon_sonnet")), QStringLiteral("/a/mon_sonnet.txt"));
    QCOMPARE(PoemFileName::withTextExtension(QStringLiteral("/a/ode.md")), QStringLiteral("/a/ode.md"));
    // A dot in a folder name is not an extension, so ".txt" is still added.
    QCOMPARE(PoemFileName::withTextExtension(QStringLiteral("/a.b/ode")), QStringLiteral("/a.b/ode.txt"));
    // A trailing dot alone does not count as an extension; the name becomes "ode.txt".
    QCOMPARE(PoemFileName::withTextExtension(QStringLiteral("/a/ode.")), QStringLiteral("/a/ode.txt"));
    QCOMPARE(PoemFileName::withTextExtension(QStringLiteral("/a/.cache")), QStringLiteral("/a/.cache.txt"));

    m_window->TxtPoeme->setPlainText(QStringLiteral("Mignonne, allons voir si la rose"));
    m_chosen = m_dir->filePath(QStringLiteral("mon_sonnet"));
    QVERIFY(m_window->saveAsChosen());
    QCOMPARE(m_window->filePath(), m_dir->filePath(QStringLiteral("mon_sonnet.txt")));
    QCOMPARE(readAll(m_window->filePath()), QByteArray("Mignonne, allons voir si la rose"));
    // Only the name with ".txt" is written, never the bare chosen name.
    QVERIFY(!QFile::exists(m_chosen));
    // A cancelled choice saves nothing and keeps the poem as it was.
    m_chosen.clear();
    m_window->TxtPoeme->appendPlainText(QStringLiteral("Qui ce matin avait déclose"));
    // A cancelled choice returns false and leaves the poem marked as changed.
    QVERIFY(!m_window->saveAsChosen());
    QVERIFY(m_window->isModified());
}

void TestAtelierEditor::firstSaveStartsInTheDocumentsFolder()
{
    m_window->TxtPoeme->setPlainText(QStringLiteral("Le vent se lève"));
    m_chosen.clear();
    // With an empty choice the save is cancelled, but the path the window suggested is still
    // recorded.
    m_window->save();
    QCOMPARE(QFileInfo(m_suggested).absolutePath(), QFileInfo(PoemFileName::defaultFolder()).absoluteFilePath());
    QVERIFY(QFileInfo(PoemFileName::defaultFolder()).isDir());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is compared only where that location exists on the machine.
    if (QFileInfo(documents).isDir())
        QCOMPARE(PoemFileName::defaultFolder(), documents);
    // Once saved, "Enregistrer sous" starts from the poem's own file.
    m_chosen = m_dir->filePath(QStringLiteral("vent.txt"));
    QVERIFY(m_window->save());
    m_chosen.clear();
    // The choice is cancelled again; only the suggestion matters here.
    m_window->saveAsChosen();
    QCOMPARE(m_suggested, m_dir->filePath(QStringLiteral("vent.txt")));
}

void TestAtelierEditor::droppedFileOpens()
{
    const QString path = m_dir->filePath(QStringLiteral("ode.txt"));
    writeFile(path, "Ô temps, suspends ton vol");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget *target = m_window->TxtPoeme->viewport();
    // The drag has to be accepted on entry before the drop is delivered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // A dropped file replaces the text and becomes the poem's file.
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Ô temps, suspends ton vol"));
    QCOMPARE(m_window->filePath(), path);
    // Plain text dragged from elsewhere is still the editor's to insert.
    QMimeData text;
    text.setText(QStringLiteral("lac"));
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &textEnter);
    // A text drag leaves the poem's file as it was.
    QCOMPARE(m_window->filePath(), path);
}

void TestAtelierEditor::standardShortcutsReachTheCommands()
{
    const QList<std::pair<QAction *, QKeySequence>> expected {
        {m_window->ActNouveau, QKeySequence::New},        {m_window->ActOuvrir, QKeySequence::Open},
        {m_window->ActEnregistrer, QKeySequence::Save},   {m_window->ActEnregistrerSous, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {m_window->ActFermer, QKeySequence(QStringLiteral("Ctrl+W"))}, {m_window->ActAnnuler, QKeySequence::Undo},
        {m_window->ActRetablir, QKeySequence::Redo},     {m_window->ActRime, QKeySequence(QStringLiteral("Ctrl+R"))},
    };
    // An action may carry several key sequences, so the check uses contains.
    for (const auto &[action, keys] : expected)
        QVERIFY2(action->shortcuts().contains(keys), qPrintable(action->text()));

    // Ctrl+S from the editor saves (the first time, where the poet chooses).
    m_window->activateWindow();
    // The shortcuts reach the actions only once the window is active and the editor has focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->TxtPoeme->setFocus();
    QTest::keyClicks(m_window->TxtPoeme, QStringLiteral("Sous le pont Mirabeau"));
    m_chosen = m_dir->filePath(QStringLiteral("pont"));
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_S, Qt::ControlModifier);
    // The chosen name "pont" has no extension, so the file is saved as "pont.txt".
    QCOMPARE(m_window->filePath(), m_dir->filePath(QStringLiteral("pont.txt")));
    QVERIFY(!m_window->isModified());
    // Ctrl+N empties the window for a new poem.
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_N, Qt::ControlModifier);
    // The poem was just saved, so the new poem starts without a question.
    QVERIFY(m_window->TxtPoeme->toPlainText().isEmpty());
    QVERIFY(m_window->filePath().isEmpty());
    // Ctrl+O opens the chosen file.
    m_chosen = m_dir->filePath(QStringLiteral("pont.txt"));
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Sous le pont Mirabeau"));
}

void TestAtelierEditor::menuBarHasItsFourMenusWithUniqueKeys()
{
    QStringList titles;
    for (QAction *action : m_window->menuBar()->actions())
        titles << action->text();
    // The menu titles must appear in exactly this order.
    QCOMPARE(titles, (QStringList {QStringLiteral("&Fichier"), QStringLiteral("É&dition"), QStringLiteral("&Poème"),
                                   QStringLiteral("&Aide")}));
    for (QMenu *menu : {m_window->MnuFichier, m_window->MnuEdition, m_window->MnuPoeme, m_window->MnuAide}) {
        QSet<QChar> letters;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            // Each entry needs an "&" followed by a letter, and that letter, in lower case, must
            // not repeat within one menu.
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
            const QChar letter = text.at(mark + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(menu->title() + QStringLiteral(" : ") + text));
            letters.insert(letter);
        }
    }
}

void TestAtelierEditor::secondWorkbenchStandsApartOrReusesAnEmptyOne()
{
    // The test's own window is closed first, so the open calls start from the windows that open
    // creates.
    m_window.reset();
    FrmAtelier *first = FrmAtelier::open();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Still empty: brought forward rather than doubled.
    QCOMPARE(FrmAtelier::open(), first);
    QCOMPARE(FrmAtelier::openWindows().size(), 1);
    first->TxtPoeme->setPlainText(QStringLiteral("Le lac"));
    FrmAtelier *second = FrmAtelier::open();
    QVERIFY(second != first);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    // The second window must not sit exactly on top of the first.
    QVERIFY(second->pos() != first->pos());
    QVERIFY(second->isEmptyPoem());
    QCOMPARE(FrmAtelier::openWindows().size(), 2);
    // The change mark is cleared before cleanup deletes the window.
    first->TxtPoeme->document()->setModified(false);
}

void TestAtelierEditor::resizable()
{
    // Different minimum and maximum sizes let the window be resized, and the editor must widen
    // with it.
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    const QSize before = m_window->size();
    m_window->resize(before + QSize(200, 150));
    QCOMPARE(m_window->size(), before + QSize(200, 150));
    QVERIFY(m_window->TxtPoeme->width() > before.width());
}

void TestAtelierEditor::findReplaceAndPdfFromTheMenus()
{
    m_window->TxtPoeme->setPlainText(QStringLiteral("Le lac\n\nSur le lac"));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->TxtPoeme->setFocus();
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_H, Qt::ControlModifier);
    FindReplaceDialog *dialog = m_window->findDialog();
    // QTRY_VERIFY waits until the dialog becomes visible after the key event is processed.
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->TxtRemplace->isVisible());
    dialog->TxtCherche->setText(QStringLiteral("lac"));
    dialog->TxtRemplace->setText(QStringLiteral("lacs"));
    // Both occurrences are replaced, and replaceAll reports the count.
    QCOMPARE(dialog->replaceAll(), 2);
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Le lacs\n\nSur le lacs"));
    // Escape closes the search window; Ctrl+F opens it for searching only.
    QTest::keyClick(dialog->TxtCherche, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    m_window->ActRechercher->trigger();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->TxtRemplace->isVisible());
    dialog->close();

    // The PDF: ".pdf" added, the figures in the margin when asked.
    const QString pdf = m_dir->filePath(QStringLiteral("lac"));
    // The chosen PDF path has no extension, so the export adds ".pdf".
    m_window->choosePdfFile = [&pdf](const QString &) { return pdf; };
    QVERIFY(m_window->exportPdf());
    QVERIFY(QFile::exists(pdf + QStringLiteral(".pdf")));
    // The figures stay empty until the figures action is checked.
    QVERIFY(m_window->printedPoem().figures.isEmpty());
    m_window->ActChiffresImpression->setChecked(true);
    const PrintedPoem poem = m_window->printedPoem();
    QCOMPARE(poem.lines, (QStringList {QStringLiteral("Le lacs"), QString(), QStringLiteral("Sur le lacs")}));
    // There is one figure per line, the empty line included.
    QCOMPARE(poem.figures.size(), 3);
    QVERIFY(poem.figures.first().startsWith(QStringLiteral(" 2")));
    QVERIFY(m_window->ActImprimer->shortcuts().contains(QKeySequence::Print));
}

void TestAtelierEditor::currentLineFiguresAreAnnounced()
{
    m_window->TxtPoeme->setPlainText(QStringLiteral("Le vent se lève\n\nIl faut tenter de vivre"));
    QTextCursor cursor(m_window->TxtPoeme->document()->findBlockByNumber(2));
    m_window->TxtPoeme->setTextCursor(cursor);
    // Block 2 is the third line, and its description starts with its number and syllable count.
    QVERIFY(m_window->TxtPoeme->accessibleDescription().startsWith(QStringLiteral("Vers 3 : 6 syllabes")));
    QVERIFY(m_window->TxtPoeme->accessibleDescription().contains(QStringLiteral("féminine")));
    m_window->TxtPoeme->setTextCursor(QTextCursor(m_window->TxtPoeme->document()->findBlockByNumber(1)));
    QCOMPARE(m_window->TxtPoeme->accessibleDescription(), QStringLiteral("Vers 2 : vide"));
    // Every line's figures in a table the keyboard walks through.
    m_window->ActTableVers->trigger();
    auto *table = m_window->findChild<VerseTableDialog *>();
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->Table->rowCount(), 3);
    QCOMPARE(table->Table->item(0, 2)->text(), QStringLiteral("4"));
    // The table's current row follows the editor's cursor, which is on the second line.
    QCOMPARE(table->Table->currentRow(), 1);
    QVERIFY(table->Table->item(2, 0)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Vers 3 : 6 syllabes")));
    emit table->Table->cellActivated(2, 0);
    // Activating a row moves the editor's cursor to that line.
    QCOMPARE(m_window->TxtPoeme->textCursor().blockNumber(), 2);
}

void TestAtelierEditor::unknownWordOffersSuggestions()
{
    QVERIFY(m_window->Underline && m_window->Underline->isEnabled());
    m_window->TxtPoeme->setPlainText(QStringLiteral("la lunne"));
    QMenu menu;
    menu.addAction(QStringLiteral("Copier"));
    // Position 5 falls inside "lunne".
    m_window->addSpellingActions(&menu, 5);
    QStringList offered;
    for (QAction *action : menu.actions())
        offered << action->text();
    QVERIFY2(offered.contains(QStringLiteral("lune")), qPrintable(offered.join(u',')));
    for (QAction *action : menu.actions()) {
        if (action->text() == QStringLiteral("lune")) {
            action->trigger();
            break;
        }
    }
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("la lune"));
    // A known word offers nothing; with the underline off, nothing either.
    QMenu known;
    // After the correction, position 4 falls inside the known word "lune".
    m_window->addSpellingActions(&known, 4);
    QVERIFY(known.actions().isEmpty());
    // Turning off the underline stops suggestions even for the misspelled word.
    m_window->ActSouligner->trigger();
    QVERIFY(!m_window->Underline->isEnabled());
    m_window->TxtPoeme->setPlainText(QStringLiteral("la lunne"));
    QMenu off;
    m_window->addSpellingActions(&off, 5);
    QVERIFY(off.actions().isEmpty());
}

QTEST_MAIN(TestAtelierEditor)
#include "tst_atelier_editor.moc"
