#pragma once

// The ways a desktop session ends the program without asking it: SIGTERM
// (at logout, or from a service manager) and SIGHUP. The signal handler only
// writes a byte to a pipe; the event loop hears it and emits endRequested,
// so that the program ends through its ordinary path (options written,
// unsaved poems kept in their safety copies) instead of being cut short.
#include <QObject>

class QSocketNotifier;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // One at a time: it takes over the handlers of those signals.
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

signals:
    void endRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
