/*
 * Finds and checks a folder that only this user can enter, for the lock and the socket.
 * forInstance takes XDG_RUNTIME_DIR as it stands when it is absolute and already private.
 * Otherwise it calls ensure on a subfolder of the cache location, which creates it and may tighten
 * an existing folder of ours. Off Unix, existence is the only check.
 */
#include "lexicon/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PrivateFolder {

bool isPrivate(const QString &path, bool mayClose)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // lstat rather than stat, so a link to a directory fails instead of being followed; the owner
    // must be the effective user.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    // Any group or other bit, as in mode 0755, fails unless mayClose lets chmod reset the folder
    // to 0700.
    if ((info.st_mode & 077) != 0 && (!mayClose || ::chmod(name.constData(), 0700) != 0))
        return false;
    return true;
#else
    return QDir(path).exists();
#endif
}

bool ensure(const QString &path)
{
#ifdef Q_OS_UNIX
    // mkpath makes only the parent, so the last step goes through mkdir with its 0700 mode; a
    // folder already there is accepted here and judged by isPrivate below.
    const QString parent = QDir::cleanPath(path + QStringLiteral("/.."));
    if (!QDir().mkpath(parent))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
#else
    QDir().mkpath(path);
#endif
    return isPrivate(path, true);
}

QString forInstance()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivate(runtime, false))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QString own = cache + QStringLiteral("/versalune-instance");
    return ensure(own) ? own : QString();
}
} // namespace PrivateFolder
