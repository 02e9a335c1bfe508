#include "screens/settings/SettingsPageController.h"
#include "shell/theme/AppTheme.h"

#include "tests/common/WindowItems.h"
#include "tests/core/util/FakeClock.h"
#include "tests/screens/PageWindow.h"

#include <QQuickItem>
#include <QTest>

#include <functional>
#include <optional>

using namespace tavlo;

// The settings page as the router makes it, in a window of 500 by 1200,
// driven by the mouse and the keyboard.
class TestSettingsPageWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_window.setUp());
        m_window.size = {500, 1200};
    }

    void cleanup() { m_window.reset(); }

    // "Dark" darkens the whole application at once; the palettes take the
    // mode away from the row.
    void choosingDarkDarkensTheTheme()
    {
        QVERIFY(show());
        Preferences& preferences = m_window.services().preferences();
        preferences.setThemeMode(Preferences::ThemeMode::Light);
        QTRY_VERIFY(!m_window.services().theme().isDark());

        clickOption("appearanceRow", 2, 4);
        QCOMPARE(preferences.themeMode(), Preferences::ThemeMode::Dark);
        QTRY_VERIFY(m_window.services().theme().isDark());
        QVERIFY(item("seedColorPicker")->isVisible());

        clickOption("appearanceRow", 3, 4);
        QCOMPARE(preferences.themeEngine(), Preferences::ThemeEngine::Tavlo);
        QVERIFY(!item("seedColorPicker")->isVisible());
        clickOption("appearanceRow", 1, 4);
        QCOMPARE(preferences.themeEngine(), Preferences::ThemeEngine::Auto);
        QCOMPARE(preferences.themeMode(), Preferences::ThemeMode::System);
    }

    // Each appearance option shows its whole name, the longest included, in
    // a window as narrow as the phone layout's.
    void theAppearanceOptionsShowTheirWholeNames()
    {
        QVERIFY(show());
        QQuickItem* track = item("appearanceRow")->findChild<QQuickItem*>("segmentedTrack");
        QVERIFY(track);
        QStringList labels;
        QStringList cut;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* child) {
            if (child->inherits("QQuickText") && child->isVisible()) {
                labels.append(child->property("text").toString());
                if (child->property("truncated").toBool())
                    cut.append(labels.last());
            }
            for (QQuickItem* grandchild : child->childItems())
                visit(grandchild);
        };
        visit(track);
        QCOMPARE(labels.size(), 4);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // Ten taps on the text size row do nothing; the eleventh shows the line
    // height, whose buttons store their factor.
    void elevenTapsRevealTheLineHeight()
    {
        QVERIFY(show());
        QQuickItem* row = item("textSizeRow");
        QQuickItem* lineHeight = item("lineHeightRow");
        QVERIFY(!lineHeight->isVisible());
        const QPoint title = row->mapToScene(QPointF(row->width() / 2, 20)).toPoint();
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, title);
            m_clock.advance(std::chrono::milliseconds(200));
        }
        QVERIFY(!lineHeight->isVisible());
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, title);
        QTRY_VERIFY(lineHeight->isVisible());

        clickOption("lineHeightRow", 4, 6);
        QCOMPARE(m_window.services().preferences().textHeightFactor(), 4);
    }

    // The segmented rows take Left and Right once focused.
    void keysMoveTheTextSize()
    {
        QVERIFY(show());
        Preferences& preferences = m_window.services().preferences();
        preferences.setTextScaleDelta(0);
        QQuickItem* track = item("textSizeRow")->findChild<QQuickItem*>("segmentedTrack");
        QVERIFY(track);
        track->forceActiveFocus();
        QTest::keyClick(&*m_window.view, Qt::Key_Right);
        QCOMPARE(preferences.textScaleDelta(), 1);
        QTest::keyClick(&*m_window.view, Qt::Key_Left);
        QTest::keyClick(&*m_window.view, Qt::Key_Left);
        QCOMPARE(preferences.textScaleDelta(), -1);
    }

    // The privacy row's long-press action is in its context menu, on a
    // right click and on the menu key: the welcome page in a sheet.
    void thePrivacyRowsMenuShowsTheWelcomePage()
    {
        QVERIFY(show());
        QQuickItem* row = item("privacyRow");
        QObject* menu = row->findChild<QObject*>("settingsRowMenu");
        QVERIFY(menu);
        // The row in view, towards the end of the list.
        m_window.page->setProperty("contentY", 600);
        QTest::mouseClick(&*m_window.view, Qt::RightButton, {},
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_VERIFY(menu->property("opened").toBool());
        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        row->forceActiveFocus();
        QTest::keyClick(&*m_window.view, Qt::Key_Menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QTest::keyClick(&*m_window.view, Qt::Key_Down);
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QTRY_VERIFY(findShownItem(windowRoot(*m_window.view), named("welcomeSheetPage")));
    }

    // The content filter row opens the filter page in the sheet.
    void theFilterRowOpensTheFilterPage()
    {
        QVERIFY(show());
        QQuickItem* row = item("contentFilterRow");
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_VERIFY(findShownItem(windowRoot(*m_window.view), named("filterTabBar")));
    }

private:
    bool show()
    {
        MainRouter& router = m_window.route();
        PageContext context = m_window.context(RouterFixture::account("~me", "tavlo_tester"));
        context.clock = &m_clock;
        context.preferences = &m_window.services().preferences();
        return m_window.show(router.settingsLocation(), context);
    }

    QQuickItem* item(const char* name) const
    {
        auto* found = m_window.page->findChild<QQuickItem*>(QLatin1String(name));
        if (!found)
            qWarning("No item %s", name);
        return found;
    }

    // Clicks option `index` of a segmented row of `count` options.
    void clickOption(const char* row, int index, int count)
    {
        QQuickItem* track = item(row)->findChild<QQuickItem*>("segmentedTrack");
        QVERIFY(track);
        // The options lie in a row, each as wide as its label needs.
        QList<QQuickItem*> options;
        for (QQuickItem* child : track->childItems()) {
            for (QQuickItem* option : child->childItems())
                if (option->inherits("QQuickAbstractButton"))
                    options.append(option);
        }
        QCOMPARE(options.size(), count);
        QQuickItem* option = options.at(index);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            option->mapToScene(QPointF(option->width() / 2, option->height() / 2)).toPoint());
    }

    FakeClock m_clock;
    PageWindow m_window;
};

QTEST_MAIN(TestSettingsPageWindow)
#include "tst_settings_page_window.moc"
