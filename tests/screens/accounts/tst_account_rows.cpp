/*
 * Exercises account-list QML pieces in one shared QQuickView without the full app: an AccountList
 * built from inline QML with a two-row model, and a lone AccountAvatar. initTestCase sets up the
 * private services and the engine once. Each test then creates its own component, parents it to
 * the view's content item, shows the window and drives it with mouse input. The swipe test is
 * data-driven over distance: long swipes either way must open a delete alert that Cancel
 * dismisses, and a short pull must spring back without one.
 */
#include "shell/router/MainRouter.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// Two accounts, the first selected, as the account list draws them.
const char* kList = R"(
import QtQuick
import Tavlo
AccountList {
    width: 400; height: 600
    model: ListModel {
        ListElement { uniqueId: "~a"; screenName: "Ann"; userId: "ann"; avatarUrl: ""; selected: true }
        ListElement { uniqueId: "~b"; screenName: "Bo"; userId: "bo"; avatarUrl: ""; selected: false }
    }
    controller: AccountListController {}
    signInSubtitle: "inside"
}
)";

// Depth-first search from item through its childItems, testing item itself first. Returns the
// first match, or nullptr when nothing in the subtree matches.
QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
{
    if (wanted(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, wanted))
            return found;
    return nullptr;
}

// Lists the open alerts titled "Delete account", the confirmation a swipe must raise.
QList<QObject*> openAlerts(QQuickView& view)
{
    return openAlertsTitled(view, QStringLiteral("Delete account"));
}

} // namespace

// The account list as the user handles it: a swipe either way only asks.
class TestAccountRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
    }

    // Distance is in pixels, negative towards the start. A 300-pixel swipe either way must ask,
    // while an 80-pixel pull must not.
    void swipingEitherWayAsksFirst_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("asks");
        QTest::newRow("towards the start") << -300 << true;
        QTest::newRow("towards the end") << 300 << true;
        QTest::newRow("a short pull springs back") << 80 << false;
    }

    void swipingEitherWayAsksFirst()
    {
        QFETCH(int, distance);
        QFETCH(bool, asks);
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        component.setData(kList, QUrl());
        // Owned by the test function, so the list is destroyed when the row ends, before the next
        // row builds a fresh one in the same view.
        std::unique_ptr<QObject> list(component.create());
        QVERIFY2(list, qPrintable(component.errorString()));
        // Parented under the content item so the list is drawn and receives the view's mouse
        // events.
        qobject_cast<QQuickItem*>(list.get())->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Both rows must exist before the swipe aims at the second one.
        QTRY_COMPARE(list->property("count").toInt(), 2);

        // The second row, below the first one's 64 and its divider.
        swipe(view, 64 + 1 + 32, distance);
        // A delegate is recognised by having a collapsing property at all, and the second row by
        // its uniqueId ~b.
        QQuickItem* row = findItem(qobject_cast<QQuickItem*>(list.get()), [](QQuickItem* item) {
            return item->property("collapsing").isValid() && item->property("uniqueId").toString() == "~b";
        });
        QVERIFY(row);
        QQuickItem* tile
            = findItem(row, [](QQuickItem* item) { return item->objectName() == "dismissibleSlider"; });
        QVERIFY(tile);
        // The 80-pixel case ends here: the slider must be back at x 0 with no alert open.
        if (!asks) {
            QTRY_COMPARE(tile->x(), 0.0);
            QVERIFY(openAlerts(view).isEmpty());
            return;
        }
        QTRY_COMPARE(openAlerts(view).size(), 1);
        QObject* alert = openAlerts(view).first();
        QVERIFY(alert->property("message").toString().startsWith(QStringLiteral("Delete \"Bo\"?")));
        // Asking deletes nothing yet: both rows stay in the model while the alert is open.
        QCOMPARE(list->property("count").toInt(), 2);

        // Cancel puts the row back.
        QQuickItem* cancel
            = findItem(alert->property("contentItem").value<QQuickItem*>(), [](QQuickItem* item) {
                  return item->inherits("QQuickAbstractButton")
                      && item->property("text").toString() == "Cancel";
              });
        QVERIFY(cancel);
        // Clicks the middle of Cancel, mapped into scene coordinates for the view.
        QTest::mouseClick(&view, Qt::LeftButton, {},
            cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        QTRY_VERIFY(openAlerts(view).isEmpty());
        QCOMPARE(list->property("count").toInt(), 2);
        // The row slides back into place.
        QVERIFY(!row->property("collapsing").toBool());
        // Waited for because the slider returns over time rather than at once.
        QTRY_COMPARE(tile->x(), 0.0);
    }

    void theAvatarOpensTheAccountMenu()
    {
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        // The avatar sits at 20,20, so the later click at 36,36 lands 16 pixels right of and below
        // its corner.
        component.setData("import QtQuick\nimport Tavlo\nAccountAvatar { x: 20; y: 20 }", QUrl());
        std::unique_ptr<QObject> avatar(component.create());
        QVERIFY2(avatar, qPrintable(component.errorString()));
        qobject_cast<QQuickItem*>(avatar.get())->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(36, 36));
        // Searches from the window root rather than from the avatar, and requires the entry to be
        // visible.
        QTRY_VERIFY(findItem(windowRoot(view), [](QQuickItem* item) {
            return item->property("text").toString() == QStringLiteral("Add / manage accounts")
                && item->isVisible();
        }));
    }

    // "Add / manage accounts" shows the account page in a sheet over the
    // page, and moves no route.
    void manageShowsTheAccountsInASheet()
    {
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Tavlo\nAccountAvatar { x: 20; y: 20 }", QUrl());
        std::unique_ptr<QObject> avatar(component.create());
        QVERIFY2(avatar, qPrintable(component.errorString()));
        qobject_cast<QQuickItem*>(avatar.get())->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Waits for a drawn frame after the click before checking menuOpen, so the entry is laid
        // out when it is clicked.
        QVERIFY(clickAndAwaitFrame(view, QPoint(36, 36)));
        QTRY_VERIFY(avatar->property("menuOpen").toBool());
        QVERIFY(clickShownItem(view, showingText("Add / manage accounts")));
        QQuickItem* sheet = nullptr;
        // The sheet is found by its object name, then the account page inside it by a class-name
        // prefix, since QML types get generated class names.
        QTRY_VERIFY((sheet = findShownItem(windowRoot(view), named("bottomSheetPage"))));
        QTRY_VERIFY(findShownItem(sheet, [](QQuickItem* item) {
            return QByteArray(item->metaObject()->className()).startsWith("AccountPage");
        }));
        // Opening the sheet also closes the menu.
        QVERIFY(!avatar->property("menuOpen").toBool());
    }

private:
    // Declared before m_view, so it is destroyed after it: members go in reverse order, and the
    // view's engine was set up from these services.
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
};

QTEST_MAIN(TestAccountRows)
#include "tst_account_rows.moc"
