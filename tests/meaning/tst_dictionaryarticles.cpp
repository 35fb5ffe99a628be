// The dictionary's whole articles: a dictzip file made here, read at any
// offset across its chunks; a damaged or missing dictionary gives a clear
// message.
#include "DictzipWriter.h"
#include "meaning/ArticleText.h"
#include "meaning/DictionaryArticles.h"
#include "meaning/DictzipFile.h"
#include "meaning/StarDictIndex.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A text of numbered lines, long enough for many chunks.
QByteArray sampleText()
{
    // 400 lines of 28 to 30 bytes make 11890 bytes: 186 chunks of 64 bytes, but a single chunk at
    // 65535.
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "ligne " + QByteArray::number(i) + " du texte d\xC3\xA9j\xC3\xA0 lu.\n";
    return text;
}

// Three articles are appended after the sample text; the verb article is indexed under two
// records, the noun under one.
const QByteArray RamageArticle = "<i><small>(ra-ma-j') s. m.</small></i>\n    Chant des oiseaux. \n"
                                 "<span foreground=\"#0000CD\">Sans mentir, si votre ramage</span>, "
                                 "<span foreground=\"#B22222\">LA FONT.</span>.";
const QByteArray EtreVerb = "<i><small>(\xC3\xAA-tr') v. n.</small></i> Exister.";
const QByteArray EtreNoun = "<i><small>(\xC3\xAA-tr') s. m.</small></i> Ce qui est.";

// QVERIFY in a void helper returns only from writeFile, so a failed open does not stop the calling
// test at that point.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestDictionaryArticles : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves the whole class; each dictionary gets its own subfolder, and the
    // folder is removed with the test object.
    QTemporaryDir m_dir;

    // A small dictionary in a folder: three headwords of four index records.
    QString makeDictionary(const QString &name, int chunkLength)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        QByteArray text = sampleText();
        // Each offset is the text length just before its article is appended, so the index points
        // exactly at the article's bytes in the inflated text.
        const quint32 ramageAt = quint32(text.size());
        text += RamageArticle;
        const quint32 etreAt = quint32(text.size());
        text += EtreVerb;
        const quint32 nounAt = quint32(text.size());
        text += EtreNoun;
        // ETRE and the first numbered accented record share the verb's offset and size.
        QByteArray index = IndexRecord("ETRE", etreAt, quint32(EtreVerb.size()));
        index += IndexRecord("RAMAGE", ramageAt, quint32(RamageArticle.size()));
        index += IndexRecord("\xC3\x8ATRE.1", etreAt, quint32(EtreVerb.size()));
        index += IndexRecord("\xC3\x8ATRE.2", nounAt, quint32(EtreNoun.size()));
        writeFile(folder + QStringLiteral("/XMLittre.idx"), index);
        writeFile(folder + QStringLiteral("/XMLittre.dict.dz"), MakeDictzip(text, chunkLength));
        return folder;
    }

private slots:
    void spansAcrossChunksReadAsWritten()
    {
        const QByteArray text = sampleText();
        // Chunk lengths range from shorter than a line to one chunk holding the whole text.
        for (const int chunkLength : {64, 100, 4096, 65535}) {
            QByteArray file = MakeDictzip(text, chunkLength);
            QBuffer device(&file);
            QVERIFY(device.open(QIODevice::ReadOnly));
            DictzipFile dz(device);
            QVERIFY2(dz.valid(), qPrintable(dz.error()));
            QVERIFY(dz.compressed());
            // The spans start inside a chunk, cross the 64-byte boundary at 63, cover many chunks,
            // end on the last byte and take the whole text.
            for (const auto &[offset, size] : {std::pair{0, 10}, {63, 2}, {100, 700}, {quint32(text.size()) - 5, 5},
                                               {0, quint32(text.size())}}) {
                const DictzipRead read = dz.read(offset, size);
                QVERIFY2(read.ok(), qPrintable(read.error));
                QCOMPARE(read.bytes, text.mid(offset, size));
            }
            // Asking for 40 bytes from two before the end fails rather than returning a short
            // read.
            QVERIFY(!dz.read(quint32(text.size()) - 2, 40).ok());   // past the end
        }
    }

    // A buffer without the gzip header is read as plain text, uncompressed, at the given offsets.
    void plainTextIsReadInPlace()
    {
        QByteArray text = sampleText();
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        DictzipFile dz(device);
        QVERIFY(dz.valid());
        QVERIFY(!dz.compressed());
        QCOMPARE(dz.read(7, 20).bytes, text.mid(7, 20));
        QVERIFY(!dz.read(quint32(text.size()) - 1, 2).ok());
    }

    void damagedFilesGiveMessages_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = MakeDictzip(sampleText(), 128);
        QTest::newRow("empty gzip header") << QByteArray("\x1f\x8b", 2);
        // A 10-byte header whose flags byte is zero, so no extra field carries the chunk table.
        QTest::newRow("gzip without chunk table") << QByteArray("\x1f\x8b\x08\x00\0\0\0\0\x02\x03", 10) + "xxxx";
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QByteArray flipped = good;
        // XORs every third byte with 0x5a, from offset 200 up to the last eight bytes, which hold
        // the CRC and the size.
        for (qsizetype i = 200; i < flipped.size() - 8; i += 3)
            flipped[i] = char(flipped[i] ^ 0x5a);
        QTest::newRow("scrambled chunks") << flipped;
        QByteArray badTable = good;
        badTable[16] = 0;   // chunk length 0
        badTable[17] = 0;
        QTest::newRow("zero chunk length") << badTable;
    }

    void damagedFilesGiveMessages()
    {
        QFETCH(QByteArray, file);
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        DictzipFile dz(device);
        // Reading 3000 bytes from the start must fail for every row, with a message containing
        // "endommagé".
        const DictzipRead read = dz.read(0, 3000);
        QVERIFY(!read.ok());
        QVERIFY(read.error.contains(QStringLiteral("endommag\u00E9")));
    }

    void indexFindsHomographsAndAccentlessCopiesOnce()
    {
        const QByteArray text = "abcdefghij";
        // Two records share offset 0 and size 2, and a numbered record points at offset 4; the
        // others stand alone.
        QByteArray bytes = IndexRecord("ETRE", 0, 2) + IndexRecord("PASSIONN\xC3\x89, \xC3\x89""E", 2, 2)
                           + IndexRecord("\xC3\x8ATRE.1", 0, 2) + IndexRecord("\xC3\x8ATRE.2", 4, 2)
                           + IndexRecord("COEUR", 6, 2);
        StarDictIndex index(bytes);
        QVERIFY(index.error().isEmpty());
        // All five records are kept, even though lookup merges some of them.
        QCOMPARE(index.size(), 5);
        const QList<StarDictEntry> etre = index.lookup(QStringLiteral("\u00EAtre"));
        // The two numbered records both answer the unaccented word; the record sharing offset 0
        // comes back once, so two entries return, at offsets 0 and 4.
        QCOMPARE(etre.size(), 2);
        QCOMPARE(etre[0].offset, 0u);
        QCOMPARE(etre[1].offset, 4u);
        QCOMPARE(index.lookup(QStringLiteral("passionn\u00E9")).size(), 1);
        QCOMPARE(index.lookup(QStringLiteral("c\u0153ur")).size(), 1);
        // Input without accents still finds the accented record.
        QCOMPARE(index.lookup(QStringLiteral("Passionne")).size(), 1);   // without accent
        QVERIFY(index.lookup(QStringLiteral("rien")).isEmpty());
        QVERIFY(index.lookup(QString()).isEmpty());

        // Cutting three bytes leaves the last record incomplete: the four whole ones are kept and
        // error() is set.
        StarDictIndex cut(bytes.left(bytes.size() - 3));
        QCOMPARE(cut.size(), 4);
        QVERIFY(!cut.error().isEmpty());
    }

    void articlesOfAnInstalledDictionary()
    {
        // A chunk length of 256 spreads the text over many chunks, so the articles at its end lie
        // in later chunks.
        DictionaryArticles dictionary(makeDictionary(QStringLiteral("ok"), 256));
        QVERIFY(dictionary.installed());
        const ArticleLookup ramage = dictionary.lookup(QStringLiteral("ramage"));
        QVERIFY2(ramage.ok(), qPrintable(ramage.error));
        // The article comes back as exactly the stored bytes, decoded as UTF-8.
        QCOMPARE(ramage.articles, QStringList{QString::fromUtf8(RamageArticle)});
        const ArticleLookup etre = dictionary.lookup(QStringLiteral("\u00EAtre"));
        // Both homographs come back, one article each.
        QCOMPARE(etre.articles.size(), 2);
        const ArticleLookup none = dictionary.lookup(QStringLiteral("zzz"));
        QVERIFY(!none.ok());
        // The message names the unknown word between guillemets.
        QVERIFY(none.error.contains(QStringLiteral("\u00AB zzz \u00BB")));
    }

    void missingOrDamagedDictionaryIsSaid()
    {
        DictionaryArticles missing(m_dir.filePath(QStringLiteral("nowhere")));
        QVERIFY(!missing.installed());
        // With no folder, lookup gives the fixed missingText message.
        QCOMPARE(missing.lookup(QStringLiteral("ramage")).error, DictionaryArticles::missingText());

        const QString folder = makeDictionary(QStringLiteral("damaged"), 256);
        QFile text(folder + QStringLiteral("/XMLittre.dict.dz"));
        QVERIFY(text.open(QIODevice::ReadWrite));
        // Cutting the compressed file to a third drops the later chunks holding the ramage
        // article, so the read fails with no articles.
        text.resize(text.size() / 3);
        text.close();
        DictionaryArticles damaged(folder);
        const ArticleLookup lookup = damaged.lookup(QStringLiteral("ramage"));
        QVERIFY(!lookup.ok());
        QVERIFY(lookup.articles.isEmpty());
        QVERIFY2(lookup.error.contains(QStringLiteral("endommag\u00E9")), qPrintable(lookup.error));

        const QString empty = makeDictionary(QStringLiteral("emptyindex"), 256);
        // An empty index finds nothing, so lookup fails even though the text file is whole.
        writeFile(empty + QStringLiteral("/XMLittre.idx"), QByteArray());
        QVERIFY(!DictionaryArticles(empty).lookup(QStringLiteral("ramage")).ok());
    }

    void markupBecomesTextOrSafeTags()
    {
        // An image tag, entities already written and a bare ampersand are appended to the article.
        const QString markup = QString::fromUtf8(RamageArticle) + QStringLiteral("<img src=\"x\"> &lt;b&gt; & co");
        // plain drops the tags and keeps the text, turning the four-space indent after the newline
        // into two spaces.
        const QString plain = ArticleText::plain(markup);
        QVERIFY(plain.startsWith(QStringLiteral("(ra-ma-j') s. m.\n  Chant des oiseaux.")));
        QVERIFY(!plain.contains(QLatin1Char('<') + QStringLiteral("span")));
        const QString html = ArticleText::html(markup);
        // html turns span foreground into font color and escapes any other tag; entities already
        // written stay as they are, and a bare ampersand becomes &amp;.
        QVERIFY(html.contains(QStringLiteral("<font color=\"#0000CD\">Sans mentir")));
        QVERIFY(html.contains(QStringLiteral("&lt;img src=&quot;x&quot;&gt;")));
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt; &amp; co")));
        QVERIFY(!html.contains(QStringLiteral("<img")));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryArticles)
#include "tst_dictionaryarticles.moc"
