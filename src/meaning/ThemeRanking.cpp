#include "meaning/ThemeRanking.h"

#include "meaning/DefinitionStore.h"
#include "meaning/ThemeProfiles.h"

#include <algorithm>

namespace {
// What each sign adds to a word's score.
constexpr int IsTheme = 12;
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
    m_theme.insert(word);
    for (const QString &lemma : lemmasOf(word))
        m_theme.insert(lemma);
    for (const QString &lemma : std::as_const(m_theme))
        for (const QString &w : m_profiles.near(lemma))
            m_near.insert(w);
    for (const QString &w : std::as_const(m_near))
        for (const QString &far : m_profiles.near(w))
            if (!m_near.contains(far) && !m_theme.contains(far))
                m_far.insert(far);
}

QStringList ThemeRanking::lemmasOf(const QString &form) const
{
    QStringList lemmas = m_definitions.headwordsOf(form);
    const QString lower = form.toLower();
    if (!lemmas.contains(lower))
        lemmas.append(lower);
    return lemmas;
}

int ThemeRanking::lemmaScore(const QString &lemma) const
{
    if (m_theme.contains(lemma))
        return IsTheme;
    int score = 0;
    if (m_near.contains(lemma))
        score += InNear;
    else if (m_far.contains(lemma))
        score += InFar;
    for (const QString &w : m_profiles.near(lemma)) {
        if (m_theme.contains(w))
            score += NamesTheme;
        else if (m_near.contains(w))
            score += SharesNear;
        else if (m_far.contains(w))
            score += SharesFar;
    }
    return score;
}

int ThemeRanking::score(const QString &form) const
{
    if (m_theme.isEmpty())
        return 0;
    int best = 0;
    for (const QString &lemma : lemmasOf(form))
        best = std::max(best, lemmaScore(lemma));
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
    std::stable_sort(related.begin(), related.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // One form of each related word first ("naufrage"), so that the top of
    // the list shows many words; their other forms ("naufrages") after.
    QList<int> out;
    QList<int> again;
    QSet<QString> seen;
    out.reserve(forms.size());
    for (const auto &r : related) {
        const QString lemma = lemmasOf(forms[r.second]).constFirst();
        (seen.contains(lemma) ? again : out).append(r.second);
        seen.insert(lemma);
    }
    out.append(again);
    out.append(others);
    return out;
}
