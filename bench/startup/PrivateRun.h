#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Private folders for one program: settings, data, caches and the widget
// container under home, never the user's.
QProcessEnvironment privateFolders(const QProcessEnvironment& base, const QString& home);

// The fake service on a loopback port with the given fixtures, so a stored
// account's requests stay on this machine; its base URL, or none. folder
// holds the fake's program.
QString startFakeService(QProcess& service, const QString& folder, const QString& fixtures);
