#pragma once

// What each lemma is about: the words nearest to it in meaning, made by the
// data build from the thesaurus, the definitions and the quotations
// ("mer": eau, flot, onde, marée, océan ...). Read when a theme is first
// asked for.
#include "meaning/SortedLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ThemeProfiles {
public:
    static inline const QString ItemType = QStringLiteral("6_THEMES");
    static constexpr int ItemId = 303;

    // An item: "lemma<TAB>word word word ..." a line, nearest first, in
    // UTF-8 byte order of the lemmas.
    explicit ThemeProfiles(const QByteArray &item);
    static const ThemeProfiles &shipped();

    // The words near a lemma, empty when the data has none.
    QStringList near(const QString &lemma) const;
    // The same words as stored, separated by blanks.
    std::optional<QByteArrayView> nearAsStored(QByteArrayView lemma) const { return m_lines.find(lemma); }
    bool contains(const QString &lemma) const { return m_lines.find(lemma.toUtf8()).has_value(); }
    qsizetype size() const { return m_lines.size(); }

private:
    QByteArray m_item;
    SortedLines m_lines;
};
