#include "lexicon/SingleInstance.h"

#include "lexicon/InstanceMessage.h"
#include "lexicon/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr int connectWaitMs = 3000;
} // namespace

SingleInstance::SingleInstance(const QString &lockPath, QObject *parent)
    : QObject(parent)
    , m_lockPath(lockPath)
    , m_serverName(lockPath.isEmpty() ? QString() : lockPath + QStringLiteral(".socket"))
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            receiveFrom(socket);
    });
}

SingleInstance::~SingleInstance()
{
    m_server.close();
#ifdef Q_OS_UNIX
    if (m_lockHandle >= 0)
        ::close(m_lockHandle);
#endif
}

// The lock file's content means nothing: only the lock on it counts. A
// folder or anything else in its place, in a folder that is ours alone, is
// what a damaged earlier start left, and is cleared away.
bool SingleInstance::takeLock()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_lockPath);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) {
            const QFileInfo info(m_lockPath);
            if (info.isDir() && !info.isSymLink())
                QDir(m_lockPath).removeRecursively();
            else
                QFile::remove(m_lockPath);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            QFile::remove(m_lockPath);
            continue;
        }
        // The process id, for a person who looks; nothing reads it back.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
            // The lock holds without it.
        }
        m_lockHandle = fd;
        return true;
    }
    return false;
#else
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
#endif
}

bool SingleInstance::acquire()
{
    if (m_lockPath.isEmpty())
        return true;
    if (!takeLock())
        return false;
    // The lock is ours, so a socket left there belongs to a copy that ended.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(MostConnections);
    m_server.listen(m_serverName);
    return true;
}

// Each connection gets a short time and a bounded message; more than a few
// at once are closed unheard. Nothing a connection sends can hold the window.
void SingleInstance::receiveFrom(QLocalSocket *socket)
{
    socket->setParent(this);
    if (m_connections >= MostConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_connections;
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
    timer->start(ConnectionTimeoutMs);
    auto received = std::make_shared<QByteArray>();
    auto overflow = std::make_shared<bool>(false);
    const auto take = [socket, received, overflow] {
        const QByteArray bytes = socket->read(InstanceMessage::LargestMessage + 1 - received->size());
        received->append(bytes);
        if (received->size() > InstanceMessage::LargestMessage) {
            *overflow = true;
            socket->abort();
        }
    };
    connect(socket, &QLocalSocket::readyRead, socket, take);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, received, overflow, timer, take] {
        const bool intime = timer->isActive();
        timer->stop();
        if (!*overflow && intime)
            take();
        --m_connections;
        socket->deleteLater();
        if (*overflow || !intime)
            return;
        emit filesRequested(InstanceMessage::parse(*received));
    });
}

bool SingleInstance::forwardToRunning(const QStringList &files) const
{
    if (m_serverName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(connectWaitMs))
        return false;
    const QByteArray message = InstanceMessage::compose(files);
    if (!message.isEmpty()) {
        socket.write(message);
        if (!socket.waitForBytesWritten(connectWaitMs))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(connectWaitMs);
    return true;
}

QString SingleInstance::defaultLockPath()
{
    const QString folder = PrivateFolder::forInstance();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("versalune.lock"));
}

QStringList SingleInstance::absoluteFileArguments(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        files.append(QFileInfo(argument).absoluteFilePath());
    }
    return files;
}
