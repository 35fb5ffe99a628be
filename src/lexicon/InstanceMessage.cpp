/*
 * Turns a list of file paths into a newline-separated UTF-8 message and back, applying the
 * header's limits on both sides. compose skips any path it cannot carry instead of failing. parse
 * reads no further than LargestMessage bytes and keeps lines that are absolute, valid UTF-8 paths,
 * up to MostFiles of them. Both sides use the same separator.
 */
#include "lexicon/InstanceMessage.h"

#include <QStringDecoder>

namespace InstanceMessage {
namespace {
constexpr char kSeparator = '\n';

bool sendable(const QString &file)
{
    return !file.isEmpty() && !file.contains(QLatin1Char(kSeparator)) && !file.contains(QChar(0));
}
} // namespace

QByteArray compose(const QStringList &files)
{
    QByteArray message;
    qsizetype count = 0;
    for (const QString &file : files) {
        // A path holding the separator or a NUL would split into wrong lines when parsed, so it is
        // skipped; once MostFiles are in, every later path is skipped.
        if (!sendable(file) || count == MostFiles)
            continue;
        const QByteArray line = file.toUtf8() + kSeparator;
        // The +1 is the separator byte. A line too big for what is left is dropped, but a shorter
        // later one may still fit: with 65530 bytes in, a 10-byte line is skipped and a 6-byte
        // line is added.
        if (line.size() > LongestPath + 1 || message.size() + line.size() > LargestMessage)
            continue;
        message += line;
        ++count;
    }
    return message;
}

QStringList parse(const QByteArray &message)
{
    QStringList files;
    qsizetype start = 0;
    const qsizetype end = std::min(message.size(), LargestMessage);
    while (start < end && files.size() < MostFiles) {
        qsizetype stop = message.indexOf(kSeparator, start);
        // A separator found past the cap does not count; the last line is cut at end.
        if (stop < 0 || stop > end)
            stop = end;
        const QByteArrayView line(message.constData() + start, stop - start);
        start = stop + 1;
        // A relative line such as "docs/poem.txt" is dropped here.
        if (line.isEmpty() || line.size() > LongestPath || line.contains('\0') || line.front() != '/')
            continue;
        // A fresh stateless decoder for each line, so an invalid sequence drops only its own line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = decoder.decode(line);
        if (!decoder.hasError())
            files.append(path);
    }
    return files;
}
} // namespace InstanceMessage
