// The workbench's tools: search and replace in the poem, the poem cut into
// printed pages with its stanzas whole, the PDF export, and the underline of
// the words the spelling lists lack.
#include "spelling/KnownWords.h"
#include "ui/atelier/FindReplaceDialog.h"
#include "ui/atelier/PoemPages.h"
#include "ui/atelier/PoemPrinter.h"
#include "ui/atelier/SpellingUnderline.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A spelling list of a few words per letter, as the data items hold them.
std::optional<QByteArray> fewWords(const QString &type, int)
{
    if (type == QStringLiteral("DICOL"))
        return QByteArray("lune\r\nlac\r\nLamartine\r\n");
    if (type == QStringLiteral("DICOO"))
        return QByteArray("ode\r\noeil\r\n");
    if (type == QStringLiteral("DICOE"))
        return QByteArray("\xe9t\xe9\r\net\r\n");
    if (type == QStringLiteral("DICOS"))
        return QByteArray("soir\r\nsur\r\n");
    if (type == QStringLiteral("DICOQ"))
        return QByteArray("que\r\n");
    return QByteArray();
}

QStringList texts(const QString &line, const QList<SpellingUnderline::Word> &words)
{
    QStringList result;
    for (const SpellingUnderline::Word &word : words)
        result << line.mid(word.start, word.length);
    return result;
}
} // namespace

class TestAtelierTools : public QObject {
    Q_OBJECT
private slots:
    void findGoesRoundThePoem();
    void replaceOneAndAllUndoneInOneStep();
    void findOptions();
    void pagesKeepStanzasWhole();
    void pdfHoldsEveryPage();
    void knownWordsIgnoreCapitalsAndSpellOe();
    void underlineSkipsNamesAndElisions();
};

void TestAtelierTools::findGoesRoundThePoem()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("Le lac\nSur le lac\nÔ lac !"));
    FindReplaceDialog dialog(&editor, nullptr);
    dialog.TxtCherche->setText(QStringLiteral("lac"));
    QVERIFY(dialog.findNext());
    QCOMPARE(editor.textCursor().blockNumber(), 0);
    QVERIFY(dialog.findNext());
    QCOMPARE(editor.textCursor().blockNumber(), 1);
    QVERIFY(dialog.findNext());
    QCOMPARE(editor.textCursor().blockNumber(), 2);
    // Past the last, from the start again.
    QVERIFY(dialog.findNext());
    QCOMPARE(editor.textCursor().blockNumber(), 0);
    QVERIFY(dialog.findPrevious());
    QCOMPARE(editor.textCursor().blockNumber(), 2);
    QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("lac"));
    dialog.TxtCherche->setText(QStringLiteral("mer"));
    QVERIFY(!dialog.findNext());
    QCOMPARE(dialog.LblResultat->text(), QStringLiteral("« mer » n'est pas dans le poème."));
    QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("lac"));
}

void TestAtelierTools::replaceOneAndAllUndoneInOneStep()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("Le lac\nSur le lac\nÔ lac !"));
    FindReplaceDialog dialog(&editor, nullptr);
    dialog.TxtCherche->setText(QStringLiteral("lac"));
    dialog.TxtRemplace->setText(QStringLiteral("lacs"));
    // Nothing selected yet: the first press only finds.
    QVERIFY(dialog.replaceOne());
    QCOMPARE(editor.toPlainText(), QStringLiteral("Le lac\nSur le lac\nÔ lac !"));
    QVERIFY(dialog.replaceOne());
    QCOMPARE(editor.toPlainText(), QStringLiteral("Le lacs\nSur le lac\nÔ lac !"));
    QCOMPARE(editor.textCursor().blockNumber(), 1);
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("Le lac\nSur le lac\nÔ lac !"));

    // "lac" inside "lacs" is not found again after its own replacement.
    QCOMPARE(dialog.replaceAll(), 3);
    QCOMPARE(editor.toPlainText(), QStringLiteral("Le lacs\nSur le lacs\nÔ lacs !"));
    QCOMPARE(dialog.LblResultat->text(), QStringLiteral("3 occurrences remplacées."));
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("Le lac\nSur le lac\nÔ lac !"));
}

void TestAtelierTools::findOptions()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("Lac et lacune\nle lac"));
    FindReplaceDialog dialog(&editor, nullptr);
    dialog.TxtCherche->setText(QStringLiteral("lac"));
    dialog.TxtRemplace->setText(QStringLiteral("mer"));
    dialog.ChkMots->setChecked(true);
    dialog.ChkCasse->setChecked(true);
    QCOMPARE(dialog.replaceAll(), 1);
    QCOMPARE(editor.toPlainText(), QStringLiteral("Lac et lacune\nle mer"));
    dialog.ChkCasse->setChecked(false);
    QCOMPARE(dialog.replaceAll(), 1);
    QCOMPARE(editor.toPlainText(), QStringLiteral("mer et lacune\nle mer"));
}

void TestAtelierTools::pagesKeepStanzasWhole()
{
    // Three quatrains, separated by two blank lines then one.
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("a%1").arg(i);
    lines << QString() << QStringLiteral("   ");
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("b%1").arg(i);
    lines << QString();
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("c%1").arg(i);

    using Page = PoemPages::Page;
    // Room for everything: one blank between stanzas, whatever the poem had.
    QCOMPARE(PoemPages::paginate(lines, 40),
             (QList<Page> {{0, 1, 2, 3, -1, 6, 7, 8, 9, -1, 11, 12, 13, 14}}));
    // Nine lines a page: the third stanza would be cut, so it starts a page.
    QCOMPARE(PoemPages::paginate(lines, 9), (QList<Page> {{0, 1, 2, 3, -1, 6, 7, 8, 9}, {11, 12, 13, 14}}));
    // Three lines a page: a stanza longer than a page is cut, and no page
    // starts with a blank.
    const QList<Page> small = PoemPages::paginate(lines, 3);
    for (const Page &page : small) {
        QVERIFY(!page.isEmpty() && page.size() <= 3);
        QVERIFY(page.first() >= 0 && page.last() >= 0);
    }
    QList<int> printed;
    for (const Page &page : small)
        for (int line : page)
            if (line >= 0)
                printed << line;
    QCOMPARE(printed, (QList<int> {0, 1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 14}));
    // An empty poem still prints its (empty) page.
    QCOMPARE(PoemPages::paginate({}, 10).size(), 1);
}

void TestAtelierTools::pdfHoldsEveryPage()
{
    QTemporaryDir dir;
    PrintedPoem poem;
    poem.title = QStringLiteral("Le Lac");
    for (int stanza = 0; stanza < 30; ++stanza) {
        for (int i = 0; i < 4; ++i) {
            poem.lines << QStringLiteral("Ainsi, toujours poussés vers de nouveaux rivages");
            poem.figures << QStringLiteral("12  A  f");
        }
        poem.lines << QString();
        poem.figures << QString();
    }
    const QString path = dir.filePath(QStringLiteral("lac.pdf"));
    QString error;
    QVERIFY2(PoemPrinter::exportPdf(path, poem, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // 150 lines of A4: more than two pages, each a "/Type /Page" object.
    QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>") >= 3);
    // A folder that does not exist: a reason, no file.
    QVERIFY(!PoemPrinter::exportPdf(dir.filePath(QStringLiteral("absent/lac.pdf")), poem, &error));
    QVERIFY(!error.isEmpty());
}

void TestAtelierTools::knownWordsIgnoreCapitalsAndSpellOe()
{
    KnownWords words(fewWords);
    QVERIFY(words.contains(QStringLiteral("lune")));
    QVERIFY(words.contains(QStringLiteral("Lune")));
    QVERIFY(words.contains(QStringLiteral("LAC")));
    QVERIFY(words.contains(QStringLiteral("lamartine")));
    QVERIFY(words.contains(QStringLiteral("Été")));
    QVERIFY(words.contains(QStringLiteral("œil")));
    QVERIFY(!words.contains(QStringLiteral("lunne")));
    QVERIFY(!words.contains(QStringLiteral("lu")));
    QVERIFY(!words.contains(QStringLiteral("ét")));
    // Not the lists' letters: not theirs to judge.
    QVERIFY(words.contains(QStringLiteral("42")));
    QVERIFY(words.contains(QStringLiteral("ода")));
    QCOMPARE(KnownWords::listForm(QStringLiteral("Cœur")), QByteArray("coeur"));
}

void TestAtelierTools::underlineSkipsNamesAndElisions()
{
    const QString line = QStringLiteral("Lunne, qu'un soir sur le lac Elvire a vu");
    QCOMPARE(texts(line, SpellingUnderline::wordsToCheck(line)),
             (QStringList {QStringLiteral("Lunne"), QStringLiteral("un"), QStringLiteral("soir"), QStringLiteral("sur"),
                           QStringLiteral("le"), QStringLiteral("lac"), QStringLiteral("vu")}));
    KnownWords words(fewWords);
    QPlainTextEdit editor;
    QTextDocument &document = *editor.document();
    SpellingUnderline underline(&document, words);
    QCOMPARE(texts(line, underline.unknownWords(line)),
             (QStringList {QStringLiteral("Lunne"), QStringLiteral("un"), QStringLiteral("le"), QStringLiteral("vu")}));
    editor.setPlainText(QStringLiteral("lunne et lune"));
    const QList<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().start, 0);
    QCOMPARE(formats.first().length, 5);
    QCOMPARE(formats.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    underline.setEnabled(false);
    QVERIFY(document.firstBlock().layout()->formats().isEmpty());
}

QTEST_MAIN(TestAtelierTools)
#include "tst_atelier_tools.moc"
