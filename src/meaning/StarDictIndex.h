#pragma once

// The index of a StarDict dictionary (.idx): headwords (UTF-8, ended by a
// zero byte), each followed by the offset and the size of its article in the
// text, 32-bit big-endian. The dictionary's headwords are in capitals,
// inflections after a comma ("PASSIONNÉ, ÉE"), homographs numbered
// ("SOUVENIR.1"), some given twice, with and without accents.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

struct StarDictEntry {
    QString headword;
    quint32 offset = 0;
    quint32 size = 0;
};

class StarDictIndex {
public:
    // Reads an index; a record cut short ends it and sets error().
    explicit StarDictIndex(const QByteArray &bytes);

    QString error() const { return m_error; }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    const StarDictEntry &entry(qsizetype i) const { return m_entries[size_t(i)]; }

    // The articles of a word, each once, in the index's order: the headwords
    // spelt as the word first (accents and case as given, "être" finds
    // "ÊTRE.1", "ÊTRE.2"), else those spelt alike without accents.
    QList<StarDictEntry> lookup(const QString &word) const;

    // "PASSIONNÉ, ÉE" and "SOUVENIR.1" as "PASSIONNÉ" and "SOUVENIR"; a word
    // in the same form ("cœur" as "COEUR").
    static QString headwordKey(const QString &text);
    static QString unaccented(const QString &key);

private:
    std::vector<StarDictEntry> m_entries;
    QHash<QString, QList<int>> m_byKey;
    QHash<QString, QList<int>> m_byUnaccented;
    QString m_error;
};
