#pragma once

// Poems are plain UTF-8 text files. A file that is not text (NUL bytes,
// invalid UTF-8), not a regular file (a pipe, a device, a folder) or too large
// to be a poem is refused whole rather than shown garbled or waited on.
#include "verse/PoemDiskState.h"

#include <QString>

namespace PoemFile {
// A poem is small; anything much larger is not one.
inline constexpr qint64 LargestPoem = 16 * 1024 * 1024;

struct ReadResult {
    bool ok = false;
    QString text;
    QString error; // French, for the poet
    PoemDiskState state; // the file as it was read
};

ReadResult read(const QString &path);
// Decodes bytes already read; the file name only words the message. Line
// ends become "\n" whatever they were (CR LF, or CR alone).
ReadResult decode(const QByteArray &bytes, const QString &fileName);

// Written whole or not at all: the old file stays until the new one is
// complete. A temporary file left beside the poem by an earlier save that was
// cut short is removed. The state of the file written goes to written.
bool save(const QString &path, const QString &text, QString *error, PoemDiskState *written = nullptr);

// The temporary file's name pattern beside a poem named fileName.
bool isLeftoverOf(const QString &candidate, const QString &fileName);
} // namespace PoemFile
