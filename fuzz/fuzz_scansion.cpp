// The scansion of any text, with the word list empty (every word counted by
// its spelling): the JSON of rimes --scander is valid and has one entry per
// line, and a line edited alone gives the same figures as the whole poem
// scanned again.
#include "FuzzInput.h"
#include "cli/RimesScansion.h"
#include "lexicon/WordList.h"
#include "verse/PoemScanner.h"
#include "verse/VerseLexicon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
bool sameFigures(const QList<PoemLine> &a, const QList<PoemLine> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const PoemLine &x = a[i];
        const PoemLine &y = b[i];
        if (x.scan.text != y.scan.text || x.scan.syllables != y.scan.syllables || x.metre != y.metre
            || x.rhymeLetter != y.rhymeLetter || x.partner != y.partner || x.warnings.size() != y.warnings.size())
            return false;
        for (qsizetype w = 0; w < x.warnings.size(); ++w) {
            if (x.warnings[w].code != y.warnings[w].code || x.warnings[w].text != y.warnings[w].text)
                return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const WordList words;
    static const VerseLexicon lexicon(words);
    // A poem of a few dozen lines says all a longer one would, quicker.
    if (size < 2 || size > 2048)
        return 0;
    // The first byte picks the line edited; the rest is the poem, then the
    // new line after its last NUL.
    const int pick = data[0];
    const QList<QByteArray> parts = FuzzInput::bytes(data + 1, size - 1).split('\0');
    const QString text = QString::fromUtf8(parts.first());
    if (text.count(QLatin1Char('\n')) > 64)
        return 0;
    const QString edited = parts.size() > 1 ? QString::fromUtf8(parts.last()).remove(QLatin1Char('\n')) : QString();

    PoemScanner scanner(lexicon);
    scanner.setText(text);
    const QList<PoemLine> &lines = scanner.lines();
    const QJsonDocument json = QJsonDocument::fromJson(ScansionJson(lines));
    if (!json.isObject() || json.object().value(QStringLiteral("vers")).toArray().size() != lines.size())
        __builtin_trap();
    if (lines.size() != text.split(QLatin1Char('\n')).size())
        __builtin_trap();
    ScansionText(lines);

    const int line = pick % scanner.lineCount();
    scanner.setLine(line, edited);
    QStringList whole = text.split(QLatin1Char('\n'));
    whole[line] = edited;
    PoemScanner again(lexicon);
    again.setText(whole.join(QLatin1Char('\n')));
    if (!sameFigures(scanner.lines(), again.lines()))
        __builtin_trap();
    return 0;
}
