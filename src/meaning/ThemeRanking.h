#pragma once

// Rhymes on a theme: how near in meaning a word is to the theme word. The
// theme's circle is the theme (its lemmas), the words near it, and the words
// near those; a word scores by standing in that circle, by naming the theme
// among its own near words, and by the near words it shares with the circle.
// Related words come first in a list, the others keep their order after them.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class DefinitionStore;
class ThemeProfiles;

class ThemeRanking {
public:
    // The stores must outlive the ranking.
    ThemeRanking(const ThemeProfiles &profiles, const DefinitionStore &definitions, const QString &theme);

    // Whether the theme is known to the data at all.
    bool known() const { return !m_near.isEmpty(); }
    // 0 for a word unrelated to the theme; higher is nearer.
    int score(const QString &form) const;
    bool related(const QString &form) const { return score(form) >= RelatedScore; }
    // The order to show forms in: the related ones first, nearest first (ties
    // in the given order; one form of each word before the others' second
    // forms), then the others in the given order.
    QList<int> order(const QStringList &forms) const;

    static constexpr int RelatedScore = 6;

private:
    int lemmaScore(const QString &lemma) const;
    QStringList lemmasOf(const QString &form) const;

    const ThemeProfiles &m_profiles;
    const DefinitionStore &m_definitions;
    QSet<QString> m_theme;          // the theme word and its lemmas
    QSet<QString> m_near;           // the words near the theme
    QSet<QString> m_far;            // the words near those
};
