#pragma once

// The list of words whose h is aspirated ("haine", "héros"), one word a line,
// UTF-8; blank lines and lines starting with "#" are notes. Words come out
// trimmed and in lower case.
#include <QByteArray>
#include <QSet>
#include <QString>

namespace AspiratedList {
QSet<QString> parse(const QByteArray &bytes);
}
