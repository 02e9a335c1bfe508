#pragma once

#include <QObject>

namespace tavlo {

class CubitGuard;

// What every state holder shares, independent of its state type: the closed
// flag and the signals QML binds to. A state holder emits immutable state
// values; once closed it emits nothing further.
class CubitBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)
public:
    explicit CubitBase(QObject* parent = nullptr);
    ~CubitBase() override;

    bool isClosed() const { return m_closed; }

    // Closes the holder: later state changes are dropped. Idempotent.
    Q_INVOKABLE virtual void close();

    // A guard for coroutines of this holder: take it before the first
    // co_await and test it after every one, before touching the holder.
    CubitGuard guard();

signals:
    void stateChanged();
    void closedChanged();

private:
    bool m_closed = false;
};

} // namespace tavlo
