// What the keyboard and a screen reader get from a result line: the words
// "lune, une syllabe, nom" rather than the padded columns, and Ctrl+C copies
// the word alone. The program answers --version and --help without a window.
#include "lexicon/ProgramInfoOptions.h"
#include "ui/main/ResultItem.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

namespace {
QString resultLine(const QString &word, int syllables, const QString &category)
{
    return word.leftJustified(23) + QString::number(syllables) + QString(10, u' ') + category;
}
} // namespace

class TestResultItems : public QObject {
    Q_OBJECT
private slots:
    void readAsWords()
    {
        QCOMPARE(ResultItem::spoken(resultLine(QStringLiteral("lune"), 1, QStringLiteral("NOM"))),
                 QStringLiteral("lune, une syllabe, nom"));
        QCOMPARE(ResultItem::spoken(resultLine(QStringLiteral("lumineuse"), 3, QStringLiteral("ADJ"))),
                 QStringLiteral("lumineuse, 3 syllabes, adjectif"));
        QCOMPARE(ResultItem::word(resultLine(QStringLiteral("clair de lune"), 3, QStringLiteral("NOM"))),
                 QStringLiteral("clair de lune"));
        QListWidget list;
        auto *item = new ResultItem(resultLine(QStringLiteral("dune"), 1, QStringLiteral("NOM")));
        list.addItem(item);
        QCOMPARE(list.model()->data(list.model()->index(0, 0), Qt::AccessibleTextRole).toString(),
                 QStringLiteral("dune, une syllabe, nom"));
        QCOMPARE(item->text(), resultLine(QStringLiteral("dune"), 1, QStringLiteral("NOM")));
    }

    void versionAndHelpAnswerAlone()
    {
        QVERIFY(ProgramInfoOptions::answer({QStringLiteral("--version")})->startsWith(QStringLiteral("versalune ")));
        QVERIFY(ProgramInfoOptions::answer({QStringLiteral("-h")})->contains(QStringLiteral("--version")));
        QVERIFY(ProgramInfoOptions::answer({QStringLiteral("poème.txt"), QStringLiteral("--help")}));
        QVERIFY(!ProgramInfoOptions::answer({QStringLiteral("poème.txt")}));
        // After "--", a file may be called "--help".
        QVERIFY(!ProgramInfoOptions::answer({QStringLiteral("--"), QStringLiteral("--help")}));
    }
};

QTEST_MAIN(TestResultItems)
#include "tst_resultitems.moc"
