#include "verse/PoemDiskState.h"

#include "lexicon/RegularFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Large enough for any poem the workbench opens; a file beyond is not one it wrote.
constexpr qint64 kLargestCompared = 32 * 1024 * 1024;

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

enum class Presence { Missing, Regular, Other };

struct Status {
    Presence presence = Presence::Missing;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};

// Looked at without opening: a pipe in the poem's place must not hold the save.
Status statusOf(const QString &path)
{
    Status status;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return status;
    status.presence = S_ISREG(info.st_mode) ? Presence::Regular : Presence::Other;
    status.size = info.st_size;
    status.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return status;
    status.presence = info.isFile() ? Presence::Regular : Presence::Other;
    status.size = info.size();
    status.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return status;
}
} // namespace

PoemDiskState PoemDiskState::of(const QByteArray &bytes, qint64 size, qint64 modifiedNs)
{
    PoemDiskState state;
    state.known = true;
    state.size = size;
    state.modifiedNs = modifiedNs;
    state.hash = hashOf(bytes);
    return state;
}

PoemDiskState PoemDiskState::current(const QString &path)
{
    const RegularFileRead file = ReadRegularFile(path, kLargestCompared);
    if (!file.ok())
        return {};
    return of(file.bytes, file.size, file.modifiedNs);
}

bool PoemDiskState::changedOnDisk(const QString &path) const
{
    if (!known)
        return false;
    const Status now = statusOf(path);
    if (now.presence == Presence::Missing)
        return false;
    if (now.presence == Presence::Other)
        return true;
    if (now.size == size && now.modifiedNs == modifiedNs)
        return false;
    // Touched, or rewritten with the same bytes, is no change to the poem.
    const PoemDiskState read = current(path);
    return !read.known || read.hash != hash;
}
