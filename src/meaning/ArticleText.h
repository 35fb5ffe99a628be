#pragma once

// The dictionary's articles are written in Pango markup: italics, bold,
// sizes and coloured spans (quotations, authors, works). Here they become
// plain text for the terminal, or the few tags a text view shows; anything
// else in the markup is shown as text, never obeyed.
#include <QString>

namespace ArticleText {
// Tags removed, entities read, each paragraph on a line of its own.
QString plain(const QString &markup);
// Italics, bold, sizes and colours kept; every other character escaped.
QString html(const QString &markup);
} // namespace ArticleText
