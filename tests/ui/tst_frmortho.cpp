// The automatic check before a search: its verdicts, the suggestion window
// and what it hands back to the main window.
#include "lexicon/AppGlobals.h"
#include "support/SpellingLists.h"
#include "ui/windows/FrmOrtho.h"
#include "ui/common/WindowChrome.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Stands for the main window: an input box that receives the chosen word.
struct MainWindow {
    // Shown so the tests can check that the suggestion window disables it and re-enables it. T1
    // receives the picked word, as the real input box would.
    QWidget window;
    QLineEdit *T1 = new QLineEdit(&window);
    MainWindow()
    {
        window.resize(600, 400);
        window.show();
    }
};

// The window with its signals watched and its message boxes answered.
struct Check {
    // Becomes null once FrmOrtho deletes itself, which is how the tests detect that it finished.
    QPointer<FrmOrtho> frm;
    QStringList messages;
    QStringList chosen;
    int restarts = 0;
    bool shownAtRestart = false;

    // The word and the spellingDone flag are global state read by FrmOrtho, so they are set before
    // it is built. spellingDone is reset so each test can see the window set it.
    Check(MainWindow &main, TestSupport::SpellingLists &data, const QString &word)
    {
        AppGlobals::instance().wordToCheck = word;
        AppGlobals::instance().spellingDone = false;
        frm = new FrmOrtho(&main.window, data.reader());
        // Always answers 1. noSuggestionToldThenSearch checks that this answer ends up in
        // messageAnswer.
        frm->showMessage = [this](const QString &text) {
            messages.append(text);
            return 1;
        };
        QObject::connect(frm, &FrmOrtho::suggestionChosen, main.T1, &QLineEdit::setText);
        QObject::connect(frm, &FrmOrtho::suggestionChosen, [this](const QString &w) { chosen.append(w); });
        // Counts restart requests and records whether the window was still visible when one was
        // made.
        QObject::connect(frm, &FrmOrtho::searchRestartRequested, [this] {
            ++restarts;
            shownAtRestart = frm->isVisible();
        });
    }

    // Widgets are found by object name; a renamed widget makes findChild return nullptr and crash
    // the test.
    QString solution() const { return frm->findChild<QLabel *>("LblSolution")->text(); }
    QListWidget *list() const { return frm->findChild<QListWidget *>("LstMot"); }
    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.append(list()->item(i)->text());
        return texts;
    }
    void click(int row) const
    {
        QListWidget *lst = list();
        // Clicks the centre of the row's rectangle in viewport coordinates, since item views take
        // mouse input on their viewport.
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(lst->item(row)).center());
    }
};
} // namespace

class TstFrmOrtho : public QObject {
    Q_OBJECT
private slots:
    void init();
    void checkWaitsForItsTimer();
    void validWordSearchesAtOnce();
    void suggestionPickedRestartsTheSearch();
    void headerLinesDoNothing();
    void oneLetterOffFollowsThePreference();
    void noSuggestionToldThenSearch();
    void accentedInitialIsValid();
    void closeSearchesTheWordAsTyped();
    void keysPickAndClose();
    void unreadableListDoesNotStopTheSearch();

private:
    TestSupport::SpellingLists data;
};

// Runs before each test with fresh lists, keyed by a name that ends in the word's upper-case
// initial. The plus-or-minus-one preference is restored because oneLetterOffFollowsThePreference
// turns it off.
void TstFrmOrtho::init()
{
    data = {};
    data.lists["DICOC"] = {"chenal", "cheval", "chevale", "chevaux"};
    data.lists["DICOM"] = {"maison", "maisons", "mation", "misons", "miston"};
    data.lists["DICOO"] = {"orthographe", "orthographie"};
    data.lists["DICOE"] = {"ecole", "école", "été"};
    data.lists["DICOX"] = {"xylophone"};
    AppGlobals::instance().preferences.spellPlusMinusOne = 1;
}

// The check is deferred: right after construction the label shows the waiting text, the window is
// hidden and no list has been read. Then exactly one read happens.
void TstFrmOrtho::checkWaitsForItsTimer()
{
    MainWindow main;
    Check check(main, data, "maizon");
    QCOMPARE(check.solution(), QStringLiteral("Recherche en cours..."));
    QVERIFY(!check.frm->isVisible());
    QCOMPARE(data.reads, 0);
    QTRY_COMPARE(data.reads, 1);
}

// A valid word never shows the window. It requests one restart, shows no message, sets
// spellingDone and leaves the main window enabled.
void TstFrmOrtho::validWordSearchesAtOnce()
{
    MainWindow main;
    Check check(main, data, "cheval");
    QTRY_VERIFY(check.frm.isNull());
    QCOMPARE(check.restarts, 1);
    QVERIFY(!check.shownAtRestart);
    QVERIFY(check.messages.isEmpty());
    QVERIFY(AppGlobals::instance().spellingDone);
    QVERIFY(main.window.isEnabled());
}

void TstFrmOrtho::suggestionPickedRestartsTheSearch()
{
    MainWindow main;
    main.T1->setText("Maizon");
    Check check(main, data, "maizon");
    QTRY_VERIFY(check.frm->isVisible());
    QCOMPARE(check.solution(), QStringLiteral("L'orthographe du mot ''maizon'' est incorrecte."));
    // Two header lines, a count and 36 dashes, come before the suggestions. misons and miston are
    // not offered.
    QCOMPARE(check.items(), (QStringList {"2 suggestions de mot:", QString(36, '-'), "maison", "mation"}));
    QVERIFY(!main.window.isEnabled());
    QVERIFY(check.frm->isEnabled());
    QVERIFY(check.list()->isEnabled());
    QCOMPARE(check.restarts, 0);
    QVERIFY(!AppGlobals::instance().spellingDone);

    // Row 2 is the first suggestion after the two header lines. Picking it fills T1, restarts the
    // search and re-enables the main window before the window deletes itself.
    check.click(2);
    QCOMPARE(check.chosen, QStringList {"maison"});
    QCOMPARE(main.T1->text(), QStringLiteral("maison"));
    QCOMPARE(check.restarts, 1);
    QVERIFY(AppGlobals::instance().spellingDone);
    QVERIFY(main.window.isEnabled());
    QTRY_VERIFY(check.frm.isNull());
}

void TstFrmOrtho::headerLinesDoNothing()
{
    MainWindow main;
    Check check(main, data, "maizon");
    QTRY_VERIFY(check.frm->isVisible());
    check.click(0);
    check.click(1);
    // Gives any queued reaction to the header clicks time to run before checking that nothing
    // happened.
    QTest::qWait(20);
    QVERIFY(check.frm);
    QVERIFY(check.frm->isVisible());
    QVERIFY(check.chosen.isEmpty());
    QCOMPARE(check.restarts, 0);
    QVERIFY(!main.window.isEnabled());
}

void TstFrmOrtho::oneLetterOffFollowsThePreference()
{
    MainWindow main;
    Check wide(main, data, "orthografe");
    QTRY_VERIFY(wide.frm->isVisible());
    QCOMPARE(wide.items(), (QStringList {"1 suggestion de mot:", QString(36, '-'), "orthographe"}));
    // Waits for the first window's deletion before a second check reuses the same main window.
    wide.frm->close();
    QTRY_VERIFY(wide.frm.isNull());

    AppGlobals::instance().preferences.spellPlusMinusOne = 0;
    Check narrow(main, data, "orthografe");
    QTRY_VERIFY(narrow.frm.isNull());
    QCOMPARE(narrow.messages, QStringList {FrmOrtho::noSuggestionText("orthografe")});
    QCOMPARE(narrow.restarts, 1);
}

// With no suggestion, the message is shown and the search restarts without the window ever
// becoming visible.
void TstFrmOrtho::noSuggestionToldThenSearch()
{
    MainWindow main;
    Check check(main, data, "xxxx");
    QTRY_VERIFY(check.frm.isNull());
    QCOMPARE(check.messages,
             QStringList {"L'orthographe du mot ''xxxx'' n'est pas valide,      \r\n"
                          "et le correcteur n'a pas trouvé de suggestion\r\nd'orthographe."});
    QCOMPARE(AppGlobals::instance().messageAnswer, 1);
    QCOMPARE(check.restarts, 1);
    QVERIFY(!check.shownAtRestart);
    QVERIFY(AppGlobals::instance().spellingDone);
}

void TstFrmOrtho::accentedInitialIsValid()
{
    // The lists file 'été' under "e": the word is valid and the search runs.
    MainWindow main;
    Check check(main, data, "été");
    QTRY_VERIFY(check.frm.isNull());
    QVERIFY(check.messages.isEmpty());
    QCOMPARE(check.restarts, 1);
    // Only the list for the initial letter is read.
    QCOMPARE(data.reads, 1);
}

void TstFrmOrtho::closeSearchesTheWordAsTyped()
{
    MainWindow main;
    main.T1->setText("maizon");
    Check check(main, data, "maizon");
    QTRY_VERIFY(check.frm->isVisible());
    // Clicking this picture restarts the search with T1 left unchanged and no suggestion chosen.
    auto *close = check.frm->findChild<HoverPicture *>("ImgClose2");
    QCOMPARE(close->toolTip(), QStringLiteral("Fermer et rechercher le mot tel quel"));
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(check.restarts, 1);
    QVERIFY(check.chosen.isEmpty());
    QCOMPARE(main.T1->text(), QStringLiteral("maizon"));
    QVERIFY(AppGlobals::instance().spellingDone);
    QVERIFY(main.window.isEnabled());
    QTRY_VERIFY(check.frm.isNull());
}

void TstFrmOrtho::keysPickAndClose()
{
    {
        // Down then Enter: the second suggestion; the header lines are skipped.
        MainWindow main;
        Check check(main, data, "maizon");
        QTRY_VERIFY(check.frm->isVisible());
        QListWidget *list = check.list();
        QVERIFY(list->hasFocus() || list->focusPolicy() != Qt::NoFocus);
        // The current row starts on the first suggestion, and Up does not move into the header
        // lines.
        QCOMPARE(list->currentRow(), FrmOrtho::HeaderLineCount);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), FrmOrtho::HeaderLineCount);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(check.chosen, QStringList {"mation"});
        QCOMPARE(check.restarts, 1);
        QTRY_VERIFY(check.frm.isNull());
    }
    // Both paths must restart the search on the typed word without choosing a suggestion.
    for (const QString &button : {QStringLiteral("escape"), QStringLiteral("CmdTelQuel")}) {
        // Escape and "Rechercher quand même" search the word as typed.
        MainWindow main;
        Check check(main, data, "maizon");
        QTRY_VERIFY(check.frm->isVisible());
        if (button == QStringLiteral("escape"))
            QTest::keyClick(check.list(), Qt::Key_Escape);
        else
            check.frm->findChild<QPushButton *>(button)->click();
        QVERIFY(check.chosen.isEmpty());
        QCOMPARE(check.restarts, 1);
        QVERIFY(AppGlobals::instance().spellingDone);
        QTRY_VERIFY(check.frm.isNull());
    }
}

void TstFrmOrtho::unreadableListDoesNotStopTheSearch()
{
    MainWindow main;
    // No list exists for Z, so one message naming that letter is shown, and the search still
    // restarts with the main window enabled.
    Check check(main, data, "zut");
    QTRY_VERIFY(check.frm.isNull());
    QCOMPARE(check.messages.size(), 1);
    QVERIFY(check.messages.front().contains("''Z''"));
    QCOMPARE(check.restarts, 1);
    QVERIFY(main.window.isEnabled());
}

QTEST_MAIN(TstFrmOrtho)
#include "tst_frmortho.moc"
