/*
 * Writes and reads the note kept beside a safety copy. toBytes emits the fixed first line and
 * three key=value lines. parse takes only bytes that begin with that exact line and carry a valid
 * time.
 */
#include "verse/RecoveryNote.h"

#include <QList>

namespace {
const QByteArray kFirstLine = QByteArrayLiteral("versalune copie de secours 1");
const QByteArray kPoemKey = QByteArrayLiteral("poeme=");
const QByteArray kWindowKey = QByteArrayLiteral("fenetre=");
const QByteArray kTimeKey = QByteArrayLiteral("heure=");

bool oneLine(const QString &value)
{
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'));
}
} // namespace

QByteArray RecoveryNote::toBytes() const
{
    QByteArray bytes = kFirstLine + '\n';
    // A name with a line end in it cannot be written back: it is left out
    // rather than allowed to make a line of its own.
    bytes += kPoemKey + (oneLine(poemPath) ? poemPath.toUtf8() : QByteArray()) + '\n';
    bytes += kWindowKey + (oneLine(windowName) ? windowName.toUtf8() : QByteArray()) + '\n';
    // The time is stored in UTC with milliseconds, so a note reads back as the same instant
    // whatever the local zone.
    bytes += kTimeKey + written.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    return bytes;
}

std::optional<RecoveryNote> RecoveryNote::parse(const QByteArray &bytes)
{
    // Anything larger than LargestNote (16 KiB) is refused before it is split.
    if (bytes.size() > LargestNote)
        return std::nullopt;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != kFirstLine)
        return std::nullopt;
    RecoveryNote note;
    // Later lines are matched by prefix. Unknown lines are ignored, and a key given twice keeps
    // its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.startsWith(kPoemKey))
            note.poemPath = QString::fromUtf8(line.mid(kPoemKey.size()));
        else if (line.startsWith(kWindowKey))
            note.windowName = QString::fromUtf8(line.mid(kWindowKey.size()));
        else if (line.startsWith(kTimeKey))
            note.written = QDateTime::fromString(QString::fromLatin1(line.mid(kTimeKey.size())), Qt::ISODateWithMs);
    }
    // A \r left in a value, as in a note saved with \r\n line ends, makes the bytes no note at
    // all.
    if (!note.written.isValid() || note.poemPath.contains(QLatin1Char('\r')) || note.windowName.contains(QLatin1Char('\r')))
        return std::nullopt;
    note.written = note.written.toUTC();
    return note;
}
