// make_couplets: the data build's couplet step. Reads the dictionary's verse
// quotations ("quotation<TAB>author<TAB>work" a line, UTF-8) and writes the
// couplets the program's scansion finds in them, one a line:
// "word<TAB>partner<TAB>first line<TAB>second line<TAB>author<TAB>work".
#include "cli/RimesWordList.h"
#include "lexicon/DataItems.h"
#include "meaning/CoupletFinder.h"
#include "verse/VerseLexicon.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Exit codes: 2 for a wrong call or files that cannot be opened, 3 for an unusable word list,
    // 4 when writing failed, 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_couplets QUOTATIONS.tsv COUPLETS.tsv\n");
        return 2;
    }
    WordList words;
    // The word list comes from the program's own data items, not from the arguments. The lexicon
    // and the couplet finder are built from it before any quotation is read.
    const RimesWordListLoad load = LoadRimesWordList(words, DataItems::read(DataItems::WordListType, DataItems::WordListId),
                                                     DataItems::read(DataItems::WordListTablesType, DataItems::WordListId));
    if (!load.usable) {
        std::fprintf(stderr, "make_couplets: %s\n", qPrintable(load.message));
        return 3;
    }
    const VerseLexicon lexicon(words);
    const CoupletFinder finder(lexicon);

    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_couplets: cannot open the files\n");
        return 2;
    }
    int quotations = 0;
    int found = 0;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        // A line that does not split into exactly three fields is skipped and not counted as a
        // quotation.
        if (fields.size() != 3)
            continue;
        ++quotations;
        // A quotation may give no couplet or several; each gives one row, with the quotation's
        // author and work repeated on every row.
        for (const FoundCouplet &c : finder.couplets(QString::fromUtf8(fields[0]))) {
            const QStringList row{c.firstWord, c.secondWord, c.firstLine, c.secondLine,
                                  QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2])};
            out.write(row.join(QLatin1Char('\t')).toUtf8() + '\n');
            ++found;
        }
    }
    std::fprintf(stderr, "make_couplets: %d quotations, %d couplets\n", quotations, found);
    // The counts go to stderr; the exit code reflects only the output file's error state.
    return out.error() == QFileDevice::NoError ? 0 : 4;
}
