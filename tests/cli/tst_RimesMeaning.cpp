// rimes --definition, --article, --classiques and --theme: the arguments, the
// printed lines, and the program run on its own data.
#include "cli/RimesCommand.h"
#include "cli/RimesMeaning.h"
#include "meaning/CoupletStore.h"
#include "meaning/DefinitionStore.h"

#include <QProcess>
#include <QTest>

namespace {
// Exit code and both output streams of one run, decoded as UTF-8.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Starts the program with the inherited environment; a non-empty stardictDir sets
// VERSALUNE_STARDICT_DIR for that run only. It waits at most 60 s.
Run rimes(const QStringList &arguments, const QByteArray &stardictDir = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!stardictDir.isEmpty())
        env.insert(QStringLiteral("VERSALUNE_STARDICT_DIR"), QString::fromUtf8(stardictDir));
    process.setProcessEnvironment(env);
    // RIMES_PROGRAM must expand to a string literal, since QStringLiteral takes only one.
    process.start(QStringLiteral(RIMES_PROGRAM), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
} // namespace

class TestRimesMeaning : public QObject {
    Q_OBJECT

private slots:
    void argumentsChooseTheAction()
    {
        // The word keeps its typed case in givenWord; the next call shows the word may come before
        // the option.
        const RimesParse definition = ParseRimesArguments({QStringLiteral("--definition"), QStringLiteral("Ramage")});
        QVERIFY(definition.ok());
        QCOMPARE(definition.request.action, RimesRequest::Action::Definition);
        QCOMPARE(definition.request.givenWord, QStringLiteral("Ramage"));
        QCOMPARE(ParseRimesArguments({QStringLiteral("ramage"), QStringLiteral("--classiques")}).request.action,
                 RimesRequest::Action::Classics);
        QCOMPARE(ParseRimesArguments({QStringLiteral("--article"), QStringLiteral("mer")}).request.action,
                 RimesRequest::Action::Article);
        // The theme is lowered ("Mer" → "mer") and the word after it becomes the typed text.
        const RimesParse theme = ParseRimesArguments({QStringLiteral("--theme"), QStringLiteral("Mer"),
                                                      QStringLiteral("rivage")});
        QVERIFY(theme.ok());
        QCOMPARE(theme.request.theme, QStringLiteral("mer"));
        QCOMPARE(theme.request.parameters.typedText, QStringLiteral("rivage"));
        // --theme with no theme after it, and a flag given a value with '=', must both fail to
        // parse.
        QVERIFY(!ParseRimesArguments({QStringLiteral("rivage"), QStringLiteral("--theme")}).ok());
        QVERIFY(!ParseRimesArguments({QStringLiteral("--definition=oui"), QStringLiteral("mer")}).ok());
    }

    void printedLines()
    {
        // Tab-separated lines: a headword with its entry, or a form with its headword ("portaient"
        // → "porter"); the blank line is part of the input.
        const DefinitionStore defs("porter\t(por-t\xC3\xA9) v. a. Soutenir.\nramage\t(ra-ma-j') s. m. Chant.\n\n"
                                   "portaient\tporter\n");
        // The lookup lowers the word and prints the headword before its entry.
        QCOMPARE(DefinitionsText(QStringLiteral("Ramage"), defs), QStringLiteral("ramage : (ra-ma-j') s. m. Chant.\n"));
        // An inflected form prints its headword in parentheses, then the headword's entry.
        QCOMPARE(DefinitionsText(QStringLiteral("portaient"), defs),
                 QStringLiteral("portaient (porter) : (por-t\u00E9) v. a. Soutenir.\n"));
        // A word with no entry prints nothing.
        QVERIFY(DefinitionsText(QStringLiteral("rien"), defs).isEmpty());
        const CoupletStore couplets("ramage\tplumage\tSans mentir, si votre ramage\tSe rapporte \xC3\xA0 votre plumage\t"
                                    "La Fontaine\tFables\n");
        // Asked for the second rhyme word, the printed line puts it first and its partner after
        // the dash.
        QCOMPARE(ClassicsText(QStringLiteral("plumage"), couplets),
                 QStringLiteral("plumage \u2014 ramage : \u00AB Sans mentir, si votre ramage / Se rapporte \u00E0 "
                                "votre plumage \u00BB, La Fontaine, Fables\n"));
    }

    void theProgramOnItsData()
    {
        // These runs read the program's own data files, so the expected text comes from the
        // definitions and couplets it carries.
        const Run definition = rimes({QStringLiteral("--definition"), QStringLiteral("ramage")});
        QCOMPARE(definition.status, 0);
        QVERIFY(definition.out.startsWith(QStringLiteral("ramage : (ra-ma-j') s. m.")));
        // A word with no definition exits with status 1.
        QCOMPARE(rimes({QStringLiteral("--definition"), QStringLiteral("xqzwv")}).status, 1);

        const Run classics = rimes({QStringLiteral("--classiques"), QStringLiteral("ramage")});
        QCOMPARE(classics.status, 0);
        QVERIFY(classics.out.contains(QStringLiteral("ramage \u2014 plumage : \u00AB Sans mentir, si votre ramage / "
                                                     "Se rapporte \u00E0 votre plumage \u00BB, La Fontaine, Fables")));

        // With -p, the test expects a line for naufrage starting "* " after the first line, and a
        // line for fromage starting with two blanks after it.
        const Run theme = rimes({QStringLiteral("-p"), QStringLiteral("--theme"), QStringLiteral("mer"),
                                 QStringLiteral("rivage")});
        QCOMPARE(theme.status, 0);
        const QStringList lines = theme.out.split(QLatin1Char('\n'));
        const qsizetype naufrage = lines.indexOf(QRegularExpression(QStringLiteral("^\\* naufrage .*")));
        const qsizetype fromage = lines.indexOf(QRegularExpression(QStringLiteral("^  fromage .*")));
        QVERIFY(naufrage > 0);
        QVERIFY(fromage > naufrage);

        // A missing StarDict directory makes --article exit with 3 and name stardict-xmlittre on
        // standard error.
        const Run missing = rimes({QStringLiteral("--article"), QStringLiteral("mer")}, "/nonexistent/stardict");
        QCOMPARE(missing.status, 3);
        QVERIFY(missing.err.contains(QStringLiteral("stardict-xmlittre")));
    }
};

QTEST_GUILESS_MAIN(TestRimesMeaning)
#include "tst_RimesMeaning.moc"
