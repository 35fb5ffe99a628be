#pragma once

// One running copy per user: the first holds a lock in a private folder (see
// PrivateFolder) for as long as it runs, and listens on a local socket beside
// it. A second start finds the lock held and hands its files to the first
// copy through that socket, which then comes to the front. The lock is the
// system's own lock on an open file: it ends with the process that held it,
// so a copy that crashed never blocks the next start, whatever it left in
// the file.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // An empty lock path (no private folder to be had) runs without the
    // channel: every start is then a first one.
    explicit SingleInstance(const QString &lockPath = defaultLockPath(), QObject *parent = nullptr);
    ~SingleInstance() override;
    // True when no other running copy holds the lock; this one then keeps it
    // and listens for the copies started after it.
    bool acquire();
    // From a second start: passes the files (absolute paths) to the running
    // copy. False when that copy cannot be reached.
    bool forwardToRunning(const QStringList &files) const;

    static QString defaultLockPath();
    // The command-line arguments that name files, as absolute paths.
    static QStringList absoluteFileArguments(const QStringList &arguments);

    // A connection that has not finished its message by then is closed.
    static constexpr int ConnectionTimeoutMs = 2000;
    // Connections beyond these are closed at once.
    static constexpr int MostConnections = 8;

signals:
    // A later start asked for the window, with the files it was given (maybe none).
    void filesRequested(const QStringList &files);

private:
    void receiveFrom(QLocalSocket *socket);
    bool takeLock();

    QString m_lockPath;
    QString m_serverName;
    int m_lockHandle = -1;                // the locked file (Unix)
    std::unique_ptr<QLockFile> m_lock;    // elsewhere
    int m_connections = 0;
    QLocalServer m_server;
};
