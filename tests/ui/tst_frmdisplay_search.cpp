// The search driver as the main window runs it: the stage order, the busy
// display and its undoing, one chain at a time, the end of a search.
#include "FrmDisplayFixture.h"
#include "support/SpellingLists.h"
#include "ui/main/HelpIcon.h"
#include "ui/main/MainWindowLook.h"
#include "ui/common/WindowChrome.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

using namespace MainWindowLook;

namespace {
// Collects the first argument of each recorded stageRan emission, in emission order, so a whole
// stage sequence can be checked with one QCOMPARE against a list of stage names.
QStringList stagesOf(const QSignalSpy &spy)
{
    QStringList stages;
    for (const QList<QVariant> &arguments : spy)
        stages.append(arguments.at(0).toString());
    return stages;
}

// Returns the shown text of every row, top to bottom; an empty list widget gives an empty
// QStringList.
QStringList lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
} // namespace

class TestFrmDisplaySearch : public QObject {
    Q_OBJECT
private slots:
    // Seven rows cover every mix of the three search-type boxes except all unchecked. A skipped
    // type drops its stage rather than running it empty, and TimFinR always closes the chain: for
    // "rich, endings" the expected run is TimRExact, TimTerm, TimFinR, with no TimRApp.
    void stageOrderFollowsSearchTypes_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("approx");
        QTest::addColumn<bool>("endings");
        QTest::addColumn<QStringList>("stages");
        QTest::newRow("all") << true << true << true << QStringList {"TimRExact", "TimRApp", "TimTerm", "TimFinR"};
        QTest::newRow("rich, approx") << true << true << false << QStringList {"TimRExact", "TimRApp", "TimFinR"};
        QTest::newRow("rich, endings") << true << false << true << QStringList {"TimRExact", "TimTerm", "TimFinR"};
        QTest::newRow("rich") << true << false << false << QStringList {"TimRExact", "TimFinR"};
        QTest::newRow("approx, endings") << false << true << true << QStringList {"TimRApp", "TimTerm", "TimFinR"};
        QTest::newRow("approx") << false << true << false << QStringList {"TimRApp", "TimFinR"};
        QTest::newRow("endings") << false << false << true << QStringList {"TimTerm", "TimFinR"};
    }
    void stageOrderFollowsSearchTypes()
    {
        QFETCH(bool, rich);
        QFETCH(bool, approx);
        QFETCH(bool, endings);
        QFETCH(QStringList, stages);
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        w.Chk1->setChecked(rich);
        w.Chk2->setChecked(approx);
        w.Chk3->setChecked(endings);
        f.type(QStringLiteral("porte"));
        // The spy is attached after the boxes and the word are set, so it records only the stages
        // of the search started below.
        QSignalSpy ran(&w, &FrmDisplay::stageRan);
        QVERIFY(f.searchAndWait());
        QCOMPARE(stagesOf(ran), stages);
        // Only the searched types get a count line.
        QCOMPARE(w.LblCpt1->text().isEmpty(), !rich);
        QCOMPARE(w.LblCpt2->text().isEmpty(), !approx);
        QCOMPARE(w.LblCpt3->text().isEmpty(), !endings);
        // With the rich search off, the information label still gets a line of its own instead of
        // staying blank.
        if (!rich)
            QCOMPARE(w.LblI1->text(), QStringLiteral(" Pas de rime. "));
    }

    void resultsAndSummary()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        const QStringList rich = lines(w.Lst[1]);
        QCOMPARE(rich.size(), 4);
        // The expected row is the word, 18 spaces, the figure 1, 10 spaces and the tag field, so
        // any change to the column padding breaks this comparison.
        QCOMPARE(rich[0], QStringLiteral("morte") + QString(18, QLatin1Char(' ')) + QStringLiteral("1")
                              + QString(10, QLatin1Char(' ')) + QStringLiteral("ADJ;NOM"));
        // The typed word itself comes last, marked.
        QCOMPARE(rich[3], QStringLiteral("porte") + QString(18, QLatin1Char(' ')) + QStringLiteral("1")
                              + QString(10, QLatin1Char(' ')) + QStringLiteral("NOM;VER  (forme du mot cherché)"));
        QCOMPARE(w.LblCpt1->text(), QStringLiteral("4 rimes trouvées."));
        QCOMPARE(w.LblSyl1->text(), QStringLiteral("Syllabes"));
        QCOMPARE(w.LblI1->text(), QStringLiteral(" ort "));
        QVERIFY(w.LblI1->isVisibleTo(&w));
        // The duration line replaces the busy line.
        QVERIFY(!w.LblRech->isVisibleTo(&w));
        // The five parts of the duration line must all be shown once the search ends.
        for (QLabel *part : {w.LblD[0], w.LblH1, w.LblD[1], w.LblH2, w.LblD[2]})
            QVERIFY(part->isVisibleTo(&w));
        // A short test search gives 00 in the first field; both fields are also checked for two
        // characters, so the padding holds whatever the values are.
        QCOMPARE(w.LblH1->text(), QStringLiteral("00"));
        QCOMPARE(w.LblH1->text().size(), 2);
        QCOMPARE(w.LblH2->text().size(), 2);
        // Rich rhymes were found for "porte", so no advice window is expected here;
        // adviceWhenNoRichRhyme covers the other case.
        QCOMPARE(f.secondaryMessages, 0);
    }

    // While the stages run the options are greyed and disabled; the end of
    // the search gives everything back.
    void busyDisplayAndItsUndoing()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // Spacing the stages 50 ms apart keeps the search running after StartSearch returns, so
        // the busy display can be checked before any stage fires.
        w.StageDelayMs = 50;
        // Choosing "Nom" disables the conjugation box before the search; the end of the search
        // must still enable it again.
        w.CboType->setCurrentText(QStringLiteral("Nom"));
        QVERIFY(!w.ChkOpt1->isEnabled());
        f.type(QStringLiteral("porte"));
        w.StartSearch();

        // These checks run right after StartSearch, before the first stage timer fires.
        QVERIFY(w.searchRunning());
        QVERIFY(w.LblRech->isVisibleTo(&w));
        QVERIFY(!w.LblD[0]->isVisibleTo(&w));
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(textColour(w.LblA[i]), kInactiveInk);
        for (int n = 2; n <= 5; ++n)
            QVERIFY(!w.Opt1[n]->isEnabled());
        for (QLabel *line : w.LblB) {
            QVERIFY(line->isVisibleTo(&w));
            QCOMPARE(textColour(line), kInactiveInk);
        }
        for (HelpIcon *icon : w.ImgAide)
            QVERIFY(icon->highlighted() && !icon->isEnabled());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!w.Lst[i]->isEnabled());
            QCOMPARE(textColour(w.Lst[i]), kInactiveInk);
            // The result lists are emptied at the start of a search, not when its first stage
            // runs.
            QVERIFY(w.Lst[i]->count() == 0);
        }
        for (QCheckBox *box : {w.Chk1, w.Chk2, w.Chk3, w.ChkOpt1})
            QVERIFY(!box->isEnabled());
        QCOMPARE(textColour(w.T1), kInactiveInk);
        // The typing field is only greyed during the search: it stays enabled.
        QVERIFY(w.T1->isEnabled());
        QVERIFY(!w.CmdGo->isEnabled() && !w.CmdGo->armedLook());
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);

        // Up to 3000 ms is allowed for the whole chain of 50 ms stages to finish.
        QVERIFY(QTest::qWaitFor([&] { return !w.searchRunning(); }, 3000));
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(textColour(w.LblA[i]), kActiveInk);
        for (int n = 2; n <= 5; ++n)
            QVERIFY(w.Opt1[n]->isEnabled());
        for (HelpIcon *icon : w.ImgAide)
            QVERIFY(!icon->highlighted() && icon->isEnabled());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(w.Lst[i]->isEnabled());
            QCOMPARE(textColour(w.Lst[i]), kActiveInk);
        }
        for (QLabel *line : w.LblB)
            QCOMPARE(textColour(line), kActiveInk);
        QCOMPARE(textColour(w.T1), kActiveInk);
        QVERIFY(!w.LblRech->isVisibleTo(&w));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        // The conjugation box comes back even with "Nom" selected.
        QVERIFY(w.ChkOpt1->isEnabled());
        // The visible button waits for a change; Enter searches again at once.
        QVERIFY(!w.CmdGo->isEnabled() && !w.CmdGo->armedLook());
        // The hidden button stays enabled, which lets Enter start a new search at once.
        QVERIFY(w.CmdGoBis->isEnabled());
    }

    // Without pauses the busy display is skipped: the search information
    // lines still stand beside their sounds at the end.
    void resultsAtOnceShowTheSearchInformation()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // With this preference set to 1 the busy display is skipped, yet the LblB lines must still
        // end up visible and in active ink.
        AppGlobals::instance().preferences.resultsAtOnce = 1;
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        for (QLabel *line : w.LblB) {
            QVERIFY(line->isVisibleTo(&w));
            QCOMPARE(textColour(line), kActiveInk);
        }
        QVERIFY(w.LblI1->isVisibleTo(&w));
    }

    // Enter in an open option list only picks the item under the cursor.
    void enterInAnOptionListOnlyPicks()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // The window is shown and made active because the popups and key clicks below need a real
        // active window.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.type(QStringLiteral("porte"));
        QSignalSpy finished(&w, &FrmDisplay::searchFinished);
        for (QComboBox *box : {w.CboSyl, w.CboType, w.CboGenre}) {
            // The genre's default is its last item: start from the first.
            if (box->currentIndex() == box->count() - 1)
                box->setCurrentIndex(0);
            const int before = box->currentIndex();
            box->setFocus();
            box->showPopup();
            // Each wait bounds the popup opening, or closing after Return, to 2000 ms so a stuck
            // popup fails the test instead of hanging it.
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
            QCOMPARE(box->currentIndex(), before + 1);
            // Return inside the popup only moved the selection to the next item; it must not have
            // started a search.
            QVERIFY(!w.searchRunning());
        }
        // Enter with the list closed is the window's default action again.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(w.T1, Qt::Key_Return);
        QVERIFY(finished.wait(3000));
    }

    void unsearchedTypesStayGrey()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // Clicking toggles the endings box, so this search leaves that type out and its label must
        // stay in inactive ink.
        w.Chk3->click();
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        QCOMPARE(textColour(w.LblA[2]), kInactiveInk);
        QCOMPARE(textColour(w.LblA[0]), kActiveInk);
        for (int n = 2; n <= 5; ++n)
            QVERIFY(!w.Opt1[n]->isEnabled());
    }

    void enterSearchesAgainAfterASearch()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        QSignalSpy finished(&w, &FrmDisplay::searchFinished);
        QTest::keyClick(w.T1, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 3000));
        // After a search the visible button is disabled, so this click must not start one; the 20
        // ms wait gives a wrongly started search time to report before the count is checked.
        w.CmdGo->click(); // disabled: nothing
        QTest::qWait(20);
        QCOMPARE(finished.count(), 1);
        QTest::keyClick(w.T1, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 2; }, 3000));
    }

    // A new search while stages of the previous one are waiting: the old
    // chain stops, the lists hold the new search only.
    void newSearchCancelsWaitingStages()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        w.StageDelayMs = 30;
        f.type(QStringLiteral("porte"));
        QSignalSpy ran(&w, &FrmDisplay::stageRan);
        w.StartSearch();
        // Waiting for exactly one stage means the first chain has started while its later stages
        // are still pending.
        QVERIFY(QTest::qWaitFor([&] { return ran.count() == 1; }, 3000));
        f.type(QStringLiteral("fort"));
        w.StartSearch();
        QVERIFY(QTest::qWaitFor([&] { return !w.searchRunning(); }, 3000));
        // 150 ms is five times the stage delay, long enough for any stale timer of the cancelled
        // chain to fire and show up in the spy.
        QTest::qWait(150);
        // One TimRExact from the cancelled "porte" chain, then the full four stages of "fort"; any
        // further name would mean the old chain went on.
        QCOMPARE(stagesOf(ran), (QStringList {"TimRExact", "TimRExact", "TimRApp", "TimTerm", "TimFinR"}));
        QCOMPARE(w.searchRun().parameters().typedText, QStringLiteral("fort"));
        const QStringList rich = lines(w.Lst[1]);
        QVERIFY(!rich.isEmpty());
        for (const QString &line : rich)
            QVERIFY2(!line.startsWith(QStringLiteral("porte")), qPrintable(line));
        // The count line must match the number of rows actually shown, so leftover "porte" rows
        // would also break this comparison.
        QCOMPARE(w.LblCpt1->text(), QString::number(rich.size()) + QStringLiteral(" rimes trouvées."));
    }

    // A search started while the advice window of the previous one is open
    // (the spelling window's timer may fire then): the old chain goes no further.
    void searchStartedBehindAdviceWindow()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("xyzt"));
        QSignalSpy ran(&w, &FrmDisplay::stageRan);
        bool restarted = false;
        // "xyzt" has no rich rhyme, so the advice hook is called; it starts a "porte" search from
        // inside it once, and the restarted flag keeps the second search's advice from starting a
        // third.
        w.showSecondaryMessage = [&] {
            if (restarted)
                return;
            restarted = true;
            w.T1->setText(QStringLiteral("porte"));
            w.StartSearch();
        };
        w.StartSearch();
        QVERIFY(QTest::qWaitFor([&] { return ran.count() >= 4 && !w.searchRunning(); }, 3000));
        QTest::qWait(50);
        // Exactly these four names mean only one chain's stages were recorded, and the four
        // "porte" rows show that chain's results are the ones displayed.
        QCOMPARE(stagesOf(ran), (QStringList {"TimRExact", "TimRApp", "TimTerm", "TimFinR"}));
        QCOMPARE(lines(w.Lst[1]).size(), 4);
    }

    void adviceWhenNoRichRhyme()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("xyzt"));
        QVERIFY(f.searchAndWait());
        // One advice message for a word with no rich rhyme, and an empty syllable header because
        // there are no rows to head.
        QCOMPARE(f.secondaryMessages, 1);
        QCOMPARE(w.LblCpt1->text(), QStringLiteral("Aucune rime trouvée."));
        QVERIFY(w.LblSyl1->text().isEmpty());

        // With the advice preference at 0 the same search shows no further message, so the count
        // stays at 1.
        AppGlobals::instance().preferences.showSecondaryMessages = 0;
        QVERIFY(f.searchAndWait());
        QCOMPARE(f.secondaryMessages, 1);
    }

    // Without a spelling window the checked word goes straight to the search.
    void spellingDetourHandsOverTheWord()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        TestSupport::SpellingLists lists;
        // Only "porte" is listed, so the lower-cased typed word passes the spelling check.
        lists.lists["DICOP"] = {"porte"};
        w.spellingLists = lists.reader();
        w.ChkOrtho->setChecked(true);
        f.type(QStringLiteral("PoRte"));
        QSignalSpy finished(&w, &FrmDisplay::searchFinished);
        w.StartSearch();
        // The word handed to the check is lower-cased and is set synchronously by StartSearch,
        // before any timer fires.
        QCOMPARE(AppGlobals::instance().wordToCheck, QStringLiteral("porte"));
        // The word is valid: the spelling window restarts the search.
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 3000));
        QVERIFY(!AppGlobals::instance().spellingDone);
        // The search itself runs on the text as typed, capitals kept.
        QCOMPARE(w.searchRun().parameters().typedText, QStringLiteral("PoRte"));
    }

    void returnTimerRestartsTheSearch()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        // Marking the spelling as already done makes the return timer go straight to a search
        // instead of another check.
        AppGlobals::instance().spellingDone = true;
        w.ChkOrtho->setChecked(true);
        QSignalSpy finished(&w, &FrmDisplay::searchFinished);
        w.TimRetour.start(10);
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 3000));
        // The handler must stop the timer, or it would fire again and repeat the search.
        QVERIFY(!w.TimRetour.isActive());
        // Checked once: the next request is checked again.
        QVERIFY(!AppGlobals::instance().spellingDone);
        QCOMPARE(lines(w.Lst[1]).size(), 4);
    }

    void newSearchEmptiesTheDetails()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        // Selecting the row and then clicking its centre is what fills the word details, here for
        // "morte".
        w.Lst[1]->setCurrentRow(0);
        QTest::mouseClick(w.Lst[1]->viewport(), Qt::LeftButton, {},
                          w.Lst[1]->visualItemRect(w.Lst[1]->item(0)).center());
        QCOMPARE(w.LblMot->text(), QStringLiteral("morte"));
        // StartSearch empties the details, the detail buttons and the information label
        // synchronously; they are checked without waiting for any stage.
        w.StartSearch();
        QVERIFY(w.LblMot->text().isEmpty() && w.Lbl[11]->text().isEmpty());
        QVERIFY(!w.CmdCopier->isEnabled() && !w.CmdSyn->isEnabled());
        QVERIFY(w.LblI1->text().isEmpty() && !w.LblI1->isVisibleTo(&w));
    }
};

// QTEST_MAIN creates the QApplication needed by the widgets, popups and timers these tests use.
QTEST_MAIN(TestFrmDisplaySearch)
#include "tst_frmdisplay_search.moc"
