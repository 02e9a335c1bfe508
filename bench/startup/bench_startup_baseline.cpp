// A bare Qt Quick window with one control: what any Qt Quick program pays
// before its first frame. It runs until it is ended; the benchmark finds its
// first frame in Qt's render-loop log, as it does NeoChat's.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\nButton { text: \"Baseline\" }", QUrl());
    view.setContent(QUrl(), &component, component.create());
    view.resize(500, 720);
    view.show();
    return QGuiApplication::exec();
}
