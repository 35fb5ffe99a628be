// rimes --scander as a poet runs it: the JSON of a poem with its blank
// lines, standard input, and the poems it must refuse with status 2.
#include "cli/RimesCommand.h"
#include "cli/RimesScansion.h"
#include "verse/PoemScanner.h"
#include "verse/VerseFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// status stays -1 when the process did not end normally, so a crash never passes for exit code 0.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

Run runRimes(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    // RIMES_PROGRAM is a macro holding the path of the program under test.
    process.start(QStringLiteral(RIMES_PROGRAM), arguments);
    process.write(input);
    // Closing the write channel gives the program end-of-file on standard input. Without it, a run
    // reading "-" would wait until the 60-second timeout.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // exitCode is only meaningful after a normal exit, hence the check on exitStatus.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// Four verses with a blank third line, so five lines in all. Non-ASCII letters are written as
// UTF-8 byte escapes. The rhymes run A B, blank, B A, with the A lines feminine and the B lines
// masculine.
const QByteArray Quatrain = "Heureux qui, comme Ulysse, a fait un beau voyage,\n"
                            "Ou comme cestuy-l\xC3\xA0 qui conquit la toison,\n"
                            "\n"
                            "Et puis est retourn\xC3\xA9, plein d'usage et raison,\n"
                            "Vivre entre ses parents le reste de son \xC3\xA2ge !\n";
} // namespace

class TestRimesScansion : public QObject {
    Q_OBJECT

private slots:
    void corpusTypedLineByLineGivesTheSameOutput()
    {
        // The poems of the corpus typed in as a poet types them (a line
        // appended, then its words one by one, now and then a line taken
        // back and put again): the JSON and the text with its cut are those
        // of the whole poem read at once, byte for byte.
        QVERIFY(LoadShippedWords());
        const QString folder = QFINDTESTDATA("../verse/corpus");
        QVERIFY(!folder.isEmpty());
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")});
        // Requiring at least 30 files keeps the test from passing on a missing or nearly empty
        // corpus.
        QVERIFY(files.size() >= 30);
        for (const QString &name : files) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringList poem;
            // Rows starting with '#' are skipped, and only the text before the first tab is kept,
            // so corpus files can carry notes after a tab.
            for (const QString &row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!row.startsWith(QLatin1Char('#')))
                    poem << row.section(QLatin1Char('\t'), 0, 0);
            PoemScanner whole;
            whole.setText(poem.join(QLatin1Char('\n')));
            PoemScanner typed;
            typed.setText(QString());
            for (int i = 0; i < poem.size(); ++i) {
                const QStringList words = poem[i].split(QLatin1Char(' '));
                // The line grows one word at a time through setLine: for "a b c", line i becomes
                // "a", then "a b", then "a b c".
                for (int w = 1; w <= words.size(); ++w)
                    typed.setLine(i, words.mid(0, w).join(QLatin1Char(' ')));
                if (i % 5 == 4) {
                    typed.removeLines(i - 2, 2);
                    typed.insertLines(i - 2, poem.mid(i - 2, 2));
                }
                // An empty line is added after every line but the last, so setLine on the next i
                // targets an existing line. The typed poem also ends up with exactly as many lines
                // as the whole one.
                if (i + 1 < poem.size())
                    typed.insertLines(i + 1, {QString()});
            }
            // Comparing the line count first reports a lost or extra line more plainly than a JSON
            // mismatch would.
            QCOMPARE(typed.lineCount(), whole.lineCount());
            QCOMPARE(ScansionJson(typed.lines()), ScansionJson(whole.lines()));
            QCOMPARE(ScansionText(typed.lines(), true), ScansionText(whole.lines(), true));
        }
    }

    void jsonHasOneEntryPerLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("poeme.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Quatrain);
        file.close();
        const Run run = runRimes({QStringLiteral("--scander"), path, QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonArray verses = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("vers")).toArray();
        // The blank line is kept as an entry, so four verses give five entries.
        QCOMPARE(verses.size(), 5);
        QCOMPARE(verses[2].toObject().value(QStringLiteral("texte")).toString(), QString());
        QVERIFY(verses[2].toObject().value(QStringLiteral("rime")).isNull());
        const QJsonObject first = verses[0].toObject();
        QCOMPARE(first.value(QStringLiteral("syllabes")).toInt(), 12);
        QCOMPARE(first.value(QStringLiteral("rime")).toString(), QStringLiteral("A"));
        QCOMPARE(first.value(QStringLiteral("genre")).toString(), QStringLiteral("feminine"));
        QVERIFY(first.value(QStringLiteral("possibles")).toArray().contains(12));
        // alertes must be an array even when there is nothing to report.
        QVERIFY(first.value(QStringLiteral("alertes")).isArray());
        QCOMPARE(verses[1].toObject().value(QStringLiteral("rime")).toString(), QStringLiteral("B"));
        QCOMPARE(verses[3].toObject().value(QStringLiteral("rime")).toString(), QStringLiteral("B"));
        QCOMPARE(verses[4].toObject().value(QStringLiteral("rime")).toString(), QStringLiteral("A"));
        QCOMPARE(verses[3].toObject().value(QStringLiteral("genre")).toString(), QStringLiteral("masculine"));
        QVERIFY(!verses[4].toObject().value(QStringLiteral("qualite")).isNull());
    }

    void cutIntoSyllables()
    {
        const QByteArray poem = "Je ne regarderai ni l'or du soir qui tombe,\n"
                                "Ni les voiles au loin descendant vers Harfleur,\n"
                                "Et quand j'arriverai, je mettrai sur ta tombe\n"
                                "Le vieux chien dort au soleil de la cour.\n";
        Run run = runRimes({QStringLiteral("--scander"), QStringLiteral("-"), QStringLiteral("--decoupe")}, poem);
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.out);
        // The line shows the count (10), a dash, m for masculine and the verse. Beneath it the cut
        // follows, syllables separated by slashes.
        QVERIFY2(text.contains(QStringLiteral("10  \u2013   m  Le vieux chien dort au soleil de la cour.\n"
                                              "            Le/ vieux/ chien/ dort/ au/ so/leil/ de/ la/ cour.\n")), qPrintable(text));
        // The other verses count 12, so the ten-syllable last verse is flagged against that
        // length.
        QVERIFY(text.contains(QStringLiteral("Le vers compte 10 syllabes au lieu de 12.")));
        run = runRimes({QStringLiteral("--scander"), QStringLiteral("-"), QStringLiteral("--json")}, poem);
        const QJsonArray verses = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("vers")).toArray();
        const QJsonObject last = verses[3].toObject();
        QCOMPARE(last.value(QStringLiteral("syllabes")).toInt(), 10);
        QCOMPARE(last.value(QStringLiteral("possibles")).toArray(), QJsonArray {10});
        const QJsonArray cut = last.value(QStringLiteral("decoupe")).toArray();
        // Ten cut entries for ten syllables. Entry 5 is "so", from word 5 counting from 0: Le,
        // vieux, chien, dort, au, soleil.
        QCOMPARE(cut.size(), 10);
        QCOMPARE(cut[5].toObject().value(QStringLiteral("texte")).toString(), QStringLiteral("so"));
        QCOMPARE(cut[5].toObject().value(QStringLiteral("type")).toString(), QStringLiteral("syllabe"));
        QCOMPARE(cut[5].toObject().value(QStringLiteral("mot")).toInt(), 5);
        const QJsonArray first = verses[0].toObject().value(QStringLiteral("decoupe")).toArray();
        // In the first verse, entry 5 ends the sixth syllable (Je ne re gar de rai) and carries
        // the caesura.
        QVERIFY(first[5].toObject().value(QStringLiteral("cesure")).toBool());
        // The final mute e of "tombe" is reported on the last entry rather than counted.
        QCOMPARE(first.last().toObject().value(QStringLiteral("muet")).toString(), QStringLiteral("e"));
        QVERIFY(!ParseRimesArguments({QStringLiteral("--decoupe"), QStringLiteral("mot")}).ok());
        QVERIFY(RimesHelpText().contains(QStringLiteral("--decoupe")));
    }

    void readsStandardInput()
    {
        // "-" as the file name reads the poem from standard input.
        const Run run = runRimes({QStringLiteral("--scander"), QStringLiteral("-")}, Quatrain);
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        QVERIFY(lines[0].startsWith(QStringLiteral("12  A")));
        QVERIFY(lines[0].endsWith(QStringLiteral("beau voyage,")));
        // The blank third line of the quatrain stays an empty line in the text output.
        QCOMPARE(lines[2], QString());
    }

    void refusesWhatIsNotAPoem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // A lone 0xE9 byte is not valid UTF-8. The error must name UTF-8.
        QTest::newRow("invalid UTF-8") << QByteArray("la mer \xE9tait\n") << QStringLiteral("UTF-8");
        // The explicit length keeps the NUL byte, which must get the text-file error.
        QTest::newRow("binary") << QByteArray("ab\0cd", 5) << QStringLiteral("pas un fichier texte");
    }
    void refusesWhatIsNotAPoem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("poeme.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const Run run = runRimes({QStringLiteral("--scander"), path});
        QCOMPARE(run.status, RimesExit::BadArguments);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused poem prints nothing on standard output, only the message on standard error.
        QVERIFY(run.out.isEmpty());
        // Standard input is checked the same way.
        QCOMPARE(runRimes({QStringLiteral("--scander"), QStringLiteral("-")}, bytes).status, RimesExit::BadArguments);
    }

    void refusesMissingFilesAndFolders()
    {
        QTemporaryDir dir;
        // A path that does not exist is refused with "introuvable" in the message.
        Run run = runRimes({QStringLiteral("--scander"), dir.filePath(QStringLiteral("absent.txt"))});
        QCOMPARE(run.status, RimesExit::BadArguments);
        QVERIFY(run.err.contains(QStringLiteral("introuvable")));
        // A folder is refused too; only some message is required.
        run = runRimes({QStringLiteral("--scander"), dir.path()});
        QCOMPARE(run.status, RimesExit::BadArguments);
        QVERIFY(!run.err.isEmpty());
    }

    void arguments()
    {
        // --scander needs a file; a second word or --export alongside it is refused.
        QVERIFY(!ParseRimesArguments({QStringLiteral("--scander")}).ok());
        QVERIFY(!ParseRimesArguments({QStringLiteral("--scander"), QStringLiteral("p.txt"), QStringLiteral("mot")}).ok());
        QVERIFY(!ParseRimesArguments({QStringLiteral("--scander"), QStringLiteral("p.txt"), QStringLiteral("--export")}).ok());
        // The "--scander=-" form is accepted and stores "-" as the file, so the action is Scan on
        // standard input.
        const RimesParse parse = ParseRimesArguments({QStringLiteral("--scander=-"), QStringLiteral("--json")});
        QVERIFY(parse.ok());
        QCOMPARE(parse.request.action, RimesRequest::Action::Scan);
        QCOMPARE(parse.request.scanFile, QStringLiteral("-"));
        QVERIFY(RimesHelpText().contains(QStringLiteral("--scander")));
    }

    // Old Mac line ends give as many lines as the workbench shows.
    void carriageReturnsAloneEndLines()
    {
        QByteArray crOnly = Quatrain;
        // Every '\n' becomes '\r', so the blank line is now "\r\r" and must still count as a line
        // of its own.
        crOnly.replace('\n', '\r');
        const Run run = runRimes({QStringLiteral("--scander"), QStringLiteral("-"), QStringLiteral("--json")}, crOnly);
        QCOMPARE(run.status, 0);
        const QJsonArray verses = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("vers")).toArray();
        QCOMPARE(verses.size(), 5);
        QCOMPARE(verses[0].toObject().value(QStringLiteral("syllabes")).toInt(), 12);
    }

    // A line beyond the limit is kept, not counted, and says why; the
    // lines around it are counted as usual.
    void overLongLineIsKeptNotCounted()
    {
        // Two hundred copies of "Une page " make one 1800-byte line. That is long enough to be
        // refused for counting, but it stays in the output unchanged.
        const QByteArray prose = QByteArray("Une page ").repeated(200);
        const Run run = runRimes({QStringLiteral("--scander"), QStringLiteral("-"), QStringLiteral("--json")},
                                 Quatrain + prose + "\n");
        QCOMPARE(run.status, 0);
        const QJsonArray verses = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("vers")).toArray();
        // The five quatrain lines come first, so the long line is entry 5.
        QCOMPARE(verses.size(), 6);
        const QJsonObject longLine = verses[5].toObject();
        QCOMPARE(longLine.value(QStringLiteral("texte")).toString().toUtf8(), prose);
        QCOMPARE(longLine.value(QStringLiteral("syllabes")).toInt(), 0);
        QCOMPARE(longLine.value(QStringLiteral("alertes")).toArray().first().toObject().value(QStringLiteral("code")).toString(),
                 QStringLiteral("vers-trop-long"));
        QCOMPARE(verses[0].toObject().value(QStringLiteral("syllabes")).toInt(), 12);
        const Run text = runRimes({QStringLiteral("--scander"), QStringLiteral("-")}, prose);
        QVERIFY(QString::fromUtf8(text.out).contains(QStringLiteral("trop longue pour être comptée")));
    }

    void tooLargeStandardInputIsFeminine()
    {
        // One byte over 16 MiB is refused. For standard input, the message uses the feminine "trop
        // grande", agreeing with "L'entrée standard".
        const PoemFileRead read = PoemFromBytes(QByteArray(16 * 1024 * 1024 + 1, 'a'), StandardInputName());
        QCOMPARE(read.error, QStringLiteral("L'entrée standard est trop grande pour un poème."));
        // For a named file, the message begins with the file name and uses the masculine "trop
        // grand".
        QCOMPARE(PoemFromBytes(QByteArray(16 * 1024 * 1024 + 1, 'a'), QStringLiteral("p.txt")).error,
                 QStringLiteral("p.txt est trop grand pour un poème."));
    }

    void emptyPoem()
    {
        const PoemFileRead read = PoemFromBytes({}, QStringLiteral("vide"));
        QVERIFY(read.ok());
        // An empty poem is not an error, and running with no input at all exits with status 0.
        QCOMPARE(runRimes({QStringLiteral("--scander"), QStringLiteral("-"), QStringLiteral("--json")}).status, 0);
    }
};

// Creates a QCoreApplication and runs the slots without a GUI.
QTEST_GUILESS_MAIN(TestRimesScansion)
#include "tst_RimesScansion.moc"
