#pragma once

// The scansion of one line on its own: its words, each word's readings in
// its place (mute e counted, elided or silent at the end), the totals they
// allow, the rhyme of its end and its hiatuses.
#include "verse/VerseTypes.h"

class VerseLexicon;

// A line longer than this is no verse: it is kept in the poem as it is, but
// not counted (its LineScan has no words and tooLong set), so that a pasted
// page of prose cannot hold the poem's window.
inline constexpr int LongestScannedLine = 1000;
// What a line too long to be counted is marked with, in French.
QString TooLongLineText();
inline const QString TooLongLineKey = QStringLiteral("vers-trop-long");

LineScan ScanLine(const VerseLexicon &lexicon, const QString &text);
