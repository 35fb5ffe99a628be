// The spelling windows as the main window uses them: the check before a
// search, the search it restarts, and the spelling dictionary button.
#include "FrmDisplayFixture.h"
#include "support/SpellingLists.h"
#include "ui/windows/FrmDicOrtho.h"
#include "ui/windows/FrmOrtho.h"
#include "ui/common/WindowChrome.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>

namespace {
// A main window whose spelling windows read the lists made here.
struct Main {
    // Members are built in declaration order, so f exists before w is bound to the window that
    // f.open() returns.
    FrmDisplayFixture f;
    FrmDisplay &w;
    // The tests read lists.reads to count how many times a spelling check read these lists.
    TestSupport::SpellingLists lists;
    int checks = 0;

    Main() : w(f.open())
    {
        lists.lists["DICOM"] = {"maison", "mation"};
        lists.lists["DICOP"] = {"porte"};
        lists.lists["DICOE"] = {"été"};
        // The reader is handed over before any search, so every check in these tests reads the
        // three lists above and adds to lists.reads.
        w.spellingLists = lists.reader();
        // With the box checked, StartSearch first opens the check window. Tests that want an
        // immediate search uncheck it.
        w.ChkOrtho->setChecked(true);
    }

    // Returns null once no FrmOrtho child is left, which is how the tests see that the check
    // window has closed.
    FrmOrtho *checkWindow() const { return w.findChild<FrmOrtho *>(); }
    void clickSuggestion(int row) const
    {
        auto *lst = checkWindow()->findChild<QListWidget *>("LstMot");
        // Clicks the centre of the item's rectangle on the list's viewport, as a user would. The
        // row must exist, or item() gives null.
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(lst->item(row)).center());
    }
};
} // namespace

class TstFrmOrthoMainWindow : public QObject {
    Q_OBJECT
private slots:
    void pickedSuggestionIsSearchedUnchecked();
    void noSuggestionSearchesTheWordAsTyped();
    void closingSearchesTheWordAsTyped();
    void checkOffSearchesAtOnce();
    void secondRequestWhileCheckingIsTheSame();
    void spellingButtonOpensTheDictionaryWithTheWord();
};

// "maizon" opens the check window, and picking a suggestion both corrects the input box and
// restarts the search with the corrected word.
void TstFrmOrthoMainWindow::pickedSuggestionIsSearchedUnchecked()
{
    Main m;
    m.f.type("maizon");
    QSignalSpy finished(&m.w, &FrmDisplay::searchFinished);
    m.w.StartSearch();
    QTRY_VERIFY(m.checkWindow() && m.checkWindow()->isVisible());
    // While the check window is open, the main window is disabled and no search has finished.
    QVERIFY(!m.w.isEnabled());
    QCOMPARE(finished.count(), 0);

    m.clickSuggestion(2);
    QCOMPARE(m.w.T1->text(), QStringLiteral("maison"));
    QVERIFY(m.w.isEnabled());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m.w.searchRun().parameters().typedText, QStringLiteral("maison"));
    // The restarted search was not checked again, and the next one will be.
    QCOMPARE(m.lists.reads, 1);
    QVERIFY(!m.checkWindow());
    // The flag is cleared after the restarted search, so the next StartSearch checks its word
    // again.
    QVERIFY(!AppGlobals::instance().spellingDone);
}

// "éporte" gets no suggestion from the lists, so a message is recorded and the word is searched as
// typed without the user doing anything.
void TstFrmOrthoMainWindow::noSuggestionSearchesTheWordAsTyped()
{
    Main m;
    m.w.T1->setText("éporte");
    QSignalSpy finished(&m.w, &FrmDisplay::searchFinished);
    m.w.StartSearch();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m.f.messages.size(), 1);
    QCOMPARE(m.f.messages.front().text, FrmOrtho::noSuggestionText("éporte"));
    QCOMPARE(m.w.searchRun().parameters().typedText, QStringLiteral("éporte"));
}

void TstFrmOrthoMainWindow::closingSearchesTheWordAsTyped()
{
    Main m;
    m.w.ChkOrtho->setChecked(false);
    m.f.type("porte");
    // A first search with checking off fills the lists, so that their clearing by the next search
    // can be seen.
    QVERIFY(m.f.searchAndWait());
    QVERIFY(m.w.Lst[1]->count() + m.w.Lst[2]->count() + m.w.Lst[3]->count() > 0);
    m.w.ChkOrtho->setChecked(true);

    m.f.type("maizon");
    QSignalSpy finished(&m.w, &FrmDisplay::searchFinished);
    m.w.StartSearch();
    // The lists of "porte" are gone while "maizon" is being checked.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(m.w.Lst[i]->count(), 0);
    QTRY_VERIFY(m.checkWindow() && m.checkWindow()->isVisible());
    // Closing the check window without a choice re-enables the main window and searches "maizon"
    // unchanged.
    QTest::mouseClick(m.checkWindow()->findChild<HoverPicture *>("ImgClose2"), Qt::LeftButton);
    QVERIFY(m.w.isEnabled());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m.w.searchRun().parameters().typedText, QStringLiteral("maizon"));
    QTRY_VERIFY(!m.checkWindow());

    // The next search checks its word again.
    m.w.StartSearch();
    QTRY_VERIFY(m.checkWindow() && m.checkWindow()->isVisible());
    // Two checked searches so far, one list read each.
    QCOMPARE(m.lists.reads, 2);
    // Escape closes it the same way.
    QTest::keyClick(m.checkWindow()->findChild<QListWidget *>("LstMot"), Qt::Key_Escape);
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(m.w.searchRun().parameters().typedText, QStringLiteral("maizon"));
}

// With checking off, the word goes straight to the search: no window opens and the lists are never
// read.
void TstFrmOrthoMainWindow::checkOffSearchesAtOnce()
{
    Main m;
    m.w.ChkOrtho->setChecked(false);
    m.f.type("maizon");
    QVERIFY(m.f.searchAndWait());
    QCOMPARE(m.w.searchRun().parameters().typedText, QStringLiteral("maizon"));
    QVERIFY(!m.checkWindow());
    QCOMPARE(m.lists.reads, 0);
}

void TstFrmOrthoMainWindow::secondRequestWhileCheckingIsTheSame()
{
    Main m;
    m.f.type("porte");
    QSignalSpy finished(&m.w, &FrmDisplay::searchFinished);
    m.w.StartSearch();
    // The second call comes while the first check is still running and must not open a second
    // window or a second search.
    m.w.StartSearch();
    QCOMPARE(m.w.findChildren<FrmOrtho *>().size(), 1);
    QTRY_COMPARE(finished.count(), 1);
    // Waits 100 ms to catch a late second searchFinished.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m.lists.reads, 1);
}

void TstFrmOrthoMainWindow::spellingButtonOpensTheDictionaryWithTheWord()
{
    Main m;
    m.f.type("maizon");
    QString seen;
    // The timer fires only once the click has opened the modal dictionary and its loop is running,
    // before mouseClick returns; it reads the dictionary's input box, then accepts.
    QTimer::singleShot(0, [&seen] {
        auto *dictionary = qobject_cast<FrmDicOrtho *>(QApplication::activeModalWidget());
        // If no dictionary is modal, seen stays empty and the comparison below fails.
        if (!dictionary)
            return;
        seen = dictionary->findChild<QLineEdit *>("T1")->text();
        dictionary->accept();
    });
    QTest::mouseClick(m.w.CmdOrtho, Qt::LeftButton);
    QCOMPARE(seen, QStringLiteral("maizon"));
    // After being accepted, the dictionary is no longer among the window's children.
    QVERIFY(!m.w.findChild<FrmDicOrtho *>());
}

QTEST_MAIN(TstFrmOrthoMainWindow)
#include "tst_frmortho_mainwindow.moc"
