// Poem files: only UTF-8 text comes in, saving replaces the file whole, and
// the safety copy is written, offered back and removed.
#include "verse/PoemFile.h"
#include "verse/PoemRecovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Writes the C string up to its NUL. A failed QVERIFY here records the failure but returns only
// from this helper, and the calling test goes on.
void TestFileWrite(const QString &path, const char *text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class TestPoemFile : public QObject {
    Q_OBJECT
private slots:
    void textComesInWhole();
    void notTextIsRefused_data();
    void notTextIsRefused();
    void missingFileIsAMessage();
    void saveReplacesWholeAndKeepsOldOnFailure();
    void recoveryCopyRoundTrip();
    void recoveryFolderUnwritableIsReported();
    void recoveryCopiesArePerPoem();
    void copyOlderThanItsFileIsNotOffered();
    void recoveryNoteRefusesWhatIsNotOne_data();
    void recoveryNoteRefusesWhatIsNotOne();
    void leftoversOfAnInterruptedSaveAreCleaned();
    void carriageReturnsAloneEndLines();
    void diskStateTellsAChange();
};

void TestPoemFile::textComesInWhole()
{
    // The three leading bytes are the UTF-8 byte-order mark. The expected text has neither the
    // mark nor "\r", so decode drops the mark and turns CRLF into "\n".
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ô rage ! ô désespoir !\r\nœuvre\n").toUtf8();
    const PoemFile::ReadResult poem = PoemFile::decode(bytes, QStringLiteral("p.txt"));
    QVERIFY(poem.ok);
    QCOMPARE(poem.text, QStringLiteral("Ô rage ! ô désespoir !\nœuvre\n"));
}

void TestPoemFile::notTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The explicit length of 10 keeps the embedded NUL, which a plain C string would cut off.
    QTest::newRow("NUL") << QByteArray("vers\0suite", 10) << QStringLiteral("données binaires");
    // A lone 0xE9 byte, as Latin-1 writes é, is not valid UTF-8.
    QTest::newRow("Latin-1") << QByteArray("d\xE9sespoir") << QStringLiteral("UTF-8");
    // 0xC3 starts a two-byte sequence but the data ends before its second byte.
    QTest::newRow("cut sequence") << QByteArray("fin\xC3") << QStringLiteral("UTF-8");
}

void TestPoemFile::notTextIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const PoemFile::ReadResult poem = PoemFile::decode(bytes, QStringLiteral("p.txt"));
    QVERIFY(!poem.ok);
    QVERIFY(poem.text.isEmpty());
    QVERIFY2(poem.error.contains(expected), qPrintable(poem.error));
    // The file name passed to decode must appear in the error between guillemets.
    QVERIFY(poem.error.contains(QStringLiteral("« p.txt »")));
}

void TestPoemFile::missingFileIsAMessage()
{
    const PoemFile::ReadResult poem = PoemFile::read(QStringLiteral("/nonexistent/poeme.txt"));
    QVERIFY(!poem.ok);
    QVERIFY(poem.error.startsWith(QStringLiteral("Impossible de lire")));
}

void TestPoemFile::saveReplacesWholeAndKeepsOldOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sonnet.txt"));
    QString error;
    QVERIFY(PoemFile::save(path, QStringLiteral("Mignonne, allons voir"), &error));
    QVERIFY(PoemFile::save(path, QStringLiteral("Si la rose"), &error));
    QCOMPARE(PoemFile::read(path).text, QStringLiteral("Si la rose"));
    // No leftover temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // Saving into a folder that does not exist must fail and fill error with a message.
    QVERIFY(!PoemFile::save(dir.filePath(QStringLiteral("absent/x.txt")), QStringLiteral("x"), &error));
    QVERIFY(error.startsWith(QStringLiteral("Impossible d'enregistrer")));
}

void TestPoemFile::recoveryCopyRoundTrip()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/versalune"));
    PoemRecovery recovery(folder);
    // The recovery folder need not exist yet; before any write, nothing is pending.
    QVERIFY(recovery.pending().empty());
    recovery.setPoem(QStringLiteral("/home/p/ulysse.txt"), QStringLiteral("sans titre"));
    QVERIFY(recovery.write(QStringLiteral("Heureux qui, comme Ulysse")));
    // The copy's file name begins with the poem's own file name followed by '-'.
    QVERIFY(QFileInfo(recovery.copyPath()).fileName().startsWith(QStringLiteral("ulysse.txt-")));
    // A fresh PoemRecovery on the same folder finds the copy, so pending() reads what is on disk.
    const auto copies = PoemRecovery(folder).pending();
    QCOMPARE(copies.size(), size_t(1));
    QCOMPARE(copies.front().text, QStringLiteral("Heureux qui, comme Ulysse"));
    QCOMPARE(copies.front().originalPath, QStringLiteral("/home/p/ulysse.txt"));
    QCOMPARE(copies.front().shownName(), QStringLiteral("ulysse.txt"));
    // The recorded write time is compared with the current UTC time, and must be within a minute
    // of it.
    QVERIFY(qAbs(copies.front().written.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    recovery.discard();
    QVERIFY(recovery.pending().empty());
}

// One copy per poem: two windows, two copies; removing one leaves the other;
// a poem renamed by a save loses its old copy.
void TestPoemFile::recoveryCopiesArePerPoem()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("versalune"));
    PoemRecovery first(folder), second(folder), third(folder);
    // Two poems with no path, which differ only in their second argument, still get separate
    // copies.
    first.setPoem(QString(), QStringLiteral("sans titre"));
    second.setPoem(QString(), QStringLiteral("sans titre 2"));
    third.setPoem(dir.filePath(QStringLiteral("a/sonnet.txt")), QStringLiteral("sans titre 3"));
    QVERIFY(first.write(QStringLiteral("A")));
    QVERIFY(second.write(QStringLiteral("B")));
    QVERIFY(third.write(QStringLiteral("C")));
    QCOMPARE(PoemRecovery(folder).pending().size(), size_t(3));
    first.discard();
    QStringList texts;
    for (const auto &copy : PoemRecovery(folder).pending())
        texts << copy.text;
    texts.sort();
    QCOMPARE(texts, QStringList({QStringLiteral("B"), QStringLiteral("C")}));
    // Saved under a name: the copy now goes by it, the old one is gone.
    second.setPoem(dir.filePath(QStringLiteral("b/sonnet.txt")), QStringLiteral("sans titre 2"));
    QVERIFY(second.write(QStringLiteral("B2")));
    const auto left = PoemRecovery(folder).pending();
    QCOMPARE(left.size(), size_t(2));
    for (const auto &copy : left)
        QCOMPARE(copy.shownName(), QStringLiteral("sonnet.txt"));
}

// A copy older than its poem's file (saved since, by any program) is not offered.
void TestPoemFile::copyOlderThanItsFileIsNotOffered()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("versalune"));
    const QString poem = dir.filePath(QStringLiteral("ode.txt"));
    QVERIFY(PoemFile::save(poem, QStringLiteral("vieux"), nullptr));
    PoemRecovery recovery(folder);
    recovery.setPoem(poem, QStringLiteral("sans titre"));
    QVERIFY(recovery.write(QStringLiteral("copie")));
    QCOMPARE(PoemRecovery(folder).pending().size(), size_t(1));
    QFile file(poem);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The poem's modification time is moved two minutes ahead, making the file newer than its
    // copy.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(PoemRecovery(folder).pending().empty());
}

void TestPoemFile::recoveryNoteRefusesWhatIsNotOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // A valid note is a first header line, then key=value lines, and it needs a parsable "heure"
    // time.
    QTest::newRow("whole") << QByteArray("versalune copie de secours 1\npoeme=/p/a.txt\nfenetre=sans titre\nheure=2026-01-02T03:04:05.006Z\n") << true;
    QTest::newRow("no time") << QByteArray("versalune copie de secours 1\npoeme=/p/a.txt\n") << false;
    QTest::newRow("bad time") << QByteArray("versalune copie de secours 1\nheure=hier\n") << false;
    QTest::newRow("other file") << QByteArray("poeme=/p/a.txt\nheure=2026-01-02T03:04:05.006Z\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // A 20000-character path makes the note too large to be accepted, even though it has the
    // header and the time.
    QTest::newRow("huge") << QByteArray("versalune copie de secours 1\nheure=2026-01-02T03:04:05.006Z\npoeme=") + QByteArray(20000, 'a') << false;
}

void TestPoemFile::recoveryNoteRefusesWhatIsNotOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const auto note = RecoveryNote::parse(bytes);
    QCOMPARE(note.has_value(), valid);
    if (valid) {
        QCOMPARE(note->poemPath, QStringLiteral("/p/a.txt"));
        // Writing the note back to bytes and parsing again keeps the same time.
        QCOMPARE(RecoveryNote::parse(note->toBytes())->written, note->written);
    }
}

// What an interrupted save leaves beside the poem goes at the next save; a
// file of the poet's own with a similar name stays.
void TestPoemFile::leftoversOfAnInterruptedSaveAreCleaned()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poeme.txt"));
    // The leftover's name is a dot, the poem's name, ".versalune-" and six characters; this one
    // must go.
    TestFileWrite(dir.filePath(QStringLiteral(".poeme.txt.versalune-Ab12Cd")), "moitié");
    TestFileWrite(dir.filePath(QStringLiteral("poeme.txt.backup")), "mien");
    // Same prefix but a longer suffix: not taken for a leftover, so it stays.
    TestFileWrite(dir.filePath(QStringLiteral(".poeme.txt.versalune-toolongname")), "mien aussi");
    QVERIFY(PoemFile::save(path, QStringLiteral("vers"), nullptr));
    // QDir::Hidden is needed for the dot-files to be listed at all.
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral(".poeme.txt.versalune-toolongname"), QStringLiteral("poeme.txt"),
                                 QStringLiteral("poeme.txt.backup")}));
}

void TestPoemFile::carriageReturnsAloneEndLines()
{
    // A lone "\r" ends a line like "\n" does, and the final "\r" becomes the trailing "\n".
    const PoemFile::ReadResult poem = PoemFile::decode(QByteArray("un\rdeux\r\ntrois\r"), QStringLiteral("p.txt"));
    QVERIFY(poem.ok);
    QCOMPARE(poem.text, QStringLiteral("un\ndeux\ntrois\n"));
}

// The state read is what a save compares with: a touch is no change, other
// bytes are, a file gone is not.
void TestPoemFile::diskStateTellsAChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poeme.txt"));
    PoemDiskState written;
    // The fourth argument receives the disk state of what was just written.
    QVERIFY(PoemFile::save(path, QStringLiteral("vers"), nullptr, &written));
    QVERIFY(written.known);
    QCOMPARE(PoemFile::read(path).state.hash, written.hash);
    QVERIFY(!written.changedOnDisk(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A newer modification time with the same bytes does not count as a change.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(!written.changedOnDisk(path));
    // Only the letter case differs, but the bytes differ, so the stored state now reports a
    // change.
    QVERIFY(PoemFile::save(path, QStringLiteral("vErs"), nullptr));
    QVERIFY(written.changedOnDisk(path));
    QFile::remove(path);
    QVERIFY(!written.changedOnDisk(path));
    // A default-built state, never filled by a save or read, never reports a change.
    QVERIFY(!PoemDiskState().changedOnDisk(path));
}

void TestPoemFile::recoveryFolderUnwritableIsReported()
{
    QTemporaryDir dir;
    // An ordinary file named "plain" takes the place of the folder the recovery path needs.
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file where the folder should be.
    PoemRecovery recovery(dir.filePath(QStringLiteral("plain/versalune")));
    QString error;
    QVERIFY(!recovery.write(QStringLiteral("vers"), &error));
    QVERIFY(error.startsWith(QStringLiteral("Copie de secours impossible")));
}

QTEST_GUILESS_MAIN(TestPoemFile)
#include "tst_poemfile.moc"
