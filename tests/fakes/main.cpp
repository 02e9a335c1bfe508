// Runs the fake service on its own so Tavlo can be pointed at it by hand:
//   tavlo-fake-service [PORT]
//   TAVLO_API_BASE_URL=http://127.0.0.1:PORT TAVLO_WEB_BASE_URL=http://127.0.0.1:PORT Tavlo
#include "FakeService.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = true;
    const quint16 port = arguments.size() > 1 ? arguments.at(1).toUShort(&ok) : 0;
    QTextStream err(stderr);
    if (!ok) {
        err << "usage: tavlo-fake-service [PORT]\n";
        return 2;
    }
    tavlo::fake::FakeService service;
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
