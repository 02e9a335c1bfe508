#include "shell/router/TabSpec.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/shell/router/RouterFixture.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace tavlo;

// The bar as the shell shows it, over a router, touched like a user would.
// A window 400 wide puts the bar's row at 40..360: five cells of 64, the
// capsule's middle 80 from the top (under the room for one alternative).
class TestFrostedTabBar : public QObject {
    Q_OBJECT

    static QPoint cell(int slot) { return {40 + 64 * slot + 32, 52 + 28}; }

private slots:
    void initTestCase() { m_private.emplace(); }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_fixture.emplace();
        m_fixture->build();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        QQmlComponent component(m_view->engine());
        component.setData("import Tavlo\nFrostedTabBar {}", QUrl());
        m_bar.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue(m_fixture->router.get())}})));
        QVERIFY2(m_bar, qPrintable(component.errorString()));
        m_bar->setParentItem(m_view->contentItem());
        m_bar->setWidth(400);
        m_view->resize(400, int(m_bar->height()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void cleanup()
    {
        m_bar.reset();
        m_view.reset();
        m_fixture.reset();
    }

    void tapsGoToTheRouter_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("location");
        QTest::newRow("mentions") << 1 << "/mentions";
        QTest::newRow("compose") << 2 << "/compose/new";
        QTest::newRow("my space") << 4 << "/account";
    }

    void tapsGoToTheRouter()
    {
        QFETCH(int, slot);
        QFETCH(QString, location);
        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, cell(slot));
        QCOMPARE(m_fixture->router->location(), location);
    }

    void dragSelectsTheSlotUnderTheThumb()
    {
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, cell(0));
        for (int x = cell(0).x(); x <= cell(3).x(); x += 16)
            QTest::mouseMove(&*m_view, QPoint(x, cell(3).y()));
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, cell(3));
        QCOMPARE(m_fixture->router->currentBranch(), Branch::Search);
    }

    // Messages floats above my space; tapping it docks it in the slot.
    void alternativeFloatsAndDocks()
    {
        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, cell(4));
        auto* state = m_bar->property("barState").value<QObject*>();
        QVERIFY(state->property("floatingShown").toBool());
        // It takes touches once it has risen halfway.
        auto* floating = m_bar->findChild<QQuickItem*>(QStringLiteral("floatingAlternatives"));
        QVERIFY(floating);
        QTRY_VERIFY(floating->isEnabled());
        // Tapped where it rests once grown; a loaded machine may still be rising it.
        QQuickItem* alternative = nullptr;
        for (QQuickItem* column : floating->childItems())
            for (QQuickItem* item : column->childItems())
                if (item->property("grown").isValid())
                    alternative = item;
        QVERIFY(alternative);
        QTRY_COMPARE(alternative->property("grown").toReal(), 1.0);
        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, QPoint(cell(4).x(), 52 - 6 - 22));
        QCOMPARE(m_fixture->router->location(), "/privatemsg");
        QCOMPARE(state->property("dockedTabs").value<QList<TabSpec>>().at(4).branch, Branch::PrivateMessages);
    }

    void iconsShowTheirNames_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::newRow("home") << 0 << "Home";
        QTest::newRow("mentions") << 1 << "Mentions";
        QTest::newRow("compose") << 2 << "New post";
        QTest::newRow("search") << 3 << "Search";
    }

    // A pointer resting on an icon shows the tab's name.
    void iconsShowTheirNames()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QTest::mouseMove(&*m_view, cell(slot));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), drawnText(name)));
    }

    // A bar set aside (faded out over a conversation) names nothing, though
    // the pointer rests where its icon was.
    void aBarSetAsideNamesNothing()
    {
        QTest::mouseMove(&*m_view, cell(1));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), drawnText("Mentions")));
        m_bar->setEnabled(false);
        QTRY_VERIFY(!findShownItem(windowRoot(*m_view), drawnText("Mentions")));
    }

    // The shell's keys, placed beside the bar, reach the router.
    void keysReachTheRouter()
    {
        QQmlComponent component(m_view->engine());
        component.setData("import Tavlo\nTabShortcuts {}", QUrl());
        std::unique_ptr<QObject> keys(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue(m_fixture->router.get())}}));
        QVERIFY2(keys, qPrintable(component.errorString()));
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&*m_view));

        QTest::keyClick(&*m_view, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(m_fixture->router->location(), "/privatemsg");
        QTest::keyClick(&*m_view, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_fixture->router->location(), "/compose/new");
    }

private:
    std::optional<PrivateServices> m_private;
    std::optional<RouterFixture> m_fixture;
    std::optional<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_bar;
};

QTEST_MAIN(TestFrostedTabBar)
#include "tst_frosted_tab_bar.moc"
