/*
 * Reads a file only when it is a regular file, and returns its bytes with the size and
 * modification time seen on opening; on failure it returns an outcome and a French reason instead.
 * On Unix the file is opened non-blocking and checked with fstat on that same descriptor, so the
 * file checked is the file read. Elsewhere QFileInfo is checked before opening. A missing file is
 * reported apart from other failures, with an empty reason.
 */
#include "lexicon/RegularFile.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The result carries no bytes, size or time, only the outcome and the reason.
RegularFileRead failure(RegularFileRead::Outcome outcome, const QString &reason)
{
    RegularFileRead read;
    read.outcome = outcome;
    read.reason = reason;
    return read;
}

QString notRegularReason()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

#ifdef Q_OS_UNIX
// Common errno values map to short French reasons; any other value appears by its number.
QString errnoReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("acc\u00E8s refus\u00E9");
    case EIO:
        return QStringLiteral("erreur de lecture");
    case ELOOP:
    case ENOTDIR:
    case ENAMETOOLONG:
        return QStringLiteral("chemin incorrect");
    default:
        return QStringLiteral("erreur syst\u00E8me n\u00B0 %1").arg(error);
    }
}
#endif

} // namespace

RegularFileRead ReadRegularFile(const QString &path, qint64 limit)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe with no writer would hold the open
    // forever), then checked on the open descriptor itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Only ENOENT counts as missing; every other open failure, such as EACCES, is unreadable
        // and gets its reason.
        return error == ENOENT ? failure(RegularFileRead::Outcome::Missing, {})
                               : failure(RegularFileRead::Outcome::Unreadable, errnoReason(error));
    }
    struct stat status {};
    // A FIFO or a device gets this far because O_NONBLOCK let the open return; fstat rejects it
    // before any read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failure(RegularFileRead::Outcome::Unreadable, notRegularReason());
    }
    // On success QFile owns the descriptor and closes it; on failure it is closed here by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(RegularFileRead::Outcome::Unreadable, file.errorString());
    }
    const qint64 size = status.st_size;
    // Seconds and nanoseconds are joined into nanoseconds: 2 s and 500 ns give 2000000500.
    const qint64 modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failure(RegularFileRead::Outcome::Missing, {});
    if (!info.isFile())
        return failure(RegularFileRead::Outcome::Unreadable, notRegularReason());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(RegularFileRead::Outcome::Unreadable, file.errorString());
    const qint64 size = info.size();
    // Off Unix only milliseconds are known, scaled to nanoseconds; the unit matches the Unix
    // branch, the precision does not.
    const qint64 modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    RegularFileRead read;
    // size stays the size found on opening even when limit cuts the read: limit 100 on a 1000-byte
    // file gives 100 bytes and size 1000.
    read.bytes = limit < 0 ? file.readAll() : file.read(limit);
    // A read error discards whatever partial bytes were read.
    if (file.error() != QFileDevice::NoError)
        return failure(RegularFileRead::Outcome::Unreadable, QStringLiteral("erreur de lecture"));
    read.outcome = RegularFileRead::Outcome::Read;
    read.size = size;
    read.modifiedNs = modifiedNs;
    return read;
}
