#pragma once

// The searched word's own forms: the word itself, its plural and feminine,
// and the persons and participles of a verb in -er ('pleurer': pleuré,
// pleurait, pleurerai). A rhyme list shows them last, marked: a poet does
// not rhyme a word with itself.
#include <QString>
#include <QStringView>

class OwnForms {
public:
    explicit OwnForms(const QString &typedWord);
    // Whether a headword is the searched word or one of its own forms.
    bool contains(QStringView headword) const;

private:
    QString m_word;
    // The stems the word's forms are made on: the word itself, and for a
    // word in -er, -é, -ée... its verb stem.
    QString m_stem;
    bool m_verbStem = false;
};

// The mark after a listed line that is one of the searched word's own forms.
inline const QString OwnFormMark = QStringLiteral("  (forme du mot cherch\u00E9)");
// The mark of a line that gives a word's older reading, kept for verse.
inline const QString OldReadingMark = QStringLiteral("  (ancienne prononciation)");
