#pragma once

// The short definitions the data build makes from the dictionary: for each
// form of the word list, the first sense or two of its lemma's article with
// the pronunciation note ("(ra-ma-j') s. m. 1° Rameau, branchage ...").
// The item is read when a definition is first asked for, not at start-up.
#include "meaning/SortedLines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Definition {
    QString headword;   // the lemma whose article it comes from ("porter" for "portait")
    QString text;
};

class DefinitionStore {
public:
    static inline const QString ItemType = QStringLiteral("4_DEFINITIONS");
    static constexpr int ItemId = 301;

    // An item: lines "headword<TAB>definition", a blank line, then lines
    // "form<TAB>headword[;headword]", each part in code point order (UTF-8
    // byte order). Lines are found by halving, in place: opening the item is
    // only finding its line starts. Lines without a tab are left out.
    explicit DefinitionStore(const QByteArray &item);
    // The program's own item, read on the first call.
    static const DefinitionStore &shipped();

    // The definitions of a word as typed or listed (any case, "oe" or "œ"),
    // its own headword first; empty when the data has none.
    QList<Definition> lookup(const QString &word) const;
    // The headwords a form is defined by, or the form itself when it is one.
    QStringList headwordsOf(const QString &form) const;
    QString definitionOf(const QString &headword) const;
    // The headwords of a form whose own spelling is not one, as stored
    // ("porte;porter"), for the theme search's quick path.
    std::optional<QByteArrayView> storedHeadwordsOf(QByteArrayView form) const { return m_forms.find(form); }

    qsizetype headwordCount() const { return m_headwords.size(); }
    qsizetype formCount() const { return m_forms.size(); }

private:
    QByteArray m_item;
    SortedLines m_headwords;
    SortedLines m_forms;
};
