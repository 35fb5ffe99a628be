#pragma once

// A line's figures in words, as a screen reader says them and the table of
// lines shows them: "Vers 3 : 12 syllabes, rime A, féminine, alerte : hiatus".
#include <QString>

struct LineFigures;

namespace LineSummary {
QString syllables(int count);
QString genre(const QString &letter);
// Empty figures (a blank line) give "Vers 3 : vide".
QString spoken(int line, const LineFigures &figures);
} // namespace LineSummary
