// The contact window: what it shows at load, the completeness check with its
// markers and focus, the link handed to the desktop and the close after it.
#include "lexicon/AppGlobals.h"
#include "ui/DesktopRecorder.h"
#include "ui/windows/FrmMail.h"
#include "ui/windows/MailForm.h"
#include "ui/windows/MailLink.h"
#include "ui/common/WindowChrome.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

namespace {
// Collects the four ImgF markers' visibility in order: name, first name, subject, message, as the
// completeness rows show. It uses isHidden rather than isVisible, so the result reflects only
// explicit show and hide calls, even while the window itself is still hidden.
QList<bool> markersShown(const FrmMail &window)
{
    QList<bool> shown;
    for (const QLabel *marker : window.ImgF)
        shown.append(!marker->isHidden());
    return shown;
}
} // namespace

// Each private slot runs as one Qt Test case. completeness_data supplies the rows that
// completeness runs once each.
class TestFrmMail : public QObject {
    Q_OBJECT
private slots:
    void loadsHiddenWithSubject();
    void typingArmsSendButton();
    void completeness_data();
    void completeness();
    void typingClearsMarker();
    void sendsAndClosesThreeSecondsLater();
    void refusedLinkKeepsTheFormAndSaysSo();
    void faqOpensHelpPage();
    void escapeCloses();
};

void TestFrmMail::loadsHiddenWithSubject()
{
    QWidget main;
    // Cleared first so the comparison below proves that constructing the window itself writes
    // TakeOverMarker into the shared answer.
    AppGlobals::instance().messageAnswer = 0;
    FrmMail window(&main);
    QCOMPARE(AppGlobals::instance().messageAnswer, FrmMail::TakeOverMarker);
    // The subject is filled in at construction, and the publisher address field is read-only, so
    // only name, first name, subject and message are left to the user.
    QCOMPARE(window.TxtObj->text(), QStringLiteral("Versalune version 2.52"));
    QCOMPARE(window.Text1->text(), QString::fromLatin1(PublisherAddress));
    QVERIFY(window.Text1->isReadOnly());
    QCOMPARE(markersShown(window), QList<bool>(4, false));
    // The subject filled in at load does not make the form worth sending.
    QVERIFY(!window.CmdMail->isEnabled());
    QCOMPARE(window.CmdMail->toolTip(), QStringLiteral("Envoyer un email"));

    // Placed from the screen's corner; sized from the message box and the buttons.
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    // Offsets are twip values divided by 15 with integer division: 330/15 = 22 and 495/15 = 33
    // pixels. They are taken relative to the primary screen's top-left, so a screen with a
    // non-zero origin still matches.
    QCOMPARE(window.pos() - corner, QPoint(330 / 15, 495 / 15));
    // The right margin is 240/15 = 16 pixels past TxtRem's right edge, and the bottom margin below
    // is 180/15 = 12 pixels past CmdAnnule.
    QCOMPARE(window.width(), window.TxtRem->x() + window.TxtRem->width() + 240 / 15);
    QCOMPARE(window.height(), window.CmdAnnule->y() + window.CmdAnnule->height() + 180 / 15);

    // Halfway through the show delay the window must still be hidden; QTRY_VERIFY then polls until
    // the deferred show happens, so ShowDelayMs has to stay under its default timeout.
    QTest::qWait(FrmMail::ShowDelayMs / 2);
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(window.isVisible());
}

// Each block builds a fresh window so that only one field is typed into. Changing the subject
// alone leaves sending disabled, while any of name, first name or message enables it.
void TestFrmMail::typingArmsSendButton()
{
    QWidget main;
    {
        FrmMail window(&main);
        window.TxtObj->setText(QStringLiteral("Autre objet"));
        QVERIFY(!window.CmdMail->isEnabled());
        window.TxtNom->setText(QStringLiteral("D"));
        QVERIFY(window.CmdMail->isEnabled());
    }
    {
        FrmMail window(&main);
        window.TxtPre->setText(QStringLiteral("J"));
        QVERIFY(window.CmdMail->isEnabled());
    }
    {
        FrmMail window(&main);
        window.TxtRem->setPlainText(QStringLiteral("Bonjour"));
        QVERIFY(window.CmdMail->isEnabled());
    }
}

// Each row gives the four texts, the expected marker visibility per field and the object name of
// the widget that should end up with the focus.
void TestFrmMail::completeness_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("markers");
    QTest::addColumn<QString>("focus");

    // Focus goes to the last empty field in name, first name, subject, message order. All empty
    // gives TxtRem; with name and first name empty it is TxtPre.
    QTest::newRow("all empty: the last one keeps the focus")
        << QString() << QString() << QString() << QString() << QList<bool> {true, true, true, true}
        << QStringLiteral("TxtRem");
    QTest::newRow("only the subject empty")
        << QStringLiteral("Dupont") << QStringLiteral("Jean") << QString() << QStringLiteral("Bonjour")
        << QList<bool> {false, false, true, false} << QStringLiteral("TxtObj");
    QTest::newRow("name and first name empty")
        << QString() << QString() << QStringLiteral("s") << QStringLiteral("m")
        << QList<bool> {true, true, false, false} << QStringLiteral("TxtPre");
}

void TestFrmMail::completeness()
{
    QFETCH(QString, name);
    QFETCH(QString, firstName);
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QList<bool>, markers);
    QFETCH(QString, focus);

    // desktop.opened collects every link the window tries to open, so an empty list proves that an
    // incomplete form launches nothing.
    DesktopRecorder desktop;
    QWidget main;
    FrmMail window(&main);
    // Maps the row's focus name to its widget. An unknown name yields nullptr, which then fails
    // the focus comparison.
    const QMap<QString, QWidget *> fields {{QStringLiteral("TxtNom"), window.TxtNom},
                                           {QStringLiteral("TxtPre"), window.TxtPre},
                                           {QStringLiteral("TxtObj"), window.TxtObj},
                                           {QStringLiteral("TxtRem"), window.TxtRem}};
    QStringList messages;
    // Replacing showMessage with a recorder keeps any dialog from blocking the test and lets it
    // count the messages: exactly one is expected below.
    window.showMessage = [&messages](const QString &text) { messages.append(text); };
    window.TxtNom->setText(name);
    window.TxtPre->setText(firstName);
    window.TxtObj->setText(subject);
    window.TxtRem->setPlainText(message);

    // send() is called directly because CmdMail is disabled in some rows, and clicking a disabled
    // button does nothing.
    window.send();
    QCOMPARE(markersShown(window), markers);
    QCOMPARE(window.focusWidget(), fields.value(focus));
    QCOMPARE(messages, QStringList {QStringLiteral("Le formulaire est incomplet.      ")});
    QVERIFY(desktop.opened.isEmpty());
    QVERIFY(!window.closing());
    // The form keeps everything typed.
    QCOMPARE(window.TxtNom->text(), name);
    QCOMPARE(window.TxtRem->toPlainText(), message);

    // A second attempt starts from hidden markers.
    window.TxtNom->setText(QStringLiteral("N"));
    window.TxtPre->setText(QStringLiteral("P"));
    window.TxtObj->setText(QStringLiteral("O"));
    // Only the message is empty now, so only the fourth marker shows, whatever the first send left
    // visible.
    window.TxtRem->setPlainText(QString());
    window.send();
    QCOMPARE(markersShown(window), (QList<bool> {false, false, false, true}));
}

// Clearing the prefilled subject makes all four fields empty, so one send shows every marker.
// Typing into a field then hides its own marker at once, without another send, and leaves the
// others shown.
void TestFrmMail::typingClearsMarker()
{
    QWidget main;
    FrmMail window(&main);
    window.showMessage = [](const QString &) {};
    window.TxtObj->clear();
    window.send();
    QCOMPARE(markersShown(window), QList<bool>(4, true));
    window.TxtObj->setText(QStringLiteral("x"));
    window.TxtRem->setPlainText(QStringLiteral("x"));
    QCOMPARE(markersShown(window), (QList<bool> {true, true, false, false}));
}

void TestFrmMail::sendsAndClosesThreeSecondsLater()
{
    DesktopRecorder desktop;
    QWidget main;
    // open() returns a QPointer. The window deletes itself after closing, which turns the pointer
    // null; the end of the test relies on that.
    QPointer<FrmMail> window = FrmMail::open(&main);
    QTRY_VERIFY(window->isVisible());
    bool asked = false;
    window->showMessage = [&asked](const QString &) { asked = true; };
    // Blanks count as filled in.
    window->TxtNom->setText(QStringLiteral(" "));
    window->TxtPre->setText(QStringLiteral("Zoé"));
    window->TxtRem->setPlainText(QStringLiteral("Bonjour, à bientôt !"));
    window->CmdMail->click();
    QVERIFY(!asked);
    QCOMPARE(desktop.opened.size(), 1);
    // The expected link is fully percent-encoded. Its subject is the prefilled TxtObj text, and
    // the single-space name is kept rather than trimmed.
    QCOMPARE(desktop.opened.first().toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:?to=") + QString::fromLatin1(PublisherAddress)
                 + QStringLiteral("&Subject=Versalune%20version%202.52"
                                  "&Body=Nom%3A%20%20%0D%0APr%C3%A9nom%3A%20Zo%C3%A9%0D%0A%0D%0ABonjour%2C%20%C3%A0%20bient%C3%B4t%20%21"));
    QVERIFY(window->closing());
    // Half a second before CloseDelayMs the window must still exist, and the main window must
    // still be hidden.
    QTest::qWait(FrmMail::CloseDelayMs - 500);
    QVERIFY(window);
    QVERIFY(!main.isVisible());
    // Allows up to one more full delay for the deletion. After it, the main window is visible
    // again.
    QTRY_VERIFY_WITH_TIMEOUT(!window, FrmMail::CloseDelayMs);
    QVERIFY(main.isVisible());
}

void TestFrmMail::refusedLinkKeepsTheFormAndSaysSo()
{
    // Passing false makes the desktop refuse the link. The attempt is still recorded in opened,
    // but nothing lands in offered, and the form stays open with its text.
    DesktopRecorder desktop(false);
    QWidget main;
    FrmMail window(&main);
    QStringList messages;
    window.showMessage = [&messages](const QString &text) { messages.append(text); };
    window.TxtNom->setText(QStringLiteral("N"));
    window.TxtPre->setText(QStringLiteral("P"));
    window.TxtRem->setPlainText(QStringLiteral("Mon cœur"));
    window.send();
    QCOMPARE(desktop.opened.size(), 1);
    QVERIFY(desktop.offered.isEmpty());
    QCOMPARE(messages, QStringList {MailForm::noMailProgramMessage()});
    QVERIFY(!window.closing());
    QCOMPARE(window.TxtRem->toPlainText(), QStringLiteral("Mon cœur"));
    QCOMPARE(window.TxtNom->text(), QStringLiteral("N"));
}

void TestFrmMail::faqOpensHelpPage()
{
    DesktopRecorder desktop;
    QWidget main;
    FrmMail window(&main);
    // No help page beside the test program: nothing is handed over, nothing shown.
    window.CmdFAQ->click();
    // findChild searches recursively, so no widget named Foc exists anywhere under the window.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Foc")));
    QVERIFY(desktop.opened.isEmpty());
    QVERIFY(desktop.offered.isEmpty());
    QVERIFY(!window.closing());
}

void TestFrmMail::escapeCloses()
{
    QWidget main;
    FrmMail window(&main);
    window.show();
    // The window has to be active before the focus is set on TxtNom, so that Escape typed inside a
    // line edit is shown to close the whole window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.TxtNom->setFocus();
    QTest::keyClick(window.TxtNom, Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestFrmMail)
#include "tst_frmmail.moc"
