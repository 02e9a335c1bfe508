#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PrivateServices.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <optional>

using namespace tavlo;

// Alerts shown the way every screen shows them, through CommonUI.
class TestCommonAlert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
    }

    void anAlertWithoutActionsClosesOnlyByCode()
    {
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Tavlo\nItem {\n"
            "  id: root; width: 400; height: 600\n"
            "  property var alert: null\n"
            "  function show() { alert = CommonUI.showAlert(root, 'Offline for now', { title: 'Sorry' }) }\n"
            "}",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QMetaObject::invokeMethod(root.get(), "show");
        QObject* alert = root->property("alert").value<QObject*>();
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QCOMPARE(alert->property("actions").toList().size(), 0);

        // Neither the barrier nor Escape closes it.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(alert->property("visible").toBool());

        QPointer<QObject> guard(alert);
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!guard || !guard->property("visible").toBool());
    }

private:
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
};

QTEST_MAIN(TestCommonAlert)
#include "tst_common_alert.moc"
