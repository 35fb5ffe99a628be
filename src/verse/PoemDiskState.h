#pragma once

// What a poem's file held when the workbench last read or wrote it: its
// size, its time of last change and a hash of its bytes. At the next save the
// file on disk is compared with it, so that a change made meanwhile by another
// program (or another window) is not overwritten without a word.
#include <QByteArray>
#include <QString>

struct PoemDiskState {
    bool known = false; // false for a poem that never came from the disk
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QByteArray hash;

    static PoemDiskState of(const QByteArray &bytes, qint64 size, qint64 modifiedNs);
    // The file as it is now; unknown when it is missing or not a regular file.
    static PoemDiskState current(const QString &path);

    // True when the file at path no longer holds what was read or written:
    // other bytes, or something that is not a regular file. A file that was
    // only touched (same bytes) has not changed; a file gone has nothing to lose.
    bool changedOnDisk(const QString &path) const;
};
