// The poem workbench: the figures beside the lines follow the typing, only
// the edited line is counted again, unsaved poems are asked about on close
// and kept in a safety copy, and a file that is not text leaves the poem alone.
#include "ui/atelier/FrmAtelier.h"
#include "verse/PoemFile.h"
#include "ui/atelier/PoemGutter.h"
#include "lexicon/AppGlobals.h"

#include <QAction>
#include <QMenu>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QElapsedTimer>

#include <sys/stat.h>

// Each test gets a fresh window from init. Its ask, tell and chooseFile hooks are replaced by
// lambdas, so no modal dialog opens: m_questions counts the questions asked, m_answer is the reply
// given to every one, and m_told collects each message shown.
class TestFrmAtelier : public QObject {
    Q_OBJECT
private slots:
    void init();
    void gutterFollowsTheTyping();
    void onlyTheEditedLineIsCounted();
    void closeAsksAndCancelKeepsThePoem();
    void discardRemovesTheCopy();
    void saveWritesAndRemovesTheCopy();
    void notTextLeavesThePoemAlone();
    void switchingOffHiatusRemovesItsMark();
    void wordMenuChoosesTheCount();
    void recentPoemsOfferedAndCapped();
    void twoUnsavedWindowsKeepTwoCopies();
    void savingAfterAnOutsideChangeAsks();
    void aPoemIsOpenInOneWindowOnly();
    void pipesAndDevicesAreRefusedAtOnce();
    void copyFailureIsToldOnce();

private:
    // Declared before m_window, so members are destroyed in reverse order and the window goes
    // before the folder it writes into is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FrmAtelier> m_window;
    int m_questions = 0;
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel;
    QStringList m_told;
};

void TestFrmAtelier::init()
{
    // The old window is destroyed first, while its temporary folder still exists; replacing m_dir
    // afterwards deletes that folder.
    m_window.reset();
    // Six flags, one per action of MnuAlertes (six at 589); the test at 592 expects the fourth to
    // become '0' when Hiatus is switched off. These preferences are global, so a toggle from an
    // earlier test would otherwise carry over.
    AppGlobals::instance().preferences.atelierWarnings = QStringLiteral("111111");
    AppGlobals::instance().preferences.recentPoems.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    // The folder passed here is the one PoemRecovery is later opened on to look for safety copies.
    m_window = std::make_unique<FrmAtelier>(m_dir->filePath(QStringLiteral("versalune")));
    m_questions = 0;
    m_told.clear();
    m_window->ask = [this](const QString &, QMessageBox::StandardButtons) {
        ++m_questions;
        return m_answer;
    };
    m_window->tell = [this](const QString &text) { m_told << text; };
    // Any save that needs a file name gets poeme.txt in the temporary folder;
    // saveWritesAndRemovesTheCopy reads that file back.
    m_window->chooseFile = [this](bool, const QString &) { return m_dir->filePath(QStringLiteral("poeme.txt")); };
    m_window->show();
}

void TestFrmAtelier::gutterFollowsTheTyping()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Le vent se lève"));
    QCOMPARE(m_window->scansion().figures(0).syllables, 4);
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_Return);
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Il faut tenter de vivre"));
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_Return);
    QTest::keyClick(m_window->TxtPoeme, Qt::Key_Return);
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Et toujours se relève"));
    const PoemScansion &scansion = m_window->scansion();
    QCOMPARE(scansion.lineCount(), 4);
    QCOMPARE(scansion.figures(1).syllables, 6);
    QCOMPARE(scansion.figures(1).genre, QStringLiteral("f"));
    QVERIFY(scansion.figures(2).blank);
    QCOMPARE(PoemGutter::lineText(scansion, 2), QString());
    QCOMPARE(scansion.figures(0).rhyme, QStringLiteral("A"));
    QCOMPARE(scansion.figures(3).rhyme, QStringLiteral("A"));
    QCOMPARE(scansion.figures(1).rhyme, QStringLiteral("–"));
    // The short first line is off the poem's metre of 6; the current line's warning is in the status line.
    QCOMPARE(scansion.metre(), 6);
    QVERIFY(scansion.figures(3).warnings.isEmpty());
    QCOMPARE(m_window->LblEtat->text(), QStringLiteral("6 syllabes"));
    QCOMPARE(scansion.figures(0).warnings.size(), 1);
    m_window->TxtPoeme->moveCursor(QTextCursor::Start);
    QCOMPARE(m_window->LblEtat->text(), scansion.figures(0).warnings.first());
    QCOMPARE(PoemGutter::lineText(scansion, 0), QStringLiteral(" 4  A  f  !"));
}

void TestFrmAtelier::onlyTheEditedLineIsCounted()
{
    m_window->TxtPoeme->setPlainText(QStringLiteral("un\ndeux\ntrois\nquatre"));
    PoemScansion &scansion = const_cast<PoemScansion &>(m_window->scansion());
    // takeScannedCount returns the counter and resets it; this first call throws away the scans
    // done by setPlainText.
    scansion.takeScannedCount();
    QTextCursor cursor(m_window->TxtPoeme->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    m_window->TxtPoeme->setTextCursor(cursor);
    QTest::keyClicks(m_window->TxtPoeme, QStringLiteral(" amis"));
    QCOMPARE(scansion.takeScannedCount(), 5); // one line, once per key
    QCOMPARE(scansion.figures(2).syllables, 3);
    // Deleting a whole line keeps the others' figures in step.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    QCOMPARE(scansion.lineCount(), 3);
    QCOMPARE(scansion.figures(2).syllables, 1);
}

void TestFrmAtelier::closeAsksAndCancelKeepsThePoem()
{
    // An unchanged poem closes without a question; after typing, the Cancel answer makes close
    // return false and keeps the window and its text.
    QVERIFY(m_window->close());
    QCOMPARE(m_questions, 0);
    m_window->show();
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Demain"));
    m_answer = QMessageBox::Cancel;
    QVERIFY(!m_window->close());
    QCOMPARE(m_questions, 1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Demain"));
}

void TestFrmAtelier::discardRemovesTheCopy()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Demain, dès l'aube"));
    // writeRecoveryNow writes the copy immediately. A separate PoemRecovery over the same folder
    // then lists exactly that one pending copy with the typed text.
    m_window->writeRecoveryNow();
    PoemRecovery recovery(m_dir->filePath(QStringLiteral("versalune")));
    QCOMPARE(recovery.pending().size(), size_t(1));
    QCOMPARE(recovery.pending().front().text, QStringLiteral("Demain, dès l'aube"));
    QCOMPARE(m_window->LblSecours->text(), QStringLiteral("Copie de secours faite"));

    FrmAtelier later(m_dir->filePath(QStringLiteral("versalune")));
    // A second window takes the copy over and counts as modified.
    later.takeRecovered(recovery.pending().front());
    QCOMPARE(later.TxtPoeme->toPlainText(), QStringLiteral("Demain, dès l'aube"));
    QVERIFY(later.isModified());
    later.ask = [](const QString &, QMessageBox::StandardButtons) { return QMessageBox::Discard; };

    m_answer = QMessageBox::Discard;
    QVERIFY(later.close());
    // Closing that window with Discard leaves nothing pending, so the copy written by the first
    // window goes with the window that took it over.
    QVERIFY(recovery.pending().empty());
}

void TestFrmAtelier::saveWritesAndRemovesTheCopy()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Mignonne"));
    m_window->writeRecoveryNow();
    m_answer = QMessageBox::Save;
    QVERIFY(m_window->close());
    QFile file(m_dir->filePath(QStringLiteral("poeme.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds exactly the typed text in UTF-8, with no newline added. Saving also removes
    // the safety copy and clears the modified state.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Mignonne"));
    QVERIFY(PoemRecovery(m_dir->filePath(QStringLiteral("versalune"))).pending().empty());
    QVERIFY(!m_window->isModified());
}

void TestFrmAtelier::notTextLeavesThePoemAlone()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Mon poème"));
    const QString path = m_dir->filePath(QStringLiteral("image.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sixteen bytes with an explicit length, so the QByteArray keeps its embedded zero bytes
    // instead of stopping at the first.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    file.close();
    QVERIFY(!m_window->openFile(path));
    QCOMPARE(m_told.size(), 1);
    QVERIFY(m_told.first().contains(QStringLiteral("n'est pas un texte")));
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Mon poème"));
    QCOMPARE(m_questions, 0); // refused before any question about the open poem
    // Cleared so that destroying the window in the next init has no unsaved poem to ask about.
    m_window->TxtPoeme->document()->setModified(false);
}

namespace {
// Compares the full caption, ampersand included, and returns nullptr when no action matches.
QAction *actionNamed(QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}
} // namespace

// The check goes at once from the line's figures, stays off in the
// preferences, and a window opened later starts with it off.
void TestFrmAtelier::switchingOffHiatusRemovesItsMark()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Tu es venu"));
    // "Tu es venu" must raise at least one warning; switching Hiatus off removes exactly one, at
    // once, from the figures already computed.
    const int before = int(m_window->scansion().figures(0).warnings.size());
    QVERIFY(before >= 1);
    QAction *hiatus = actionNamed(m_window->MnuAlertes, QStringLiteral("Hiatus"));
    QVERIFY(hiatus && hiatus->isChecked());
    QCOMPARE(m_window->MnuAlertes->actions().size(), 6);
    hiatus->trigger();
    QCOMPARE(m_window->scansion().figures(0).warnings.size(), before - 1);
    QCOMPARE(AppGlobals::instance().preferences.atelierWarnings, QStringLiteral("111011"));

    // A window built afterwards reads the shared preference: its Hiatus action starts unchecked
    // and the same line gets one warning fewer.
    FrmAtelier later(m_dir->filePath(QStringLiteral("autre")));
    QVERIFY(!actionNamed(later.MnuAlertes, QStringLiteral("Hiatus"))->isChecked());
    later.TxtPoeme->insertPlainText(QStringLiteral("Tu es venu"));
    QCOMPARE(later.scansion().figures(0).warnings.size(), before - 1);
    // The first window's action toggles the shared setting back on and restores its own count.
    hiatus->trigger();
    QCOMPARE(m_window->scansion().figures(0).warnings.size(), before);
}

// A word with two readings offers both and the usual count; a plain word
// offers nothing.
void TestFrmAtelier::wordMenuChoosesTheCount()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Le lion vient ce soir"));
    const int usual = m_window->scansion().figures(0).syllables;
    QMenu plain;
    // The second argument picks the place in the line: 1 offers no actions, while 4 falls on
    // "lion", which offers two readings and the usual count.
    m_window->addWordCountActions(&plain, 1);
    QVERIFY(plain.actions().isEmpty());

    QMenu menu;
    m_window->addWordCountActions(&menu, 4);
    QAction *one = actionNamed(&menu, QStringLiteral("lion : 1 syllabe"));
    QAction *two = actionNamed(&menu, QStringLiteral("lion : 2 syllabes"));
    QAction *habit = actionNamed(&menu, QStringLiteral("Compte habituel"));
    QVERIFY(one && two && habit);
    QVERIFY(habit->isChecked());
    // The chosen reading changes the line's total, 6 for two syllables and 5 for one, and is
    // remembered: a menu rebuilt at 624 shows it checked and the usual count unchecked. Choosing
    // the usual count again restores the first total.
    two->trigger();
    QCOMPARE(m_window->scansion().figures(0).syllables, 6);
    one->trigger();
    QCOMPARE(m_window->scansion().figures(0).syllables, 5);
    QMenu again;
    m_window->addWordCountActions(&again, 4);
    QVERIFY(actionNamed(&again, QStringLiteral("lion : 1 syllabe"))->isChecked());
    QVERIFY(!actionNamed(&again, QStringLiteral("Compte habituel"))->isChecked());
    actionNamed(&again, QStringLiteral("Compte habituel"))->trigger();
    QCOMPARE(m_window->scansion().figures(0).syllables, usual);
}

// Opened and saved poems come first in the menu, five at most; one that
// can no longer be read leaves the list with a message.
void TestFrmAtelier::recentPoemsOfferedAndCapped()
{
    QStringList paths;
    // Six saves against a cap of RecentPoemsKept: the newest is first and the oldest, poeme0, is
    // dropped.
    for (int i = 0; i < 6; ++i) {
        paths << m_dir->filePath(QStringLiteral("poeme%1.txt").arg(i));
        QVERIFY(m_window->saveAs(paths.last()));
    }
    QCOMPARE(FrmAtelier::recentPoems().size(), FrmAtelier::RecentPoemsKept);
    QCOMPARE(FrmAtelier::recentPoems().first(), paths.last());
    QVERIFY(!FrmAtelier::recentPoems().contains(paths.first()));

    // Opening poeme2 moves it to the front without growing the list, giving poeme2, 5, 4, 3, 1.
    QVERIFY(m_window->openFile(paths[2]));
    QCOMPARE(FrmAtelier::recentPoems().first(), paths[2]);
    QCOMPARE(FrmAtelier::recentPoems().size(), FrmAtelier::RecentPoemsKept);

    // The menu is rebuilt on aboutToShow with captions "&n name" numbered from 1; with the order
    // above, poeme4 is "&3".
    emit m_window->MnuRecents->aboutToShow();
    QAction *fourth = actionNamed(m_window->MnuRecents, QStringLiteral("&3 poeme4.txt"));
    QVERIFY(fourth);
    QCOMPARE(m_window->MnuRecents->actions().first()->text(), QStringLiteral("&1 poeme2.txt"));
    fourth->trigger();
    QCOMPARE(m_window->filePath(), paths[4]);

    // With poeme3 deleted, its entry (fourth, "&4") reports once through tell, leaves the list,
    // and the window keeps poeme4 open.
    QVERIFY(QFile::remove(paths[3]));
    emit m_window->MnuRecents->aboutToShow();
    actionNamed(m_window->MnuRecents, QStringLiteral("&4 poeme3.txt"))->trigger();
    QCOMPARE(m_told.size(), 1);
    QVERIFY(!FrmAtelier::recentPoems().contains(paths[3]));
    QCOMPARE(m_window->filePath(), paths[4]);
}

// Two poems typed in two windows, never saved, then the program killed: both
// come back. Saving one leaves the other's copy alone.
void TestFrmAtelier::twoUnsavedWindowsKeepTwoCopies()
{
    const QString folder = m_dir->filePath(QStringLiteral("versalune"));
    // Both windows share one recovery folder, and each writes its own copy, so two are pending.
    FrmAtelier second(folder);
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Heureux qui, comme Ulysse"));
    second.TxtPoeme->insertPlainText(QStringLiteral("Mignonne, allons voir"));
    m_window->writeRecoveryNow();
    second.writeRecoveryNow();
    QCOMPARE(PoemRecovery(folder).pending().size(), size_t(2));

    m_answer = QMessageBox::Save;
    QVERIFY(m_window->save());
    // Saving the first window removes only its own copy. The one left is the second window's, and
    // its shownName matches that window's name.
    const auto left = PoemRecovery(folder).pending();
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().text, QStringLiteral("Mignonne, allons voir"));
    QCOMPARE(left.front().shownName(), second.windowName());
    second.TxtPoeme->document()->setModified(false);
}

void TestFrmAtelier::savingAfterAnOutsideChangeAsks()
{
    const QString path = m_dir->filePath(QStringLiteral("poeme.txt"));
    QVERIFY(PoemFile::save(path, QStringLiteral("Premier vers"), nullptr));
    QVERIFY(m_window->openFile(path));
    m_window->TxtPoeme->appendPlainText(QStringLiteral("ajout ici"));
    QStringList asked;
    FrmAtelier::DiskChoice choice = FrmAtelier::DiskChoice::Cancel;
    m_window->askChangedOnDisk = [&](const QString &text) {
        asked << text;
        return choice;
    };
    // Saved again unchanged on disk: no question.
    QVERIFY(m_window->save());
    QCOMPARE(asked.size(), 0);

    // Another program writes the file (a different size, so seen at once).
    QTest::qWait(20);
    QVERIFY(PoemFile::save(path, QStringLiteral("Écrit par un autre programme\n"), nullptr));
    m_window->TxtPoeme->appendPlainText(QStringLiteral("encore"));
    // With Cancel, save fails and the other program's text stays on disk.
    QVERIFY(!m_window->save());
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QStringLiteral("modifié par un autre programme")));
    QCOMPARE(PoemFile::read(path).text, QStringLiteral("Écrit par un autre programme\n"));

    choice = FrmAtelier::DiskChoice::Reload;
    // Reload also makes save return false, but the editor now shows the disk text and is no longer
    // modified.
    QVERIFY(!m_window->save());
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Écrit par un autre programme\n"));
    QVERIFY(!m_window->isModified());

    // Touched only: the same bytes, no question.
    QFile touched(path);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    m_window->TxtPoeme->appendPlainText(QStringLiteral("fin"));
    QVERIFY(m_window->save());
    QCOMPARE(asked.size(), 2);

    // SaveAnyway writes the editor's text over "Autre", so the file ends with the newly appended
    // "mien".
    QVERIFY(PoemFile::save(path, QStringLiteral("Autre"), nullptr));
    m_window->TxtPoeme->appendPlainText(QStringLiteral("mien"));
    choice = FrmAtelier::DiskChoice::SaveAnyway;
    QVERIFY(m_window->save());
    QCOMPARE(asked.size(), 3);
    QVERIFY(PoemFile::read(path).text.endsWith(QStringLiteral("mien")));
}

void TestFrmAtelier::aPoemIsOpenInOneWindowOnly()
{
    const QString path = m_dir->filePath(QStringLiteral("sonnet.txt"));
    QVERIFY(PoemFile::save(path, QStringLiteral("Un vers"), nullptr));
    QVERIFY(m_window->openFile(path));
    QCOMPARE(FrmAtelier::windowFor(path), m_window.get());
    // The "/./" spelling of the same file finds the same window, and openPoem returns that window
    // without adding an error.
    QCOMPARE(FrmAtelier::windowFor(m_dir->path() + QStringLiteral("/./sonnet.txt")), m_window.get());
    QStringList errors;
    QCOMPARE(FrmAtelier::openPoem(path, &errors), m_window.get());
    QVERIFY(errors.isEmpty());

    FrmAtelier other(m_dir->filePath(QStringLiteral("versalune")));
    other.tell = [this](const QString &text) { m_told << text; };
    // A second window can neither open that path nor save another poem under it, and the file on
    // disk keeps its text.
    QVERIFY(!other.openFile(path));
    QVERIFY(other.filePath().isEmpty());
    other.TxtPoeme->insertPlainText(QStringLiteral("autre poème"));
    QVERIFY(!other.saveAs(path));
    QCOMPARE(m_told.size(), 1);
    QCOMPARE(PoemFile::read(path).text, QStringLiteral("Un vers"));
    other.TxtPoeme->document()->setModified(false);

    // Each missing file makes openPoem return null and adds one entry, so errors accumulates
    // across calls: two here.
    QVERIFY(!FrmAtelier::openPoem(m_dir->filePath(QStringLiteral("absent.txt")), &errors));
    QVERIFY(!FrmAtelier::openPoem(m_dir->filePath(QStringLiteral("absent2.txt")), &errors));
    QCOMPARE(errors.size(), 2);
}

// A pipe with no writer and an endless device: refused at once, the poem in
// the window untouched.
void TestFrmAtelier::pipesAndDevicesAreRefusedAtOnce()
{
    m_window->TxtPoeme->insertPlainText(QStringLiteral("Mon poème"));
    const QString fifo = m_dir->filePath(QStringLiteral("tube"));
    // A FIFO with no writer, on which a plain open for reading would block. /dev/zero never ends,
    // and the temporary folder is a directory. All three must be refused within 5000 ms, each with
    // its own message.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_window->openFile(fifo));
    QVERIFY(!m_window->openFile(QStringLiteral("/dev/zero")));
    QVERIFY(!m_window->openFile(m_dir->path()));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(m_told.size(), 3);
    for (const QString &message : std::as_const(m_told))
        QVERIFY2(message.contains(QStringLiteral("pas un fichier ordinaire")), qPrintable(message));
    QCOMPARE(m_window->TxtPoeme->toPlainText(), QStringLiteral("Mon poème"));
    m_window->TxtPoeme->document()->setModified(false);
}

void TestFrmAtelier::copyFailureIsToldOnce()
{
    // A plain file named "plain" keeps the recovery folder "plain/versalune" from being created,
    // so every copy fails.
    QFile blocker(m_dir->filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FrmAtelier window(m_dir->filePath(QStringLiteral("plain/versalune")));
    QStringList told;
    window.tell = [&](const QString &text) { told << text; };
    window.TxtPoeme->insertPlainText(QStringLiteral("vers"));
    window.writeRecoveryNow();
    window.TxtPoeme->insertPlainText(QStringLiteral(" encore"));
    window.writeRecoveryNow();
    // The second failing copy adds no message, and the status label asks the user to save the poem
    // instead.
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().startsWith(QStringLiteral("Copie de secours impossible")));
    QVERIFY(window.LblSecours->text().contains(QStringLiteral("enregistrez le poème")));
    window.TxtPoeme->document()->setModified(false);
}

QTEST_MAIN(TestFrmAtelier)
#include "tst_frmatelier.moc"
