/*
 * Drives the real FilterPage QML in a window against a FilterCubit backed by a sqlite RecordBox in
 * a temporary directory. Before each test, init builds a fresh box seeded with one keyword rule,
 * "cat", and flushes it into the cubit. showPage then loads the page with a FilterPageController,
 * and the tests act through mouse clicks, key clicks and swipes. They check both what is shown and
 * what the box holds. The box changes as soon as a rule is edited, but the cubit's state changes
 * only when the page, and the controller parented to it, is destroyed.
 */
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "logic/filter/FilterCubit.h"
#include "logic/filter/FilterRules.h"
#include "screens/filter/FilterPageController.h"

#include "tests/common/WindowItems.h"
#include "tests/screens/PageWindow.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// A keyword row, by its keyword.
std::function<bool(QQuickItem*)> keywordRow(const QString& keyword)
{
    // The keyword is captured by value so the predicate outlives its argument; keyword rows carry
    // a "ruleKey" of "2-" plus the pattern, e.g. "2-cat".
    return [keyword](QQuickItem* item) {
        return item->property("ruleKey").toString() == QStringLiteral("2-") + keyword;
    };
}

} // namespace

// The filter page as the user handles it, through the real QML: the tabs,
// the keyword entry and deleting a rule with a swipe.
class TestFilterPageWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once: the window and its 400 by 700 size are shared by every test, while init rebuilds
    // the data for each one.
    void initTestCase()
    {
        QVERIFY(m_window.setUp());
        m_window.size = {400, 700};
    }

    void init()
    {
        m_dir.emplace();
        // A fresh temporary directory per test gives each test an empty box; decoding failures are
        // ignored here.
        m_box.emplace(
            m_dir->filePath("filter_box.sqlite"), m_writer, [](const QString&, const DecodingFailure&) {});
        m_filters.emplace(*m_box);
        // The test expects addFilters to yield a false value when the rule is stored; flushState
        // then publishes it to the cubit's state, so the page opens with "cat".
        QVERIFY(!m_filters->addFilters({keywordFilterRule("cat", 1)}));
        m_filters->flushState();
    }

    void cleanup()
    {
        // The page goes first because it owns the controller, which holds a pointer to m_filters;
        // destroying it flushes into a cubit and box that still exist.
        m_page.reset();
        m_window.reset();
        m_filters.reset();
        m_box.reset();
        m_dir.reset();
    }

    void typedKeywordsJoinTheListAndBadOnesAreRefused()
    {
        showPage();
        QQuickItem* root = windowRoot(*m_window.view);
        // The keyword field is absent on the tab the page opens on, which confirms that the click
        // below is what brings it up.
        QVERIFY(!findShownItem(root, named("filterKeywordField")));
        // The third tab.
        QQuickItem* tabs = findShownItem(root, named("filterTabBar"));
        QVERIFY(tabs);
        // Below the app bar once the page is laid out.
        QTRY_VERIFY(tabs->mapToScene(QPointF()).y() > 0);
        // 5/6 of the width is the centre of the third of three equal tabs; for a 400-wide bar that
        // is x = 333, inside the 267 to 400 span.
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            tabs->mapToScene(QPointF(tabs->width() * 5 / 6, tabs->height() / 2)).toPoint());
        QTRY_VERIFY(findShownItem(root, keywordRow("cat")));

        QQuickItem* field = findShownItem(root, named("filterKeywordField"));
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // "a*" is refused on submit, and the box keeps only the seeded rule, so its count stays at
        // 1.
        typeText("a*");
        QCOMPARE(field->property("text").toString(), "a*");
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QTRY_VERIFY(findShownItem(root, showingText("This keyword would hide every post")));
        QCOMPARE(m_box->count(), 1);

        // Ctrl+A selects the current text so the next typing replaces "a*"; the refusal clears
        // while typing, before Return is pressed.
        QTest::keyClick(&*m_window.view, Qt::Key_A, Qt::ControlModifier);
        typeText("dog|bird");
        QTRY_VERIFY(!findShownItem(root, showingText("This keyword would hide every post")));
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QTRY_VERIFY(findShownItem(root, keywordRow("dog|bird")));
        // Two items: the seeded "cat" plus the new "dog|bird".
        QVERIFY(findShownItem(root, showingText("2 items")));
        QVERIFY(m_box->contains("2-dog|bird"));
        // The lists elsewhere wait for the page to go.
        QCOMPARE(m_filters->state().keywords(), QStringList {"cat"});
    }

    void aSwipeDeletesARule()
    {
        showPage();
        // Setting the property jumps straight to the keyword tab instead of clicking it.
        m_page->setProperty("tab", 2);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findShownItem(windowRoot(*m_window.view), keywordRow("cat"))));
        // Swipes 300 px to the left at the row's vertical centre.
        swipe(*m_window.view, int(row->mapToScene(QPointF(0, row->height() / 2)).y()), -300);
        QTRY_VERIFY(!m_box->contains("2-cat"));
        QTRY_VERIFY(findShownItem(windowRoot(*m_window.view), showingText("No keywords are filtered")));
        // Destroying the page flushes its edits, and only then does the cubit lose "cat".
        m_page.reset();
        QVERIFY(m_filters->state().keywords().isEmpty());
    }

    // The more menu's switch shows its whole title, in the theme's text
    // colour, beside the switch rather than under it.
    void theMoreMenuShowsItsSwitchWhole()
    {
        showPage();
        // The button is looked up among the page's QObject children by object name.
        QQuickItem* more = m_page->findChild<QQuickItem*>("filterMoreButton");
        QVERIFY(more);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QQuickItem* item = nullptr;
        QTRY_VERIFY((item = findShownItem(windowRoot(*m_window.view), [](QQuickItem* candidate) {
            return candidate->objectName() == QLatin1String("hideFilteredContentSwitch");
        })));
        // The test waits for a non-zero width so the switch is laid out before its geometry is
        // measured.
        QTRY_VERIFY(item->width() > 0);
        auto* title = item->property("contentItem").value<QQuickItem*>();
        auto* indicator = item->property("indicator").value<QQuickItem*>();
        QVERIFY(title && indicator);
        QCOMPARE(title->property("text").toString(), qtTrId("common-hide-filtered-content"));
        QVERIFY(!title->property("truncated").toBool());
        // This is the right edge of the drawn text in the switch's coordinates, e.g. x 0 + padding
        // 16 + content 180 = 196, which must not pass the indicator's x.
        const qreal titleEnd
            = title->x() + title->property("leftPadding").toReal() + title->property("contentWidth").toReal();
        QVERIFY2(titleEnd <= indicator->x(),
            qPrintable(QStringLiteral("%1 > %2").arg(titleEnd).arg(indicator->x())));
        // Evaluated in the page's own QML context, so it reads the same Theme the page sees.
        QQmlExpression onSurface(qmlContext(m_page.get()), m_page.get(), QStringLiteral("Theme.onSurface"));
        QCOMPARE(title->property("color").value<QColor>(), onSurface.evaluate().value<QColor>());
        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
    }

private:
    void typeText(const char* text)
    {
        // Each byte is sent as a separate key click, so only plain ASCII text is typed as written.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&*m_window.view, *c);
    }

    void showPage()
    {
        PageWindow::failOnScriptWarnings();
        // The controller is created without a parent and reparented to the page below, so that
        // destroying the page destroys the controller and flushes its rules.
        auto* controller = new FilterPageController(&*m_filters, nullptr);
        QQmlComponent component(
            &*m_window.engine, QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/filter/FilterPage.qml")));
        // Both required properties are set before the component completes; the router is null
        // because no navigation is exercised.
        m_page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue<QObject*>(nullptr)},
                {QStringLiteral("controller"), QVariant::fromValue(controller)}})));
        QVERIFY2(m_page, qPrintable(component.errorString()));
        // The page takes its controller along, as its page object would:
        // the rules are flushed when it goes.
        controller->setParent(m_page.get());
        QVERIFY(showPageInWindow(m_window.view, m_page.get(), m_window.size));
    }

    PageWindow m_window;
    std::optional<QTemporaryDir> m_dir;
    BoxWriter m_writer {QStringLiteral("test writer")};
    // Optional so that init can rebuild it and cleanup can destroy it in a chosen order each test.
    std::optional<RecordBox<Filter>> m_box;
    std::optional<FilterCubit> m_filters;
    // The page is owned directly, so reset() destroys it and the controller under it.
    std::unique_ptr<QQuickItem> m_page;
};

QTEST_MAIN(TestFilterPageWindow)
#include "tst_filter_page_window.moc"
