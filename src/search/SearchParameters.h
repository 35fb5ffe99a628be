#pragma once

// The plain inputs of one search, as the main window's controls give them.
#include "search/RhymeGenre.h"
#include "search/RhymeNumber.h"

#include <QString>
#include <optional>

struct SearchParameters {
    // Text of the input box, already filtered (FilterInputText).
    QString typedText;

    bool richRhymes = true;     // "Rime riche."
    bool approxRhymes = true;   // "Rime pauvre ou suffis."
    bool wordEndings = true;    // "Terminaison du  mot."
    int endingLength = 5;       // 2 to 5 last letters

    // "Toutes" or "1" to "9".
    QString syllableFilter = QStringLiteral("Toutes");
    // "Toutes", "Adjectif", "Nom" or "Verbe"; the category filter is on only
    // when this is not "Toutes", and then categoryCode is what is looked for.
    QString categoryFilter = QStringLiteral("Toutes");
    // "ADJ", "NOM" or "VER"; may keep an old code while categoryFilter is "Toutes".
    QString categoryCode;
    // Taken also while its check box is disabled.
    bool excludeConjugated = false;
    // "Toutes", "Masculine", "Féminine" or "Comme le mot": the genre of the
    // rhyme kept ("Comme le mot": the searched word's own).
    QString genreFilter = QStringLiteral("Toutes");
    // "Même nombre": only rhymes of the searched word's number (plurals with
    // plurals, the -ent of verbs with -ent).
    bool sameNumber = false;
    // The searched word's genre and number, set by the search run from the
    // word's own line (or its spelling when the list lacks it): what
    // "Comme le mot" and "Même nombre" compare with.
    // A word the list lacks is pronounced by the French voice (FrenchVoice)
    // when this is on (the window and the command line); off, its sounds are
    // sought by its written ending as before.
    bool guessAbsentWords = false;
    std::optional<RhymeGenre> searchedGenre;
    std::optional<RhymeNumber> searchedNumber;

    bool showDuplicates = false;
    bool showSecondaryMessages = true;
    bool spellCheckOn = false;
    // Each list in French dictionary order instead of the word list's order
    // (commonest words first).
    bool alphabetical = false;
};

// The category code that goes with a category caption: "Adjectif" gives
// "ADJ", "Nom" "NOM", "Verbe" "VER"; anything else gives "".
QString CategoryCodeFor(const QString &categoryFilter);
