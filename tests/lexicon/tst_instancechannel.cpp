// The single-instance channel as another user or a broken start could meet
// it: a private folder only, a lock that a crash, garbage or a folder never
// makes permanent, and a socket that no sender can hold or flood. Also the
// options file never written through a link, and the session's end heard.
#include "lexicon/ForeignLink.h"
#include "lexicon/InstanceMessage.h"
#include "lexicon/PrivateFolder.h"
#include "lexicon/SessionEnd.h"
#include "lexicon/SingleInstance.h"
#include "support/TestSupport.h"
#include "ui/main/OptionsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t modeOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}
} // namespace

class TestInstanceChannel : public QObject {
    Q_OBJECT
private slots:
    void runtimeFolderWhenSoundElsePrivateCacheFolder()
    {
        QTemporaryDir dir;
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
        QCOMPARE(PrivateFolder::forInstance(), runtime);

        // A runtime folder others may enter is not used, nor changed.
        ::chmod(QFile::encodeName(runtime).constData(), 0777);
        const QString own = PrivateFolder::forInstance();
        QCOMPARE(own, dir.filePath(QStringLiteral("cache/versalune-instance")));
        QCOMPARE(modeOf(own), mode_t(0700));
        QCOMPARE(modeOf(runtime), mode_t(0777));

        // Unset: the private folder, never the shared temporary one.
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(PrivateFolder::forInstance(), own);
        QVERIFY(!SingleInstance::defaultLockPath().startsWith(QDir::tempPath() + QStringLiteral("/versalune")));

        // Our own folder left too open is closed again; a link in its place is refused.
        ::chmod(QFile::encodeName(own).constData(), 0755);
        QVERIFY(PrivateFolder::ensure(own));
        QCOMPARE(modeOf(own), mode_t(0700));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(own, link));
        QVERIFY(!PrivateFolder::isPrivate(link, true));
        QVERIFY(!PrivateFolder::isPrivate(QStringLiteral("/tmp"), false));

        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("XDG_CACHE_HOME", oldCache);
    }

    void damagedLockIsTakenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage") << QStringLiteral("garbage");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("dangling link") << QStringLiteral("link");
    }

    void damagedLockIsTakenOver()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("versalune.lock"));
        if (kind == QStringLiteral("garbage"))
            TestSupport::writeFile(lockPath, QByteArray("\xff\xfe not a process\n99999999\n"));
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(lockPath + QStringLiteral("/inside")));
        else
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), lockPath));
        SingleInstance first(lockPath);
        QVERIFY(first.acquire());
        SingleInstance second(lockPath);
        QVERIFY(!second.acquire());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    }

    void messageIsBounded()
    {
        QStringList many;
        for (int i = 0; i < 100; ++i)
            many << QStringLiteral("/poèmes/%1.txt").arg(i);
        const QByteArray message = InstanceMessage::compose(many);
        QCOMPARE(InstanceMessage::parse(message).size(), InstanceMessage::MostFiles);
        // Relative names, NUL bytes, invalid UTF-8 and over-long lines are dropped.
        const QByteArray mixed = QByteArray("relatif.txt\n/a\0b\n/\xff\xfe\n/") + QByteArray(5000, 'x')
            + QByteArray("\n/bon.txt\n\n");
        QCOMPARE(InstanceMessage::parse(mixed), QStringList({QStringLiteral("/bon.txt")}));
        QCOMPARE(InstanceMessage::parse(QByteArray(10 * 1024 * 1024, '/')), QStringList());
    }

    // A huge message and idle connections: dropped without a word, and a
    // normal start heard after them.
    void floodingSendersCannotHoldTheWindow()
    {
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("versalune.lock"));
        SingleInstance first(lockPath);
        QVERIFY(first.acquire());
        QSignalSpy requests(&first, &SingleInstance::filesRequested);

        QLocalSocket huge;
        huge.connectToServer(lockPath + QStringLiteral(".socket"));
        QVERIFY(huge.waitForConnected(2000));
        huge.write(QByteArray(4 * 1024 * 1024, '/'));
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < 20; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(lockPath + QStringLiteral(".socket"));
        }
        QElapsedTimer timer;
        timer.start();
        QTRY_COMPARE_WITH_TIMEOUT(huge.state(), QLocalSocket::UnconnectedState, 5000);
        for (const auto &socket : idle)
            QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 5000);
        QVERIFY(timer.elapsed() < SingleInstance::ConnectionTimeoutMs * 3);
        QCOMPARE(requests.size(), 0);

        QVERIFY(SingleInstance(lockPath).forwardToRunning({QStringLiteral("/a.txt"), QStringLiteral("/b.txt")}));
        QVERIFY(requests.wait());
        QCOMPARE(requests.first().first().toStringList(), QStringList({QStringLiteral("/a.txt"), QStringLiteral("/b.txt")}));
    }

    // Option.ret as a link: followed to the user's own regular file, replaced
    // when it leads elsewhere; the target is never written.
    void optionsNeverWrittenThroughAForeignLink()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Option.ret"));
        const QString own = dir.filePath(QStringLiteral("mes-options.ret"));
        TestSupport::writeFile(own, QByteArray("ancien"));
        QVERIFY(QFile::link(own, path));
        QVERIFY(!ForeignLink::isForeign(path));
        QVERIFY(OptionsFile::write(path, AppPreferences {}, SearchOptions {}));
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(OptionsFile::readPreferences(own));

        // A link to a device, to a folder, to nothing: the link goes, a file takes its place.
        for (const QString &target : {QStringLiteral("/dev/null"), dir.path(), dir.filePath(QStringLiteral("absent"))}) {
            QFile::remove(path);
            QVERIFY(QFile::link(target, path));
            QVERIFY(ForeignLink::isForeign(path));
            QVERIFY(OptionsFile::write(path, AppPreferences {}, SearchOptions {}));
            QVERIFY(!QFileInfo(path).isSymLink());
            QVERIFY(QFileInfo(path).isFile());
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
        // A file owned by another user (root's, when the tests do not run as root).
        QFile::remove(path);
        if (::geteuid() != 0) {
            QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), path));
            QVERIFY(ForeignLink::isForeign(path));
        } else {
            // As root: a link another user made, even to a file of root's, is not followed.
            QVERIFY(QFile::link(own, path));
            QVERIFY(!ForeignLink::isForeign(path));
            TestSupport::writeFile(own, QByteArray("ancien"));
            QVERIFY(::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            QVERIFY(ForeignLink::isForeign(path));
            QVERIFY(OptionsFile::write(path, AppPreferences {}, SearchOptions {}));
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(QFileInfo(own).size(), qint64(6));
        }
    }

    void terminationIsHeardByTheEventLoop()
    {
        SessionEnd end;
        QSignalSpy spy(&end, &SessionEnd::endRequested);
        ::raise(SIGTERM);
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().first().toInt(), int(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
