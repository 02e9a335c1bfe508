#pragma once

#include <QObject>

#include <atomic>
#include <memory>

namespace tavlo {

// Cancels every request that carries it. Once cancelled it stays so: a
// request that starts with it fails at once.
class CancelHandle : public QObject {
    Q_OBJECT

public:
    using Flag = std::shared_ptr<const std::atomic<bool>>;

    using QObject::QObject;

    void cancel();
    bool isCancelled() const { return m_flag->load(); }
    // The state alone, for a transfer on a worker thread: it may outlive the handle.
    Flag flag() const { return m_flag; }

signals:
    // Emitted once, on the handle's thread.
    void cancelled();

private:
    std::shared_ptr<std::atomic<bool>> m_flag = std::make_shared<std::atomic<bool>>(false);
};

} // namespace tavlo
