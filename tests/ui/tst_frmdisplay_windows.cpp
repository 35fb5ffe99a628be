// The main window's buttons that open the options, tips, About and contact
// windows and the help pages, and the tips at the very first start.
#include "ui/DesktopRecorder.h"
#include "ui/FrmDisplayFixture.h"
#include "ui/windows/FirstStart.h"
#include "ui/windows/FrmConseils.h"
#include "ui/windows/FrmMail.h"
#include "ui/windows/FrmOption.h"
#include "ui/windows/FrmPropos.h"
#include "ui/windows/HelpSite.h"
#include "ui/common/WindowChrome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTimer>

namespace {
// Returns the first top-level widget whose class is Window or derives from it, or null when none
// is open. Callers check the result before using it, because a button that failed to open its
// window leaves nothing to find.
template <typename Window>
Window *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}
} // namespace

// Each slot builds its own FrmDisplayFixture, so every test starts from a freshly opened main
// window and its own files.
class TestFrmDisplayWindows : public QObject {
    Q_OBJECT
private slots:
    void optionsKeepSpellingBoxesInStep();
    void tipsDisableMainWindow();
    void aboutAndContactHideMainWindow();
    void siteOpensHelpPage();
    void tipsAtVeryFirstStartOnly();
};

void TestFrmDisplayWindows::optionsKeepSpellingBoxesInStep()
{
    FrmDisplayFixture f;
    FrmDisplay &w = f.open();
    QVERIFY(!w.ChkOrtho->isChecked());
    w.CmdOptions->click();
    // Opening the options disables the main window rather than hiding it; it is enabled again only
    // after the options window is gone.
    QVERIFY(!w.isEnabled());
    // QPointer turns null when the options window is deleted, which is how the later
    // QTRY_VERIFY(!options) sees that Fermer destroyed it and did not just hide it.
    QPointer<FrmOption> options = topLevel<FrmOption>();
    QVERIFY(options);
    QTRY_VERIFY(options->isVisible());
    options->ChkOrtho->click();
    QVERIFY(w.ChkOrtho->isChecked());
    // One click in the options window both ticks the main window's box and sets the shared
    // preference to 1.
    QCOMPARE(AppGlobals::instance().preferences.spellCheckOn, 1);
    options->CmdFermer->click();
    QTRY_VERIFY(!options);
    QVERIFY(w.isEnabled());

    // Unchecked in the main window: the options window opens with it off.
    w.ChkOrtho->click();
    QCOMPARE(AppGlobals::instance().preferences.spellCheckOn, 0);
    w.CmdOptions->click();
    options = topLevel<FrmOption>();
    QTRY_VERIFY(options->isVisible());
    QVERIFY(!options->ChkOrtho->isChecked());
    // With spelling off, the dependent box ChkPM opens disabled.
    QVERIFY(!options->ChkPM->isEnabled());
    options->close();
}

void TestFrmDisplayWindows::tipsDisableMainWindow()
{
    FrmDisplayFixture f;
    FrmDisplay &w = f.open();
    w.CmdConseils->click();
    QVERIFY(!w.isEnabled());
    QPointer<FrmConseils> tips = topLevel<FrmConseils>();
    QVERIFY(tips);
    QTRY_VERIFY(tips->isVisible());
    tips->close();
    QTRY_VERIFY(!tips);
    QVERIFY(w.isEnabled());
}

void TestFrmDisplayWindows::aboutAndContactHideMainWindow()
{
    FrmDisplayFixture f;
    FrmDisplay &w = f.open();
    QVERIFY(w.isVisible());
    w.CmdAp->click();
    // Unlike the options and tips, About hides the main window instead of disabling it.
    QVERIFY(!w.isVisible());
    QPointer<FrmPropos> about = topLevel<FrmPropos>();
    QTRY_VERIFY(about && about->isVisible());
    about->CmdFerme->click();
    QTRY_VERIFY(!about);
    QVERIFY(w.isVisible());

    // Again, on to the contact window: the main window comes back only with it.
    w.CmdAp->click();
    about = topLevel<FrmPropos>();
    QTRY_VERIFY(about && about->isVisible());
    // Going on from About to the contact window destroys About, yet the main window stays hidden
    // until the contact window is cancelled.
    about->CmdMail->click();
    QTRY_VERIFY(!about);
    QVERIFY(!w.isVisible());
    QPointer<FrmMail> mail = topLevel<FrmMail>();
    QTRY_VERIFY(mail && mail->isVisible());
    mail->CmdAnnule->click();
    QTRY_VERIFY(!mail);
    QVERIFY(w.isVisible());
}

void TestFrmDisplayWindows::siteOpensHelpPage()
{
    FrmDisplayFixture f;
    // The help page has to exist on disk before the click. An empty file is enough, since only the
    // URL handed to the desktop is checked.
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("help")));
    QFile page(HelpSite::pagePath(AppGlobals::instance().appDir));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    FrmDisplay &w = f.open();
    DesktopRecorder desktop;
    w.CmdMAJ->click();
    QCOMPARE(desktop.opened.size(), 1);
    QVERIFY(desktop.opened.first().isLocalFile());
    QCOMPARE(desktop.opened.first().fileName(), QStringLiteral("index.html"));
}

void TestFrmDisplayWindows::tipsAtVeryFirstStartOnly()
{
    FrmDisplayFixture f;
    // The shipped options file is there, but the program never started here.
    f.writeOptions({QStringLiteral("Theme:1")});
    // Without the first-start marker, this run counts as the very first start.
    QVERIFY(QFile::remove(FirstStart::markerPath(AppGlobals::instance().appDir)));

    // The tips window is modal, so it would block open(). The timer fires every 20 ms inside the
    // modal loop, counts each visible modal tips window and closes it, and open() can then return.
    int modalTips = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&modalTips] {
        if (auto *tips = qobject_cast<FrmConseils *>(QApplication::activeModalWidget())) {
            if (tips->isVisible()) {
                ++modalTips;
                tips->close();
            }
        }
    });
    closer.start();
    FrmDisplay &w = f.open();
    QCOMPARE(modalTips, 1);
    QVERIFY(w.isVisible());
    QVERIFY(w.isEnabled());

    // A second window on the same directory must show no tips. The wait of ShowDelayMs plus 100 ms
    // gives a delayed tips window time to appear, and the count must stay at 1.
    f.window.reset();
    f.open();
    QTest::qWait(FrmConseils::ShowDelayMs + 100);
    QCOMPARE(modalTips, 1);
}

QTEST_MAIN(TestFrmDisplayWindows)
#include "tst_frmdisplay_windows.moc"
