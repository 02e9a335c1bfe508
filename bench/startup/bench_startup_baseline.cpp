// A bare Qt Quick window with one control: what any Qt Quick program pays
// before its first frame.

#include "FirstFrameReport.h"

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
    quitAtFirstFrame(view);
    view.show();
    return QGuiApplication::exec();
}
