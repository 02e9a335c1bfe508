#include "shell/awake/SleepResumeAwakeSource.h"

#include "shell/awake/AwakeGate.h"

namespace tavlo {

SleepResumeAwakeSource::SleepResumeAwakeSource(QDBusConnection bus, AwakeGate& awake, QObject* parent)
    : QObject(parent)
    , m_awake(awake)
{
    // Only logind's own name is believed: anyone on the bus may send a
    // signal with logind's interface. The bus forgets the subscription when
    // this object goes.
    if (bus.isConnected())
        bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
            QLatin1String(kSignal), this, SLOT(prepareForSleep(bool)));
}

void SleepResumeAwakeSource::prepareForSleep(bool start)
{
    if (!start)
        m_awake.announce();
}

} // namespace tavlo
