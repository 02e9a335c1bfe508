#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <chrono>
#include <map>

namespace tavlo {

// Short tasks the application asks to finish before the machine sleeps (a
// status being sent). Each open task holds a logind sleep inhibitor in
// "block" mode, taken over the given bus (the system bus, unless a test
// stands a logind elsewhere) and released when the task ends. Where the bus
// is missing or no logind answers, tasks still open and end, holding nothing.
class BackgroundTasks : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kInhibitTimeout {3000};

    explicit BackgroundTasks(QDBusConnection bus, QObject* parent = nullptr);
    ~BackgroundTasks() override;

    // Opens a task; its id.
    QCoro::Task<int> begin();
    // Ends the task and releases its inhibitor; false for an id not open.
    bool end(int taskId);

private:
    QCoro::Task<QDBusUnixFileDescriptor> takeInhibitor();

    QDBusConnection m_bus;
    int m_lastId = 0;
    // An invalid descriptor where no inhibitor could be taken.
    std::map<int, QDBusUnixFileDescriptor> m_tasks;
};

} // namespace tavlo
