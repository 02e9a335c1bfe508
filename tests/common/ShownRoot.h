#pragma once

#include "shell/root/TavloApp.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

namespace tavlo {

// The application's root over `app`, shown in the view at the phone size;
// null, with the reason warned, when its QML does not load.
inline std::unique_ptr<QObject> showTavloRoot(QQuickView& view, TavloApp& app)
{
    QQmlComponent component(
        view.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&app)}}));
    if (!root) {
        qWarning() << component.errorString();
        return root;
    }
    auto* rootItem = qobject_cast<QQuickItem*>(root.get());
    rootItem->setParentItem(view.contentItem());
    view.resize(500, 720);
    rootItem->setSize(QSizeF(500, 720));
    view.show();
    return root;
}

} // namespace tavlo
