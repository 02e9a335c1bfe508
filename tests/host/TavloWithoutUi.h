#pragma once

#include <QProcess>
#include <QSignalSpy>
#include <QStringList>

namespace tavlo {

// Runs the real Tavlo in a mode without a UI, in a home of its own (its data,
// config and cache folders under home, plus the given variables) and with no
// display. This process's event loop runs meanwhile, so the fakes it talks to
// can answer from here. The exit code; -1 when it crashed or did not end
// within 30 seconds.
inline int runTavloWithoutUi(
    const QStringList& arguments, const QString& home, const QMap<QString, QString>& variables = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    QProcess mode;
    mode.setProcessEnvironment(environment);
    mode.setProcessChannelMode(QProcess::ForwardedChannels);
    QSignalSpy finished(&mode, &QProcess::finished);
    mode.start(QStringLiteral(TAVLO_EXECUTABLE), arguments);
    if (!finished.wait(30000) || mode.exitStatus() != QProcess::NormalExit)
        return -1;
    return mode.exitCode();
}

} // namespace tavlo
