#pragma once

#include <QDBusConnection>
#include <QObject>

namespace tavlo {

class AwakeGate;

// Announces AppAwakeEvent when the machine wakes from sleep: logind's
// PrepareForSleep(false) on the system bus. Without a bus it stays silent.
class SleepResumeAwakeSource : public QObject {
    Q_OBJECT

public:
    static constexpr auto kService = "org.freedesktop.login1";
    static constexpr auto kPath = "/org/freedesktop/login1";
    static constexpr auto kInterface = "org.freedesktop.login1.Manager";
    static constexpr auto kSignal = "PrepareForSleep";

    // bus: the system bus, or a stand-in for it.
    SleepResumeAwakeSource(QDBusConnection bus, AwakeGate& awake, QObject* parent = nullptr);

private slots:
    void prepareForSleep(bool start);

private:
    AwakeGate& m_awake;
};

} // namespace tavlo
