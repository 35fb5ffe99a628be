// The desktop look: the preference kept in the options file, the desktop's
// frame instead of the program's title strip, and the palette's colours
// instead of the design's.
#include "FrmDisplayFixture.h"
#include "support/DarkPalette.h"
#include "lexicon/AppGlobals.h"
#include "ui/main/MainWindowLook.h"
#include "ui/main/OptionsFile.h"
#include "ui/windows/FrmOption.h"
#include "ui/common/LookColours.h"
#include "ui/windows/OptionHelp.h"
#include "ui/common/WindowChrome.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Sixteen lines laid out as the positional part of an options file; the test at 296 writes them
// with CRLF in Windows-1252, either appending keyed lines after them or putting the key text into
// one of the fixed lines.
const QStringList kSixteenLines {
    QStringLiteral("Theme:1"),          QStringLiteral("Enreg opt:1"),          QStringLiteral("Doublons:0"),
    QStringLiteral("AffichMess:1"),     QStringLiteral("OrthoON:0"),            QStringLiteral("LettrePM:1"),
    QStringLiteral("??????"),           QStringLiteral("??????"),               QStringLiteral("??????"),
    QStringLiteral("Options par défaut"), QStringLiteral("Rimes exactes:1"),     QStringLiteral("Rimes approch:1"),
    QStringLiteral("Terminai mots:1"),  QStringLiteral("Nombre sylabb:Toutes"), QStringLiteral("Types de  mot:Toutes"),
    QStringLiteral("Verb conjugué:0")};

using TestSupport::darkPalette;

// Writes straight into the process-wide preferences singleton, so the value outlives the test that
// set it; cleanup at 268 puts it back to off.
void setDesktopLook(bool on)
{
    AppGlobals::instance().preferences.desktopLook = on ? 1 : 0;
}
} // namespace

class TestDesktopLook : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every test function, so the next test starts with the desktop
    // look off and the palette it started with. Tests at 354 and 376 change the application
    // palette, and windows built later read both the flag and the palette.
    void cleanup()
    {
        setDesktopLook(false);
        QApplication::setPalette(m_originalPalette);
    }

    // Round trip: the preferences read back compare equal to those written. The composed text also
    // has "Apparence bureau:1" with a CRLF on each side, so the key sits on a line of its own,
    // neither first nor last.
    void optionsFileKeepsTheLook()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Option.ret"));
        AppPreferences preferences;
        preferences.desktopLook = 1;
        QVERIFY(OptionsFile::write(path, preferences, SearchOptions {}));
        const auto read = OptionsFile::readPreferences(path);
        QVERIFY(read);
        QCOMPARE(read->desktopLook, 1);
        QCOMPARE(*read, preferences);
        QVERIFY(OptionsFile::compose(preferences, SearchOptions {}).contains("\r\nApparence bureau:1\r\n"));
    }

    // Each row gives lines to add after the sixteen. The empty row instead puts the key text into
    // a fixed line (see 302).
    void olderOrBadFileKeepsTheDesign_data()
    {
        QTest::addColumn<QStringList>("extraLines");
        QTest::newRow("written before the choice") << QStringList {QStringLiteral("Sans attente:1")};
        QTest::newRow("not a flag") << QStringList {QStringLiteral("Apparence bureau:oui")};
        QTest::newRow("within the sixteen lines only") << QStringList {};
    }

    // Every row expects the file to be read successfully with the look still off: an older file
    // without the key, a value that is not a flag, or the key only in a positional line.
    void olderOrBadFileKeepsTheDesign()
    {
        QFETCH(QStringList, extraLines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Option.ret"));
        QStringList lines = kSixteenLines;
        // Index 9 is the tenth line, so a reader that searched fixed lines for keys would wrongly
        // turn the look on here.
        if (extraLines.isEmpty())
            lines[9] = QStringLiteral("Apparence bureau:1"); // a fixed line, not a keyed one
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TextCodec::toWindows1252((lines + extraLines).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        file.close();
        const auto read = OptionsFile::readPreferences(path);
        QVERIFY(read);
        QCOMPARE(read->desktopLook, 0);
    }

    // The window writes into the preferences object passed to it: one click, six pixels in from
    // the left and vertically centred on the check box, changes preferences.desktopLook with no OK
    // pressed.
    void optionsWindowSetsThePreference()
    {
        AppPreferences preferences;
        QWidget main;
        FrmOption window(preferences, &main);
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.ChkBureau->text(), QStringLiteral("Utiliser l'apparence du &bureau"));
        QVERIFY(!window.ChkBureau->isChecked());
        QTest::mouseClick(window.ChkBureau, Qt::LeftButton, {}, QPoint(6, window.ChkBureau->height() / 2));
        QCOMPARE(preferences.desktopLook, 1);
        QVERIFY(OptionHelp::text(7).contains(QStringLiteral("prochain démarrage")));
    }

    // Without the desktop look, the window is frameless and draws its own logo. designColour
    // returns the colour it is given unchanged, here (1, 2, 3).
    void ownDressByDefault()
    {
        AppPreferences preferences;
        FrmOption window(preferences, nullptr);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("LblLogo"))->isHidden());
        QCOMPARE(Look::designColour(QPalette::Base, QColor(1, 2, 3)), QColor(1, 2, 3));
    }

    void desktopFrameInsteadOfTitleStrip()
    {
        setDesktopLook(true);
        AppPreferences preferences;
        FrmOption window(preferences, nullptr);
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("LblLogo"))->isHidden());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("LblLogo"))->isHidden());
        QCOMPARE(window.windowTitle(), QStringLiteral("Options du programme"));

        FrmDisplayFixture fixture;
        // Set again after the fixture is constructed and before open(), so the main window is
        // built with the look on whatever the fixture does when it is made.
        setDesktopLook(true);
        FrmDisplay &main = fixture.open();
        QVERIFY(!main.windowFlags().testFlag(Qt::FramelessWindowHint));
        for (QWidget *own : std::initializer_list<QWidget *> {main.Image1, main.ImgMin2, main.ImgMax2, main.ImgClose2})
            QVERIFY(own->isHidden());
        QCOMPARE(main.windowTitle(), QStringLiteral("Versalune"));
    }

    // With the look on, the list and label colours come from the application palette's Base and
    // WindowText. A 2×2 grab at (4, 4) is expected to show the palette's Window colour as the
    // window's own background.
    void darkDesktopGivesDarkWindow()
    {
        QApplication::setPalette(darkPalette());
        FrmDisplayFixture fixture;
        setDesktopLook(true);
        FrmDisplay &main = fixture.open();
        const QPalette dark = darkPalette();
        QCOMPARE(MainWindowLook::backgroundColour(main.Lst[1]), dark.color(QPalette::Base));
        QCOMPARE(MainWindowLook::textColour(main.Lbl[1]), dark.color(QPalette::WindowText));
        // The window's own background, grabbed in a corner clear of controls.
        main.resize(main.size());
        const QImage picture = main.grab(QRect(4, 4, 2, 2)).toImage();
        QCOMPARE(QColor(picture.pixel(0, 0)), dark.color(QPalette::Window));

        // The design's colours stay without the desktop look, whatever the palette.
        FrmDisplayFixture designed;
        // Opened without setting the flag again, this window is expected to use the design's
        // kListOn, although the application palette is still dark.
        FrmDisplay &own = designed.open();
        QCOMPARE(MainWindowLook::backgroundColour(own.Lst[1]), MainWindowLook::kListOn);
    }

    // A dark desktop cannot darken the design's boxes: in the program's own
    // dress the application goes back to its style's light palette.
    void designKeepsLightPaletteOnDarkDesktop()
    {
        // applyApplicationPalette leaves a dark Base in place while the look is on. With it off,
        // the palette is replaced: on QColor's 0–255 lightness scale, Base must exceed 200 and
        // Window 180.
        QApplication::setPalette(darkPalette());
        setDesktopLook(true);
        Look::applyApplicationPalette();
        QCOMPARE(QApplication::palette().color(QPalette::Base), darkPalette().color(QPalette::Base));
        setDesktopLook(false);
        Look::applyApplicationPalette();
        QVERIFY(QApplication::palette().color(QPalette::Base).lightness() > 200);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 180);
    }

private:
    // Captured when the test object is built, before any test runs, so cleanup can restore the
    // palette the application started with.
    const QPalette m_originalPalette = QApplication::palette();
};

QTEST_MAIN(TestDesktopLook)
#include "tst_desktoplook.moc"
