#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/PrivateServices.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// A list row takes its click alone (what lies under a sheet is not tapped
// as well), and a drag that starts on a row still scrolls its list.
class TestListTile : public QObject {
    Q_OBJECT

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
    }

    void aClickInASheetStaysInTheSheet()
    {
        QQmlComponent component(m_view->engine());
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Tavlo
Item {
    id: root
    width: 400
    height: 400
    property int underneath: 0
    property int rows: 0
    TapHandler { onTapped: root.underneath++ }
    Popup {
        parent: Overlay.overlay
        modal: true
        visible: true
        width: 400
        height: 400
        contentItem: ListView {
            model: 1
            delegate: CommonListTile {
                width: 400
                height: 64
                onClicked: root.rows++
            }
        }
    }
}
)",
            QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        m_view->resize(400, 400);
        root->setParentItem(m_view->contentItem());
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));

        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, QPoint(200, 30));
        QTRY_COMPARE(root->property("rows").toInt(), 1);
        QCOMPARE(root->property("underneath").toInt(), 0);
    }

    void aDragFromARowScrollsTheList()
    {
        QQmlComponent component(m_view->engine());
        component.setData(R"(
import QtQuick
import Tavlo
ListView {
    width: 400
    height: 400
    model: 30
    delegate: CommonListTile {
        width: 400
        height: 64
    }
}
)",
            QUrl());
        std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(list, qPrintable(component.errorString()));
        m_view->resize(400, 400);
        list->setParentItem(m_view->contentItem());
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));

        QPoint at(200, 300);
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, at);
        for (int step = 0; step < 10; ++step) {
            at.ry() -= 20;
            QTest::mouseMove(&*m_view, at, 16);
        }
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, at, 16);
        QTRY_VERIFY(list->property("contentY").toDouble() > 50);
    }
};

QTEST_MAIN(TestListTile)
#include "tst_list_tile.moc"
