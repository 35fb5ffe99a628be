// The About window: the main window hidden while it is open and shown again
// when it closes, unless the contact window took over; the help pages.
#include "lexicon/AppGlobals.h"
#include "ui/DesktopRecorder.h"
#include "ui/windows/FrmMail.h"
#include "ui/windows/FrmPropos.h"
#include "ui/windows/HelpSite.h"
#include "ui/common/WindowChrome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns the first top-level FrmMail found, or null if none is open.
FrmMail *openContactWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *mail = qobject_cast<FrmMail *>(widget))
            return mail;
    }
    return nullptr;
}
} // namespace

class TestFrmPropos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void closeBringsMainWindowBack();
    void enterAtOnceCloses();
    void siteKeepsWindowOpen();
    void contactWindowTakesOver();
    void licenceNoteFitsItsLine();

private:
    QWidget *m_main = nullptr;
};

// Runs before each test: the previous main window is deleted and a fresh one is shown, so one
// test's hiding cannot leak into the next.
void TestFrmPropos::init()
{
    delete m_main;
    m_main = new QWidget;
    m_main->show();
    // Left over by an earlier contact window.
    AppGlobals::instance().messageAnswer = FrmMail::TakeOverMarker;
}

void TestFrmPropos::closeBringsMainWindowBack()
{
    // open() hides the main window and resets messageAnswer to 0 at once, before the About window
    // itself shows.
    QPointer<FrmPropos> window = FrmPropos::open(m_main);
    QCOMPARE(AppGlobals::instance().messageAnswer, 0);
    QVERIFY(!m_main->isVisible());
    QCOMPARE(window->LblVersion->text(), QStringLiteral("Version du programme 2.52"));
    QCOMPARE(window->LblLogo->text(), QStringLiteral("Versalune"));
    // The About window becomes visible only later, through the event loop, hence QTRY.
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!m_main->isVisible());
    window->CmdFerme->click();
    // The QPointer turns null once the window is deleted, which shows that closing destroys it.
    QTRY_VERIFY(!window);
    QVERIFY(m_main->isVisible());
}

void TestFrmPropos::enterAtOnceCloses()
{
    QPointer<FrmPropos> window = FrmPropos::open(m_main);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The Close button holds focus on opening, so a bare Return closes the window.
    QCOMPARE(QApplication::focusWidget(), window->CmdFerme);
    QTest::keyClick(window->CmdFerme, Qt::Key_Return);
    QTRY_VERIFY(!window);
    QVERIFY(m_main->isVisible());
    // Escape closes it as well, from any of its buttons.
    window = FrmPropos::open(m_main);
    QTRY_VERIFY(window && window->isVisible());
    QTest::keyClick(window->CmdSite, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QVERIFY(m_main->isVisible());
}

void TestFrmPropos::siteKeepsWindowOpen()
{
    // A temporary application folder with an empty help page at pagePath(), so the site button
    // finds a file to open.
    QTemporaryDir dir;
    const QString appDir = dir.path() + QLatin1Char('/');
    QVERIFY(QDir(appDir).mkpath(QStringLiteral("help")));
    QFile page(HelpSite::pagePath(appDir));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    const QString savedAppDir = AppGlobals::instance().appDir;
    AppGlobals::instance().appDir = appDir;

    // desktop.opened holds what the window asked to open, checked below.
    DesktopRecorder desktop;
    // Built on the stack rather than through open(), so the window is destroyed at the end of the
    // test.
    FrmPropos window(m_main);
    QTRY_VERIFY(window.isVisible());
    window.CmdSite->click();
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(desktop.opened.first().fileName(), QStringLiteral("index.html"));
    QVERIFY(window.siteResult());
    QVERIFY(window.isVisible());
    // Clicking the site button leaves no child named "Foc" in the window.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Foc")));
    AppGlobals::instance().appDir = savedAppDir;
}

void TestFrmPropos::contactWindowTakesOver()
{
    QPointer<FrmPropos> window = FrmPropos::open(m_main);
    QTRY_VERIFY(window->isVisible());
    // The mail button deletes the About window and sets the take-over marker, so the main window
    // stays hidden.
    window->CmdMail->click();
    QTRY_VERIFY(!window);
    QCOMPARE(AppGlobals::instance().messageAnswer, FrmMail::TakeOverMarker);
    // Neither the About window nor the main window while the contact window loads.
    QVERIFY(!m_main->isVisible());
    QPointer<FrmMail> mail = openContactWindow();
    QVERIFY(mail);
    // The contact window exists at once but shows only later; the main window stays hidden
    // throughout.
    QVERIFY(!mail->isVisible());
    QTRY_VERIFY(mail->isVisible());
    QVERIFY(!m_main->isVisible());
    mail->CmdAnnule->click();
    QTRY_VERIFY(!mail);
    // Cancelling the contact window brings the main window back.
    QVERIFY(m_main->isVisible());
}

void TestFrmPropos::licenceNoteFitsItsLine()
{
    QPointer<FrmPropos> window = FrmPropos::open(m_main);
    QTRY_VERIFY(window->isVisible());
    const auto *note = window->findChild<QLabel *>(QStringLiteral("LblLicence"));
    QVERIFY(note);
    QVERIFY(note->text().contains(QStringLiteral("GPL 3 ou ultérieure")));
    // One whole line, clear of the title frame and of the button panel.
    QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());
    QVERIFY(note->fontMetrics().height() <= note->height());
    // The label's bottom lies above the top of the panel holding CmdFerme.
    QVERIFY(note->geometry().bottom() < window->CmdFerme->parentWidget()->geometry().top());
    window->close();
}

QTEST_MAIN(TestFrmPropos)
#include "tst_frmpropos.moc"
