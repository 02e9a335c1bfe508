#pragma once

#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PrivateServices.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace tavlo {

// A window whose engine is set up as the application's, over services of
// the test's own, for tests that show one piece of QML made from its text.
struct ServicesView {
    ServicesView() { setUpQmlEngine(*view.engine(), *privateServices.services); }

    // The item the text makes, shown alone in the window at the size;
    // nothing (with the reason as a warning) when it cannot be made.
    std::unique_ptr<QQuickItem> show(const QByteArray& qml, QSize size)
    {
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        view.resize(size);
        item->setParentItem(view.contentItem());
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning() << "The window did not show";
        return item;
    }

    PrivateServices privateServices;
    QQuickView view;
};

} // namespace tavlo
