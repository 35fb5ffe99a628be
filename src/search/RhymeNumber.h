#pragma once

// The number of a rhyme, as classical verse matches them: a plural ending
// (-s, -x, -z) rhymes with a plural ending, the silent -ent of verbs with
// -ent, every other ending with the others ('yeux' goes with 'cieux', not
// with 'dieu').
#include <QStringView>

enum class RhymeNumber { Singular, Plural, VerbPlural };

// The number of a headword whose line gives exactSound and categories; an
// expression takes the number of its last word.
RhymeNumber RhymeNumberOf(QStringView headword, QStringView exactSound, QStringView categories);
