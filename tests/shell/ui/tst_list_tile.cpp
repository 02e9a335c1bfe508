/*
 * Drives CommonListTile in a real window through one shared ServicesView, with input sent as
 * synthetic mouse events. One test puts a tile inside a modal, full-size Popup above a TapHandler.
 * Counting clicks on both sides shows that a click reaches the row only. The other test presses on
 * a row of a thirty-row ListView and drags upward, expecting the list to scroll.
 */
#include "tests/common/ServicesView.h"

#include <QTest>

#include <optional>

using namespace tavlo;

// A list row takes its click alone (what lies under a sheet is not tapped
// as well), and a drag that starts on a row still scrolls its list.
class TestListTile : public QObject {
    Q_OBJECT

    std::optional<ServicesView> m_window;

private slots:
    // One view serves both tests. Each show call returns its own root item, and the unique_ptr
    // holding it deletes the item when the test ends.
    void initTestCase() { m_window.emplace(); }

    void aClickInASheetStaysInTheSheet()
    {
        // The TapHandler counts taps on root under the popup. The popup covers the whole 400 by
        // 400 view, so any tap that leaks through would raise underneath.
        const std::unique_ptr<QQuickItem> root = m_window->show(R"(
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
            {400, 400});
        QVERIFY(root);

        // The point (200, 30) lies inside the first and only row, which spans y 0 to 64.
        QTest::mouseClick(&m_window->view, Qt::LeftButton, {}, QPoint(200, 30));
        // QTRY_COMPARE keeps the event loop running until rows reaches 1 or the wait times out.
        QTRY_COMPARE(root->property("rows").toInt(), 1);
        QCOMPARE(root->property("underneath").toInt(), 0);
    }

    void aDragFromARowScrollsTheList()
    {
        const std::unique_ptr<QQuickItem> list = m_window->show(R"(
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
            {400, 400});
        QVERIFY(list);

        // The drag starts at y 300 and moves up 20 px ten times, 16 ms apart, for 200 px in all.
        // The content is 30 × 64 = 1920 px, far taller than the 400 px view, so it has room to
        // scroll.
        QPoint at(200, 300);
        QTest::mousePress(&m_window->view, Qt::LeftButton, {}, at);
        for (int step = 0; step < 10; ++step) {
            at.ry() -= 20;
            QTest::mouseMove(&m_window->view, at, 16);
        }
        QTest::mouseRelease(&m_window->view, Qt::LeftButton, {}, at, 16);
        // A contentY above 50 shows that the drag scrolled the list and was not kept by the row.
        QTRY_VERIFY(list->property("contentY").toDouble() > 50);
    }
};

// This test uses QTEST_MAIN rather than the GUI-less form, because it shows a real window.
QTEST_MAIN(TestListTile)
#include "tst_list_tile.moc"
