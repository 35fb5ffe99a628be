#pragma once

// The short definitions the data build makes from the dictionary: for each
// form of the word list, the first sense or two of its lemma's article with
// the pronunciation note ("(ra-ma-j') s. m. 1° Rameau, branchage ...").
// The item is read when a definition is first asked for, not at start-up.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct Definition {
    QString headword;   // the lemma whose article it comes from ("porter" for "portait")
    QString text;
};

class DefinitionStore {
public:
    static inline const QString ItemType = QStringLiteral("4_DEFINITIONS");
    static constexpr int ItemId = 301;

    // An item: lines "headword<TAB>definition", a blank line, then lines
    // "form<TAB>headword[;headword]". Lines without a tab are skipped.
    explicit DefinitionStore(const QByteArray &item);
    // The program's own item, read on the first call.
    static const DefinitionStore &shipped();

    // The definitions of a word as typed or listed (any case, "oe" or "œ"),
    // its own headword first; empty when the data has none.
    QList<Definition> lookup(const QString &word) const;
    // The headwords a form is defined by, or the form itself when it is one.
    QStringList headwordsOf(const QString &form) const;
    QString definitionOf(const QString &headword) const { return m_text.value(headword); }

    qsizetype headwordCount() const { return m_text.size(); }
    qsizetype formCount() const { return m_forms.size(); }
    // Every headword with its definition (for the theme data).
    const QHash<QString, QString> &all() const { return m_text; }

private:
    QHash<QString, QString> m_text;
    QHash<QString, QStringList> m_forms;
};
