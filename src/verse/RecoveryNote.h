#pragma once

// The note kept beside a safety copy: which poem the copy is of (its file, or
// the window's name for a poem never saved) and when it was written. A few
// lines of UTF-8 text, "key=value", after a first line that says what it is.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

struct RecoveryNote {
    QString poemPath;   // empty for a poem never saved
    QString windowName; // "sans titre 2" for a new poem
    QDateTime written;  // UTC

    QByteArray toBytes() const;
    // Nothing for a note that is not one (wrong first line, no valid time,
    // a value with a line end in it, too long).
    static std::optional<RecoveryNote> parse(const QByteArray &bytes);

    static constexpr qsizetype LargestNote = 16 * 1024;
};
