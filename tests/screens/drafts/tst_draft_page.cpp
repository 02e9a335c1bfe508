/*
 * Loads DraftPage.qml in a real QQuickView with the app's QML engine setup and drives it with
 * clicks, swipes and keys. Each test checks what the page shows and what reaches the store and the
 * router. The window, engine and private services live for the whole test case, while every test
 * gets a new temporary folder, store and router fixture. showPage builds a DraftListModel for ~me,
 * whose deletion callback only removes the draft, and parents the page to the view. The last test
 * instead creates the tab bar or sidebar shell and an activity cubit, wired through
 * PageSubtreeKeys, and checks that a long press on compose opens the drafts sheet.
 */
#include "data/boxes/RecordBoxes.h"
#include "logic/activity/AccountActivityCubit.h"
#include "screens/drafts/DraftListModel.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/screens/drafts/DraftFixtures.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickView>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// A draft's row (the tile, not the list's entry around it), by its draft's id.
std::function<bool(QQuickItem*)> rowOf(const QString& uuid)
{
    // The tile is told apart from its surrounding list entry by having a collapsing property at
    // all; uuid then picks the draft.
    return [uuid](QQuickItem* item) {
        return item->property("collapsing").isValid() && item->property("uuid").toString() == uuid;
    };
}

QList<QObject*> deleteAlerts(QQuickView& view)
{
    // Delete confirmations are found by their title among the window's open alerts.
    return openAlertsTitled(view, QStringLiteral("Delete draft"));
}

// Clicks the alert's button with this text.
bool clickAlertButton(QQuickView& view, QObject* alert, const QString& text)
{
    // Searches only the alert's contentItem for a shown button with that text, and returns false
    // if there is none so callers can fail through QVERIFY.
    QQuickItem* button
        = findShownItem(alert->property("contentItem").value<QQuickItem*>(), [&text](QQuickItem* item) {
              return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
          });
    if (!button)
        return false;
    // Clicks the button's centre, mapped into scene coordinates because the view takes window
    // positions.
    QTest::mouseClick(&view, Qt::LeftButton, {},
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    return true;
}

} // namespace

// The drafts page as the user handles it, through the real QML: rows,
// reopening, deleting with a confirmation, the placeholder of a lost photo,
// and the sheet the tab bar's long press opens.
class TestDraftPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Services and the view are created once for all tests, and the engine is configured
        // before any QML is created.
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_view->resize(400, 700);
        m_view->show();
        // The window must be exposed before tests can send input into it.
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void init()
    {
        m_dir.emplace();
        m_images = m_dir->filePath("draft_images");
        QDir().mkpath(m_images);
        m_boxes = std::make_unique<RecordBoxes>(m_dir->filePath("boxes"));
        // A new router fixture is built for every test, so each test starts from a fresh location.
        m_fixture.emplace();
        m_fixture->build();
    }

    void cleanup()
    {
        // The page goes before the model it shows, the model before the store it reads, and the
        // folder last.
        m_page.reset();
        m_model.reset();
        m_fixture.reset();
        m_boxes.reset();
        m_dir.reset();
    }

    void emptyPageSaysSo()
    {
        showPage();
        QQuickItem* empty = findShownItem(windowRoot(*m_view), named("draftsEmpty"));
        QVERIFY(empty);
        // With no drafts for ~me, the empty state shows the account message and a hint, and the
        // subtitle counts zero.
        QVERIFY(findShownItem(empty, showingText("This account has no drafts yet")));
        QVERIFY(findShownItem(empty, showingText("Unsent posts are saved here automatically")));
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("0 drafts")));
    }

    void reopenOpensTheComposeCardWithTheDraft()
    {
        const Draft draft = draftOf("d1", "~me", 1, "hello");
        // Two drafts make the subtitle plural, and the click has to hit the right row.
        m_boxes->drafts().putAll({draftOf("d0", "~me", 0, "older"), draft});
        showPage();
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("2 drafts")));
        QVERIFY(clickShownItem(*m_view, rowOf("d1")));
        // A tap routes to the compose draft page and passes the exact Draft as the last route
        // entry's extra.
        QCOMPARE(m_fixture->router->location(), "/compose/draft");
        QCOMPARE(m_fixture->router->configuration().entries.last().extra.value<Draft>(), draft);
    }

    // While its draft is being posted a row takes no tap, swipe or menu.
    void postingRowIsLocked()
    {
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        showPage();
        // The activity is set after the page is shown, so the row must switch to the sending state
        // while live.
        m_model->setActivities({{"d1", StatusActivity::Posting}});
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("Sending…")));
        // Records the location before the tap; an ignored tap leaves it unchanged.
        const QString before = m_fixture->router->location();
        QVERIFY(clickShownItem(*m_view, rowOf("d1")));
        QCOMPARE(m_fixture->router->location(), before);

        // A 300 pixel drag toward the start would ask to delete an unlocked row; here no alert
        // opens and the slider stays at x 0.
        swipe(*m_view, rowMiddle("d1"), -300);
        // Lets pending events run before checking that no alert opened.
        QCoreApplication::processEvents();
        QVERIFY(deleteAlerts(*m_view).isEmpty());
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf("d1"));
        QCOMPARE(findShownItem(row, named("dismissibleSlider"))->x(), 0.0);
        QVERIFY(m_boxes->drafts().contains("d1"));
    }

    void swipeToTheStartAsksAndCancelKeepsTheRow()
    {
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        showPage();
        swipe(*m_view, rowMiddle("d1"), -300);
        // Alerts open asynchronously, so the test waits for exactly one.
        QTRY_COMPARE(deleteAlerts(*m_view).size(), 1);
        QObject* alert = deleteAlerts(*m_view).first();
        QCOMPARE(alert->property("message").toString(),
            "Delete this draft? Its data will be removed too, and this can't be undone.");
        // Cancel closes the alert without deleting anything, and the slider has to settle back at
        // 0.
        QVERIFY(clickAlertButton(*m_view, alert, "Cancel"));
        QTRY_VERIFY(deleteAlerts(*m_view).isEmpty());
        QVERIFY(m_boxes->drafts().contains("d1"));
        QCOMPARE(m_model->count(), 1);
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf("d1"));
        QTRY_COMPARE(findShownItem(row, named("dismissibleSlider"))->x(), 0.0);
    }

    // The keyboard reaches what the pointer does.
    void keysOpenAndDelete()
    {
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        showPage();
        // Key events only reach the view once it is the active window.
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&*m_view));
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf("d1"));
        // With focus on the tile, Delete asks for confirmation just as a swipe does.
        row->forceActiveFocus();
        QTest::keyClick(&*m_view, Qt::Key_Delete);
        QTRY_COMPARE(deleteAlerts(*m_view).size(), 1);
        QVERIFY(clickAlertButton(*m_view, deleteAlerts(*m_view).first(), "Cancel"));
        QTRY_VERIFY(deleteAlerts(*m_view).isEmpty());

        row->forceActiveFocus();
        // Return reopens the draft just as a tap does.
        QTest::keyClick(&*m_view, Qt::Key_Return);
        QCOMPARE(m_fixture->router->location(), "/compose/draft");
    }

    void deleteRemovesTheDraft()
    {
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        showPage();
        swipe(*m_view, rowMiddle("d1"), -300);
        QTRY_COMPARE(deleteAlerts(*m_view).size(), 1);
        // Confirming runs the model's deletion callback, which removes the draft from the store;
        // the count drop is awaited.
        QVERIFY(clickAlertButton(*m_view, deleteAlerts(*m_view).first(), "Delete"));
        QTRY_COMPARE(m_model->count(), 0);
        QVERIFY(!m_boxes->drafts().contains("d1"));
    }

    void swipeToTheEndIsRefused()
    {
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        showPage();
        // A drag toward the end: the slider must settle back at 0 and no alert may open.
        swipe(*m_view, rowMiddle("d1"), 180);
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf("d1"));
        QTRY_COMPARE(findShownItem(row, named("dismissibleSlider"))->x(), 0.0);
        QVERIFY(deleteAlerts(*m_view).isEmpty());
    }

    void lostPhotoShowsThePlaceholder()
    {
        // Names a file in the images folder that was never written, so the row must show the
        // photoMissing placeholder.
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello", m_images + "/gone.jpg"));
        showPage();
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf("d1"));
        QVERIFY(row);
        QVERIFY(findShownItem(row, named("photoMissing")));
    }

    // A long press on compose, on the phone layout's tab bar and on the
    // multi-panel layout's sidebar, shows the drafts in a sheet over the
    // pages, and the router stays where it was.
    void longPressOnComposeShowsTheDraftsInASheet_data()
    {
        // shell names the QML type to create: the phone tab bar or the multi-panel sidebar.
        QTest::addColumn<QString>("shell");
        QTest::newRow("tab bar") << "FrostedTabBar";
        QTest::newRow("sidebar") << "TavloSidebar";
    }
    void longPressOnComposeShowsTheDraftsInASheet()
    {
        QFETCH(QString, shell);
        // Shortens the press-and-hold interval so the long press fires almost at once; the
        // interval is set back at the end of the test.
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(10);
        m_boxes->drafts().put(draftOf("d1", "~me", 1, "hello"));
        // Pages are registered on the catalog before PageSubtreeKeys and the rebuilt router use
        // it.
        registerApplicationPages(m_fixture->catalog);
        AppServices& services = *m_private->services;
        // The cubit uses the same drafts box and images folder as the page context, so the sheet's
        // list sees the stored draft.
        AccountActivityCubit activity(m_boxes->drafts(), m_images, services.events(), services.hostChannels(),
            services.network(), services.globalStorage());
        PageContext context;
        context.account = RouterFixture::account("~me", "me");
        context.events = &services.events();
        context.activity = &activity;
        context.drafts = &m_boxes->drafts();
        context.draftImagesFolder = m_images;
        // Each page subtree gets this context, captured by value; follow below ties page creation
        // to the router's changes.
        PageSubtreeKeys pages(*m_view->engine(), m_fixture->catalog, [context] { return context; });
        // Rebuilds the router now that pages are registered, replacing the one built in init.
        m_fixture->build();
        pages.follow(*m_fixture->router);
        // Records the location before the long press; the sheet must leave it unchanged.
        const QString before = m_fixture->router->location();

        QQmlComponent component(m_view->engine());
        // Creates the shell from inline QML that imports the app module, with the router given as
        // an initial property.
        component.setData(("import Tavlo\n" + shell + " {}").toUtf8(), QUrl());
        std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue(m_fixture->router.get())}})));
        // On failure the component's error string says why.
        QVERIFY2(bar, qPrintable(component.errorString()));
        bar->setParentItem(m_view->contentItem());
        QPoint compose;
        // The tab bar is made full width and placed at the window's bottom, with compose given as
        // a fixed point; the sidebar is 220 wide, and its compose button is found by objectName.
        if (shell == u"FrostedTabBar") {
            bar->setWidth(400);
            bar->setY(m_view->height() - bar->height());
            // The middle of five cells in the capsule's row, 40..360, 30 above its bottom.
            compose = QPoint(200, int(bar->y() + bar->height() - 30 - 28));
        } else {
            bar->setSize(QSizeF(220, m_view->height()));
            QQuickItem* composeButton = findShownItem(bar.get(), [](QQuickItem* item) {
                return item->inherits("QQuickAbstractButton") && item->objectName() == "sidebarCompose";
            });
            QVERIFY(composeButton);
            compose
                = composeButton->mapToScene(QPointF(composeButton->width() / 2, composeButton->height() / 2))
                      .toPoint();
        }

        // Presses and holds rather than clicking, so the long press fires before release; the
        // sheet is awaited while the button is still down.
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, compose);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("bottomSheetPage")));
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, compose);
        QQuickItem* sheet = findShownItem(windowRoot(*m_view), named("bottomSheetPage"));
        QTRY_VERIFY(findShownItem(sheet, rowOf("d1")));
        QVERIFY(findShownItem(sheet, showingText("1 draft")));
        QCOMPARE(m_fixture->router->location(), before);

        // Its close button closes it, and the router lets its page go.
        const QPointer<QQuickItem> page
            = findShownItem(sheet, [](QQuickItem* item) { return item->property("drafts").isValid(); });
        // page is a QPointer, so it becomes null once the drafts page inside the sheet is
        // destroyed, and the final wait checks exactly that.
        QVERIFY(page);
        QVERIFY(clickShownItem(*m_view, named("draftsCloseButton")));
        QTRY_VERIFY(!findShownItem(windowRoot(*m_view), named("bottomSheetPage")));
        QCOMPARE(m_fixture->router->location(), before);
        QTRY_VERIFY(!page);
        // The shell is deleted before the cubit and the keys on the stack, and then the
        // press-and-hold interval is set back.
        bar.reset();
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(-1);
    }

private:
    void showPage()
    {
        // The deletion callback only removes the draft from the store and never reports a failure.
        m_model = std::make_unique<DraftListModel>(
            m_boxes->drafts(), m_images,
            [this](const Draft& draft) -> std::optional<Failure> {
                m_boxes->drafts().remove(draft.uuid);
                return std::nullopt;
            },
            "~me");
        // Loads the page from the app's resource module, with the router and the model as initial
        // properties.
        QQmlComponent component(
            m_view->engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/drafts/DraftPage.qml")));
        m_page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue(m_fixture->router.get())},
                {QStringLiteral("drafts"), QVariant::fromValue(m_model.get())}})));
        QVERIFY2(m_page, qPrintable(component.errorString()));
        m_page->setParentItem(m_view->contentItem());
        // Sized to the view so that rows lay out at the window's width.
        m_page->setSize(QSizeF(m_view->size()));
        // Waits until the page is visible before tests look for its items.
        QTRY_VERIFY(m_page->isVisible());
    }

    // The height of the middle of the row in the window.
    int rowMiddle(const QString& uuid)
    {
        QQuickItem* row = findShownItem(windowRoot(*m_view), rowOf(uuid));
        // Only the vertical scene position is returned, or -1 when the row is not found.
        return row ? int(row->mapToScene(QPointF(0, row->height() / 2)).y()) : -1;
    }

    // Optionals let initTestCase build the window and services once, and let init recreate the
    // per-test members.
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
    std::optional<QTemporaryDir> m_dir;
    QString m_images;
    std::unique_ptr<RecordBoxes> m_boxes;
    std::optional<RouterFixture> m_fixture;
    std::unique_ptr<DraftListModel> m_model;
    std::unique_ptr<QQuickItem> m_page;
};

QTEST_MAIN(TestDraftPage)
#include "tst_draft_page.moc"
