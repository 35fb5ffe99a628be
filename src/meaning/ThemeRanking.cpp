/*
 * The constructor builds the theme's circle once: the theme's lemmas, their near words, then those
 * words' near words, each word staying in the first circle it entered. score reads the stored
 * bytes of a form and its lemmas against that circle, and order sorts forms into related and other
 * groups by it. Profiles and definitions are held by reference and asked again on every score.
 */
#include "meaning/ThemeRanking.h"

#include "meaning/DefinitionStore.h"
#include "meaning/ThemeProfiles.h"

#include <QSet>

#include <algorithm>

namespace {
// What each sign adds to a word's score.
constexpr int IsTheme = 100;   // a form of the theme word itself comes first
constexpr int InNear = 8;
constexpr int InFar = 2;
constexpr int NamesTheme = 6;
constexpr int SharesNear = 3;
constexpr int SharesFar = 1;
} // namespace

ThemeRanking::ThemeRanking(const ThemeProfiles &profiles, const DefinitionStore &definitions, const QString &theme)
    : m_profiles(profiles)
    , m_definitions(definitions)
{
    const QString word = theme.trimmed().toLower();
    if (word.isEmpty())
        return;
    // lemmasOf always adds the lowered word itself, so at least one theme entry exists and known()
    // compares against that count.
    const QStringList themeLemmas = lemmasOf(word);
    for (const QString &lemma : themeLemmas)
        m_circle.insert(lemma.toUtf8(), Circle::Theme);
    m_themeSize = m_circle.size();
    QStringList near;
    for (const QString &lemma : themeLemmas)
        near += m_profiles.near(lemma);
    auto add = [this](const QString &w, Circle circle) {
        const QByteArray bytes = w.toUtf8();
        if (!m_circle.contains(bytes))
            m_circle.insert(bytes, circle);
    };
    // All near words go in before any far word, so a word both near and far stays Near.
    for (const QString &w : std::as_const(near))
        add(w, Circle::Near);
    for (const QString &w : std::as_const(near))
        for (const QString &far : m_profiles.near(w))
            add(far, Circle::Far);
}

ThemeRanking::Circle ThemeRanking::circleOf(QByteArrayView word) const
{
    return m_circle.value(QByteArray::fromRawData(word.data(), word.size()), Circle::None);
}

QStringList ThemeRanking::lemmasOf(const QString &form) const
{
    QStringList lemmas = m_definitions.headwordsOf(form);
    const QString lower = form.toLower();
    if (!lemmas.contains(lower))
        lemmas.append(lower);
    return lemmas;
}

int ThemeRanking::lemmaScore(QByteArrayView lemma) const
{
    const Circle own = circleOf(lemma);
    if (own == Circle::Theme)
        return IsTheme;
    // A lemma in the circle gets its own weight, then more for each of its near words found there.
    // A Near lemma whose near words hold the theme and two Near words scores 8 + 6 + 3 + 3 = 20.
    int score = own == Circle::Near ? InNear : own == Circle::Far ? InFar : 0;
    const std::optional<QByteArrayView> near = m_profiles.nearAsStored(lemma);
    if (!near)
        return score;
    for (qsizetype at = 0; at < near->size();) {
        qsizetype end = near->indexOf(' ', at);
        if (end < 0)
            end = near->size();
        switch (circleOf(near->sliced(at, end - at))) {
        case Circle::Theme:
            score += NamesTheme;
            break;
        case Circle::Near:
            score += SharesNear;
            break;
        case Circle::Far:
            score += SharesFar;
            break;
        case Circle::None:
            break;
        }
        at = end + 1;
    }
    return score;
}

int ThemeRanking::score(const QString &form) const
{
    if (m_circle.isEmpty())
        return 0;
    const QByteArray key = form.toLower().toUtf8();
    int best = lemmaScore(key);
    // The form counts as itself and as each ';'-separated lemma the definitions store for it; the
    // best of these scores is kept.
    if (const std::optional<QByteArrayView> lemmas = m_definitions.storedHeadwordsOf(key)) {
        for (qsizetype at = 0; at < lemmas->size();) {
            qsizetype end = lemmas->indexOf(';', at);
            if (end < 0)
                end = lemmas->size();
            best = std::max(best, lemmaScore(lemmas->sliced(at, end - at)));
            at = end + 1;
        }
    }
    return best;
}

QList<int> ThemeRanking::order(const QStringList &forms) const
{
    QList<std::pair<int, int>> related;   // (score, index)
    QList<int> others;
    for (int i = 0; i < forms.size(); ++i) {
        const int s = score(forms[i]);
        if (s >= RelatedScore)
            related.append({s, i});
        else
            others.append(i);
    }
    // The sort compares scores alone and is stable, so equal scores keep the given order.
    std::stable_sort(related.begin(), related.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // One form of each related word first ("naufrage"), so that the top of
    // the list shows many words; their other forms ("naufrages") after.
    QList<int> out;
    QList<int> again;
    QSet<QString> seen;
    out.reserve(forms.size());
    for (const auto &r : related) {
        // lemmasOf never returns an empty list, since it adds the lowered form. A second form of a
        // lemma already seen goes to again, which follows all first forms.
        const QString lemma = lemmasOf(forms[r.second]).constFirst();
        (seen.contains(lemma) ? again : out).append(r.second);
        seen.insert(lemma);
    }
    out.append(again);
    out.append(others);
    return out;
}

QList<int> ThemeRanking::order(const QStringList &forms, const QList<bool> &keptLast) const
{
    QList<int> out = order(forms);
    // Forms marked true move after the others, both sides keeping their order. An index beyond
    // keptLast counts as unmarked.
    std::stable_partition(out.begin(), out.end(), [&keptLast](int i) { return i >= keptLast.size() || !keptLast[i]; });
    return out;
}
