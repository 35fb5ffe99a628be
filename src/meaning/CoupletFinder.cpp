#include "meaning/CoupletFinder.h"

#include "verse/LineScansion.h"
#include "verse/VerseLexicon.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <limits>

namespace {
// The metres of classical verse, commonest first.
constexpr std::array Metres{12, 8, 10, 7, 6};

// Where a line may start: a word with a capital, not the first one.
QList<qsizetype> capitalStarts(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("(?<![\\w'\u2019-])[[:upper:]]"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QList<qsizetype> starts;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const qsizetype at = it.next().capturedStart();
        if (at > 0)
            starts.append(at);
    }
    return starts;
}

// A piece ends on a word: the first line of "Qu'il te souvienne De ..." may
// be a part of a line, not a piece ending with "l'".
bool endsOnWord(const QString &piece)
{
    const QString t = piece.trimmed();
    return !t.isEmpty() && !t.endsWith(QLatin1Char('\'')) && !t.endsWith(QChar(0x2019));
}
} // namespace

CoupletFinder::CoupletFinder(const VerseLexicon &lexicon)
    : m_lexicon(lexicon)
{
}

int CoupletFinder::metreOf(const QString &line) const
{
    const LineScan scan = ScanLine(m_lexicon, line);
    for (const int metre : Metres)
        if (scan.possibleCounts.contains(metre))
            return metre;
    return 0;
}

QuotationLines CoupletFinder::cutIntoLines(const QString &quotation) const
{
    const QString text = quotation.simplified();
    QList<qsizetype> bounds = capitalStarts(text);
    if (bounds.isEmpty() || bounds.size() > MostCuts)
        return {};
    bounds.prepend(0);
    bounds.append(text.size());
    const int n = int(bounds.size()) - 1;   // pieces between bounds

    // best[j]: the most full lines a cut of the text up to bound j holds, the
    // first piece allowed to be a part of a line; a middle piece must be full.
    constexpr int None = std::numeric_limits<int>::min() / 2;
    std::vector<int> best(size_t(n) + 1, None), from(size_t(n) + 1, -1), metreAt(size_t(n) + 1, 0);
    QHash<quint64, int> metres;
    auto metre = [&](int i, int j) {
        const quint64 key = (quint64(i) << 32) | quint64(j);
        const auto found = metres.constFind(key);
        if (found != metres.constEnd())
            return *found;
        const QString piece = text.mid(bounds[i], bounds[j] - bounds[i]);
        const int m = endsOnWord(piece) ? metreOf(piece) : 0;
        metres.insert(key, m);
        return m;
    };
    best[0] = 0;
    for (int j = 1; j <= n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (best[size_t(i)] == None)
                continue;
            const int m = metre(i, j);
            const bool partAllowed = i == 0 || j == n;
            if (m == 0 && !(partAllowed && endsOnWord(text.mid(bounds[i], bounds[j] - bounds[i]))))
                continue;
            const int score = best[size_t(i)] + (m > 0 ? 1 : 0);
            if (score > best[size_t(j)]) {
                best[size_t(j)] = score;
                from[size_t(j)] = i;
                metreAt[size_t(j)] = m;
            }
        }
    }
    if (best[size_t(n)] < 2)
        return {};
    QuotationLines out;
    for (int j = n; j > 0; j = from[size_t(j)]) {
        out.lines.prepend(text.mid(bounds[from[size_t(j)]], bounds[j] - bounds[from[size_t(j)]]).trimmed());
        out.metres.prepend(metreAt[size_t(j)]);
    }
    return out;
}

QList<FoundCouplet> CoupletFinder::couplets(const QString &quotation) const
{
    const QuotationLines cut = cutIntoLines(quotation);
    QList<LineScan> scans;
    for (const QString &line : cut.lines)
        scans.append(ScanLine(m_lexicon, line));
    QList<FoundCouplet> found;
    QList<bool> paired(scans.size(), false);
    for (qsizetype a = 0; a < scans.size(); ++a) {
        if (cut.metres[a] == 0 || paired[a] || scans[a].rhymeKey.isEmpty())
            continue;
        for (qsizetype b = a + 1; b < scans.size() && b <= a + 3; ++b) {
            if (cut.metres[b] == 0 || paired[b] || scans[b].rhymeKey != scans[a].rhymeKey)
                continue;
            // The first and the last piece may be parts of lines that happen
            // to scan ("Je rougis que mon père," the half of an alexandrine):
            // they pair only with a line of their own metre.
            const bool edge = a == 0 || b == scans.size() - 1;
            if (edge && cut.metres[a] != cut.metres[b])
                continue;
            const QString first = scans[a].rhymeWord().toLower();
            const QString second = scans[b].rhymeWord().toLower();
            if (first == second || !m_lexicon.contains(first) || !m_lexicon.contains(second))
                continue;
            paired[a] = paired[b] = true;
            found.append({cut.lines[a], cut.lines[b], first, second});
            break;
        }
    }
    return found;
}
