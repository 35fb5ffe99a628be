#pragma once

// A line cut into the syllables the scansion counted, as a prosody manual
// marks them: "De/main,/ dès/ l'aub(e),/ à/ l'heur(e)// où/ blan/chit/ la/
// cam/pagn(e)". Each syllable knows its kind: an ordinary one, a counted
// mute e, or one a diérèse says apart; the mute e not counted (elided, or
// at the end of the line) is shown in parentheses.
#include "verse/VerseTypes.h"

#include <QList>
#include <QString>

enum class SyllableKind { Plain, MuteE, Diaeresis };

// "syllabe", "e-muet", "dierese".
QString SyllableKindKey(SyllableKind kind);

struct CutSyllable {
    QString text;           // its letters, an elided word before it included ("l'au")
    SyllableKind kind = SyllableKind::Plain;
    int word = 0;           // index in LineScan::words
    int end = 0;            // position in the line just after its last letter
    QString silent;         // a mute ending after it that is not counted ("e", "es", "ent")
    bool caesuraAfter = false;
    bool rareReading = false;  // its word is read in a count other than its usual one
};

// The syllables of a scanned line, in order; caesura is the syllable after
// which the césure falls, 0 for none.
QList<CutSyllable> CutLine(const LineScan &scan, int caesura);
// The line as written, with "/" after each syllable, "//" at the césure,
// "(e)" round a mute e not counted, a breve on a counted mute e of a longer
// word ("ĕ"), a diaeresis on the vowel a diérèse says apart ("li/ön"), and
// "*" after a word read in a count other than its usual one.
QString CutLineText(const LineScan &scan, int caesura);
// The césure of a line judged against metre 12 or 10: 6 or 4, else 0.
int CaesuraOf(const PoemLine &line);
