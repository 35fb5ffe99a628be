#pragma once

// The couplets of the classics: from the dictionary's verse quotations, two
// lines that end on rhyming words, with their author and work. The data
// build finds them with the program's own scansion; the item is read when
// first asked for.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct Couplet {
    QString word;        // the rhyme word asked about, as the line ends it
    QString partner;     // the word the poet rhymed it with
    QString firstLine;   // the two lines in the poem's order
    QString secondLine;
    QString author;      // "La Fontaine"
    QString work;        // "Fables"
};

class CoupletStore {
public:
    static inline const QString ItemType = QStringLiteral("5_CLASSIQUES");
    static constexpr int ItemId = 302;

    // An item: one couplet a line, "word<TAB>partner<TAB>first line<TAB>second
    // line<TAB>author<TAB>work", the words in lower case. Other lines are skipped.
    explicit CoupletStore(const QByteArray &item);
    static const CoupletStore &shipped();

    // The couplets a form ends a line of, commonest partner first.
    QList<Couplet> lookup(const QString &form) const;
    // The words the classics rhymed a form with, each once.
    QStringList partners(const QString &form) const;
    qsizetype formCount() const { return m_byWord.size(); }
    qsizetype coupletCount() const { return qsizetype(m_couplets.size()); }

    // "ramage — plumage : « Sans mentir, si votre ramage / Se rapporte à votre
    // plumage », La Fontaine, Fables"
    static QString text(const Couplet &couplet);

private:
    std::vector<Couplet> m_couplets;   // as stored, word and partner in the file's order
    QHash<QString, QList<int>> m_byWord;
};
