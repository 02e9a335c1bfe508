/*
 * Builds a started program's surroundings: an environment whose XDG and container folders lie
 * under a given home, and the fake service, whose first output line is taken as its base URL.
 */
#include "PrivateRun.h"

#include <QDir>

QProcessEnvironment privateFolders(const QProcessEnvironment& base, const QString& home)
{
    QProcessEnvironment environment = base;
    // Each variable gets a folder named after itself, such as home/XDG_CONFIG_HOME, created before
    // use.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = QDir(home).filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(variable), folder);
    }
    environment.insert(
        QStringLiteral("TAVLO_CONTAINER_DIR"), QDir(home).filePath(QStringLiteral("container")));
    return environment;
}

QString startFakeService(QProcess& service, const QString& folder, const QString& fixtures)
{
    service.setProcessChannelMode(QProcess::SeparateChannels);
    service.setStandardErrorFile(QProcess::nullDevice());
    service.start(folder + QStringLiteral("/tavlo-fake-service"),
        {QStringLiteral("0"), QStringLiteral("--fixtures"), fixtures});
    // Nothing printed within 10 s gives an empty string, which callers read as a failed start.
    if (!service.waitForReadyRead(10000))
        return {};
    return QString::fromUtf8(service.readLine()).trimmed();
}
