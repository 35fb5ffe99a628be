// The places of the resizable windows: kept in the options file a line per
// window, an older file without them still read, a bad line left out, and a
// place brought back onto the screen it lies most on.
#include "lexicon/AppGlobals.h"
#include "lexicon/TextCodec.h"
#include "ui/common/WindowPlaces.h"
#include "ui/main/OptionsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestWindowPlaces : public QObject {
    Q_OBJECT
private slots:
    void placesWrittenAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Option.ret"));
        AppPreferences preferences;
        preferences.windowPlaces.insert(QStringLiteral("atelier"), QRect(-20, 30, 900, 700));
        preferences.windowPlaces.insert(QStringLiteral("synonymes"), QRect(100, 200, 640, 500));
        QVERIFY(OptionsFile::write(path, preferences, SearchOptions {}));
        const auto read = OptionsFile::readPreferences(path);
        QVERIFY(read.has_value());
        QCOMPARE(read->windowPlaces, preferences.windowPlaces);
    }

    // A file of the earlier sixteen lines has no places; a line that cannot
    // be a place is left out, the others are kept.
    void olderOrDamagedLinesStillRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Option.ret"));
        QStringList lines {"Theme:1", "Enreg opt:1", "Doublons:0", "AffichMess:1", "OrthoON:0", "LettrePM:1",
                           "??????", "??????", "??????", "Options par défaut", "Rimes exactes:1",
                           "Rimes approch:1", "Terminai mots:1", "Nombre sylabb:Toutes", "Types de  mot:Toutes",
                           "Verb conjugué:0"};
        const auto write = [&](const QStringList &all) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(TextCodec::toWindows1252(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        };
        write(lines);
        QVERIFY(OptionsFile::readPreferences(path)->windowPlaces.isEmpty());

        lines << QStringLiteral("Place fenêtre atelier:10,20,800,600") << QStringLiteral("Place fenêtre synonymes:x,1,2,3")
              << QStringLiteral("Place fenêtre orthographe:10,20,0,600")
              << QStringLiteral("Place fenêtre atelier:0,0,300,300");
        write(lines);
        const QMap<QString, QRect> places = OptionsFile::readPreferences(path)->windowPlaces;
        QCOMPARE(places.size(), 1);
        QCOMPARE(places.value(QStringLiteral("atelier")), QRect(10, 20, 800, 600));
    }

    // Brought onto the screen it lies most on, made smaller to fit it, never
    // smaller than the window allows; nothing when it lies on no screen.
    void placesFittedToTheScreens()
    {
        const QList<QRect> screens {QRect(0, 0, 1280, 1000), QRect(1280, 0, 1920, 1080)};
        QCOMPARE(WindowPlaces::fitted(QRect(100, 100, 600, 400), screens, QSize(200, 100)), QRect(100, 100, 600, 400));
        QCOMPARE(WindowPlaces::fitted(QRect(900, 900, 300, 400), screens, QSize(200, 100)), QRect(900, 600, 300, 400));
        // Mostly on the second screen: brought onto it.
        QCOMPARE(WindowPlaces::fitted(QRect(1000, 900, 600, 400), screens, QSize(200, 100)), QRect(1280, 680, 600, 400));
        QCOMPARE(WindowPlaces::fitted(QRect(1400, -50, 2500, 900), screens, QSize(200, 100)), QRect(1280, 0, 1920, 900));
        QCOMPARE(WindowPlaces::fitted(QRect(5000, 5000, 600, 400), screens, QSize(200, 100)), QRect());
        QCOMPARE(WindowPlaces::fitted(QRect(), screens, QSize(200, 100)), QRect());
        QCOMPARE(WindowPlaces::fitted(QRect(10, 10, 100, 80), screens, QSize(200, 100)), QRect(10, 10, 200, 100));
    }

    // A window that follows its place writes it into the preferences as it
    // moves and changes size, and comes back there.
    void windowKeepsAndFindsItsPlace()
    {
        AppGlobals::instance().preferences.windowPlaces.clear();
        QRect left;
        {
            QWidget window;
            window.resize(300, 200);
            WindowPlaces::restore(&window, QStringLiteral("essai"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(320, 240);
            window.move(40, 50);
            QTRY_COMPARE(WindowPlaces::kept(QStringLiteral("essai")).size(), QSize(320, 240));
            left = WindowPlaces::kept(QStringLiteral("essai"));
        }
        QWidget again;
        again.resize(100, 100);
        WindowPlaces::restore(&again, QStringLiteral("essai"));
        QCOMPARE(again.size(), left.size());
        QCOMPARE(again.pos(), left.topLeft());
    }
};

QTEST_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
