#pragma once

// Rhymes on a theme: how near in meaning a word is to the theme word. The
// theme's circle is the theme (its lemmas), the words near it, and the words
// near those; a word scores by standing in that circle, by naming the theme
// among its own near words, and by the near words it shares with the circle.
// Related words come first in a list, the others keep their order after them.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DefinitionStore;
class ThemeProfiles;

class ThemeRanking {
public:
    // The stores must outlive the ranking.
    ThemeRanking(const ThemeProfiles &profiles, const DefinitionStore &definitions, const QString &theme);

    // Whether the theme is known to the data at all.
    bool known() const { return m_circle.size() > m_themeSize; }
    // 0 for a word unrelated to the theme; higher is nearer.
    int score(const QString &form) const;
    bool related(const QString &form) const { return score(form) >= RelatedScore; }
    // The order to show forms in: the related ones first, nearest first (ties
    // in the given order; one form of each word before the others' second
    // forms), then the others in the given order.
    QList<int> order(const QStringList &forms) const;
    // The same, the forms marked to keep last (the searched word's own
    // forms) staying at the end in their given order.
    QList<int> order(const QStringList &forms, const QList<bool> &keptLast) const;

    static constexpr int RelatedScore = 6;

private:
    // Scores are reckoned on the items' bytes, without making strings: a
    // theme search goes through thousands of rhymes.
    enum class Circle : quint8 { None, Theme, Near, Far };
    int lemmaScore(QByteArrayView lemma) const;
    Circle circleOf(QByteArrayView word) const;
    QStringList lemmasOf(const QString &form) const;

    const ThemeProfiles &m_profiles;
    const DefinitionStore &m_definitions;
    // The theme word and its lemmas, the words near the theme, the words
    // near those: UTF-8, each in the nearest circle it stands in.
    QHash<QByteArray, Circle> m_circle;
    qsizetype m_themeSize = 0;
};
