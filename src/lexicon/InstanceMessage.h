#pragma once

// What a later start sends the running copy: the files it was asked to open,
// one absolute path per line, UTF-8. The running copy trusts none of it: the
// message, each path and the number of paths are limited, and a line that
// is not an absolute path is dropped.
#include <QByteArray>
#include <QStringList>

namespace InstanceMessage {
inline constexpr qsizetype LargestMessage = 64 * 1024;
inline constexpr qsizetype LongestPath = 4096;
inline constexpr qsizetype MostFiles = 32;

QByteArray compose(const QStringList &files);
// At most MostFiles paths, in the order received.
QStringList parse(const QByteArray &message);
} // namespace InstanceMessage
