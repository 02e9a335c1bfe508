// Runs the fake service on its own so Tavlo can be pointed at it by hand:
//   tavlo-fake-service [PORT] [--fixtures FOLDER]
//   TAVLO_API_BASE_URL=http://127.0.0.1:PORT TAVLO_WEB_BASE_URL=http://127.0.0.1:PORT Tavlo
// FOLDER, laid out as fixtures/, replaces the fixture routes.
#include "FakeService.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    QString fixtures;
    if (const qsizetype option = arguments.indexOf(QStringLiteral("--fixtures"));
        option > 0 && option + 1 < arguments.size()) {
        fixtures = arguments.at(option + 1);
        arguments.remove(option, 2);
    }
    bool ok = true;
    const quint16 port = arguments.size() > 1 ? arguments.at(1).toUShort(&ok) : 0;
    QTextStream err(stderr);
    if (!ok || arguments.size() > 2) {
        err << "usage: tavlo-fake-service [PORT] [--fixtures FOLDER]\n";
        return 2;
    }
    tavlo::fake::FakeService service;
    if (!fixtures.isEmpty()) {
        QString problem = fixtures + QStringLiteral(": no such folder");
        if (!QDir(fixtures).exists() || !service.loadFixtures(fixtures, &problem)) {
            err << "cannot load the fixtures: " << problem << "\n";
            return 2;
        }
    }
    if (!service.listen(port)) {
        err << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    QTextStream(stdout) << service.baseUrl().toString() << Qt::endl;
    QObject::connect(&service, &tavlo::fake::FakeService::requestReceived,
        [&err](const tavlo::fake::FakeRequest& request) {
            err << request.method << ' ' << request.path << Qt::endl;
        });
    return app.exec();
}
