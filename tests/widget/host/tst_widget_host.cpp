#include "AddWidgetGallery.h"
#include "EditWidgetDialog.h"
#include "GalleryCard.h"
#include "TitleViewFactory.h"
#include "WidgetBackground.h"
#include "WidgetDaemon.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

#include "common/AppLanguage.h"
#include "common/AtomicFile.h"
#include "common/DesktopAppearance.h"
#include "common/OptionKey.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalogFile.h"
#include "tests/common/FakeDesktopPortal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace tavlo;

namespace {

// The credential loader given to the client: it always yields no credentials.
QCoro::Task<std::optional<WidgetCredentials>> noTokens()
{
    co_return std::nullopt;
}

// The running widget process without its bus name: the provider over a
// temporary container with no tokens (so nothing is fetched), the registry
// under a temporary configuration folder, views from the test factory.
struct Rig {
    QNetworkAccessManager network;
    // The container path is read when a Rig is built, so initTestCase's qputenv must come first.
    FeedStore feeds {qEnvironmentVariable(names::kContainerDirEnv) + "/home_widget"};
    ThumbnailCache thumbnails {network, std::nullopt, false};
    FanfouClient client {network, &noTokens, QUrl("http://127.0.0.1:9")};
    BrowseProvider provider {client, feeds, thumbnails, &readCatalog, &QDateTime::currentDateTimeUtc};
    WidgetDaemon daemon {provider};
    // defaultPath resolves under the XDG_CONFIG_HOME that initTestCase set, the same file init
    // removes.
    InstanceRegistry registry {widgetInstances::defaultPath()};
    DesktopAppearance colorScheme {QDBusConnection::connectToBus(QDBusConnection::SessionBus, "reader")};
    TitleViewFactory factory;
    QList<QUrl> opened;
    // Whether the desktop blends see-through corners.
    bool composites = true;
    // Members are built in declaration order, and the host takes references to those above it;
    // declaring it earlier would hand it unbuilt objects.
    WidgetHost host {{registry, daemon, provider, &factory, colorScheme,
        [this](const QUrl& link) { opened.append(link); }, [this] { return composites; }}};

    QString add(WidgetFamily family, const SelectFeedIntent& configuration = {})
    {
        return host.perform(
            {.kind = WidgetRequest::Kind::Add, .family = family, .configuration = configuration});
    }

    // The cast holds because every view here comes from TitleViewFactory.
    TitleView* view(const QString& id) const { return static_cast<TitleView*>(host.view(id)); }
};

SelectFeedIntent searchOfAnn()
{
    // Encoded keys for account "~a" and its search "cats", both in the catalog written by
    // initTestCase.
    return {encodeOptionKey("ann", "~a"), encodeOptionKey("cats", "~a|search|cats")};
}

template<typename Widget> QList<Widget*> shownTopLevels()
{
    QList<Widget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // qobject_cast keeps only the requested type, and hidden ones are skipped, so menus or
        // dialogs already closed do not count.
        if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible())
            shown.append(found);
    }
    return shown;
}

template<typename Widget> Widget* shownTopLevel()
{
    const QList<Widget*> shown = shownTopLevels<Widget>();
    return shown.isEmpty() ? nullptr : shown.first();
}

// With TAVLO_WIDGET_PICTURES set, the pictures the test looks at are kept
// there too, for a person to look at.
void keep(const QString& name, const QImage& picture)
{
    const QString folder = qEnvironmentVariable("TAVLO_WIDGET_PICTURES");
    // Without the variable nothing is written.
    if (!folder.isEmpty())
        picture.save(folder + '/' + name + ".png");
}

} // namespace

class TestWidgetHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run inside dbus-run-session");
        QVERIFY(m_home.isValid());
        // The English translation fixes the texts, so the menu and label comparisons do not depend
        // on the system language.
        QVERIFY(m_english.load(translationResource(AppLanguage::English)));
        QCoreApplication::installTranslator(&m_english);
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv(names::kContainerDirEnv, m_home.filePath("container").toUtf8());
        // Ann has the search "cats"; bob has no searches, which leaves him a single source in the
        // dialog.
        AtomicFile::write(m_home.filePath("container/home_widget/catalog.json"),
            R"({"version":2,"accounts":[{"id":"~a","name":"ann","searches":[{"query":"cats"}]},)"
            R"({"id":"~b","name":"bob"}]})");
    }

    // Each Rig loads the registry from this file, so removing it keeps widgets from one case out
    // of the next.
    void init() { QFile::remove(widgetInstances::defaultPath()); }

    void placesResizesAndRemovesWidgets()
    {
        Rig rig;
        const QString id = rig.add(WidgetFamily::Small, searchOfAnn());
        QCOMPARE(rig.registry.instances().size(), 1);
        QCOMPARE(rig.registry.find(id)->family, QStringLiteral("small"));
        QCOMPARE(rig.registry.find(id)->configuration, searchOfAnn());
        WidgetWindow* window = rig.host.window(id);
        QVERIFY(window && window->isVisible());
        // A small widget is 170 × 170; its window is frameless and kept below other windows.
        QCOMPARE(window->size(), QSize(170, 170));
        QVERIFY(window->flags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint));
        QCOMPARE(rig.view(id)->title, QStringLiteral("cats"));

        rig.host.resize(id, WidgetFamily::ExtraLarge);
        QCOMPARE(rig.registry.find(id)->family, QStringLiteral("extra-large"));
        QCOMPARE(window->size(), QSize(752, 382));
        // The resize built a second view for the new family rather than updating the first.
        QCOMPARE(rig.factory.made, (QList<WidgetFamily> {WidgetFamily::Small, WidgetFamily::ExtraLarge}));

        const QString second = rig.add(WidgetFamily::Medium);
        // The second widget goes where placeNext puts a medium one beside the first within the
        // desktop area.
        QCOMPARE(rig.registry.find(second)->position,
            InstanceRegistry::placeNext(
                {*rig.registry.find(id)}, WidgetFamily::Medium, WidgetHost::desktopArea()));
        rig.host.remove(id);
        QCOMPARE(rig.registry.instances().size(), 1);
        QVERIFY(!rig.host.window(id));
        QVERIFY(rig.host.window(second));
    }

    // The scheduler's entries reach the view.
    void showsTheScheduledEntries()
    {
        Rig rig;
        const QString id = rig.add(WidgetFamily::Medium, searchOfAnn());
        // Entries arrive asynchronously, so this polls until the factory's update has run.
        QTRY_VERIFY(rig.view(id)->updates > 0);
        QCOMPARE(rig.view(id)->title, QStringLiteral("cats"));
    }

    void aDragMovesTheWidgetAndIsNoTap()
    {
        Rig rig;
        const QString id = rig.add(WidgetFamily::Medium);
        WidgetWindow* window = rig.host.window(id);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint start = window->position();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseMove(window, QPoint(90, 70));
        // The window went along: the pointer is where it was pressed in it.
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(30, 30));
        // The move from (30, 30) to (90, 70) dragged the window by (60, 40); the release at (30,
        // 30) is relative to the moved window.
        QCOMPARE(window->position(), start + QPoint(60, 40));
        QCOMPARE(rig.registry.find(id)->position, window->position());
        QVERIFY(rig.opened.isEmpty());

        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30));
        // A click without movement counts as a tap; this widget has no configuration, so its
        // view's title is empty.
        QCOMPARE(rig.opened, QList<QUrl> {TitleView::linkOf(QString())});
        QCOMPARE(rig.registry.find(id)->position, window->position());
    }

    void theMenuEditsTheWidget()
    {
        Rig rig;
        const QString id = rig.add(WidgetFamily::Medium);
        emit rig.host.window(id)->menuRequested(QPoint(10, 10));
        QMenu* menu = shownTopLevel<QMenu>();
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->text());
        // The empty text is the separator between the widget's own actions and the general ones.
        QCOMPARE(texts, (QStringList {"Edit widget...", "Size", "Remove", "", "New post", "Add widget..."}));
        keep("menu", menu->grab().toImage());
        QMenu* sizes = menu->actions().at(1)->menu();
        QCOMPARE(sizes->actions().size(), 5);
        // Of the five sizes, the one at index 1 is checked as the current medium; triggering index
        // 2 makes the widget large.
        QVERIFY(sizes->actions().at(1)->isChecked());
        sizes->actions().at(2)->trigger();
        QCOMPARE(rig.registry.find(id)->family, QStringLiteral("large"));
        menu->close();

        emit rig.host.window(id)->menuRequested(QPoint(10, 10));
        // Index 4 is "New post", which opens the compose link.
        shownTopLevel<QMenu>()->actions().at(4)->trigger();
        QCOMPARE(rig.opened, QList<QUrl> {QUrl("fluttertavlo://x-callback-url/compose")});
        emit rig.host.window(id)->menuRequested(QPoint(10, 10));
        shownTopLevel<QMenu>()->actions().at(2)->trigger();
        QVERIFY(rig.registry.instances().isEmpty());
    }

    // The dialog offers the shared account and source lists; another account
    // starts at its public timeline.
    void theDialogChangesTheSource()
    {
        Rig rig;
        const QString id = rig.add(WidgetFamily::Medium);
        rig.host.edit(id);
        auto* dialog = shownTopLevel<EditWidgetDialog>();
        QVERIFY(dialog);
        // Both catalog accounts, ann and bob, are offered.
        QCOMPARE(dialog->accountBox()->count(), 2);
        QComboBox* sources = dialog->sourceBox();
        // "Browse around" comes first, so the search sits at an index above 0.
        QCOMPARE(sources->itemText(0), QStringLiteral("Browse around"));
        const int cats = sources->findText("cats");
        QVERIFY(cats > 0);
        keep("edit-dialog", dialog->grab().toImage());
        sources->setCurrentIndex(cats);
        dialog->accept();
        QCOMPARE(decodeOptionKey(*rig.registry.find(id)->configuration.sourceKey),
            QStringLiteral("~a|search|cats"));
        QCOMPARE(rig.view(id)->title, QStringLiteral("cats"));

        rig.host.edit(id);
        dialog = shownTopLevel<EditWidgetDialog>();
        QCOMPARE(dialog->sourceBox()->currentText(), QStringLiteral("cats"));
        dialog->accountBox()->setCurrentIndex(1);
        // Bob has no searches, so his only source is browsing; saving stores "~b|browse|".
        QCOMPARE(dialog->sourceBox()->count(), 1);
        dialog->accept();
        const SelectFeedIntent chosen = rig.registry.find(id)->configuration;
        QCOMPARE(decodeOptionKey(*chosen.accountId), QStringLiteral("~b"));
        QCOMPARE(decodeOptionKey(*chosen.sourceKey), QStringLiteral("~b|browse|"));
    }

    // Asked again (a second --edit), the open dialog comes forward; another
    // widget gets its own; removing a widget closes its dialog.
    void oneDialogPerWidget()
    {
        Rig rig;
        const QString first = rig.add(WidgetFamily::Medium);
        const QString second = rig.add(WidgetFamily::Small);
        rig.host.perform({.kind = WidgetRequest::Kind::Edit, .instanceId = first});
        EditWidgetDialog* dialog = rig.host.editDialog(first);
        QVERIFY(dialog && dialog->isVisible());
        // A second Edit request for the same widget brings back the same dialog instead of opening
        // another.
        rig.host.perform({.kind = WidgetRequest::Kind::Edit, .instanceId = first});
        QCOMPARE(shownTopLevels<EditWidgetDialog>(), QList<EditWidgetDialog*> {dialog});

        rig.host.edit(second);
        QCOMPARE(shownTopLevels<EditWidgetDialog>().size(), 2);
        QVERIFY(rig.host.editDialog(second) != dialog);

        rig.host.remove(first);
        // Removing the widget closes its dialog and drops it from the host.
        QVERIFY(!rig.host.editDialog(first));
        QCOMPARE(shownTopLevels<EditWidgetDialog>(), QList<EditWidgetDialog*> {rig.host.editDialog(second)});
        rig.host.editDialog(second)->reject();
        rig.host.edit(second);
        // After a rejected dialog, editing again opens a visible one.
        QVERIFY(rig.host.editDialog(second) && rig.host.editDialog(second)->isVisible());
    }

    void theCardsOutline_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left corner") << QPoint(0, 0) << false;
        // 16 px from the left is the first covered pixel on the top row of a 170 px card.
        QTest::newRow("arc's first pixel on the top edge") << QPoint(16, 0) << true;
        QTest::newRow("just outside it") << QPoint(15, 0) << false;
        // 169 − 16 = 153, the same distance from the right side.
        QTest::newRow("top right, mirrored") << QPoint(153, 0) << true;
        QTest::newRow("outside it on the right") << QPoint(154, 0) << false;
        QTest::newRow("bottom left, mirrored") << QPoint(16, 169) << true;
        QTest::newRow("outside it at the bottom") << QPoint(15, 169) << false;
        QTest::newRow("bottom right corner") << QPoint(169, 169) << false;
        QTest::newRow("left edge near the arc's end") << QPoint(0, 19) << true;
        QTest::newRow("left edge, straight part") << QPoint(0, 85) << true;
        QTest::newRow("inside the corner's diagonal") << QPoint(6, 6) << true;
        QTest::newRow("outside the corner's diagonal") << QPoint(5, 5) << false;
        QTest::newRow("middle") << QPoint(85, 85) << true;
    }

    void theCardsOutline()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, inside);
        // The outline is a region over whole pixels, so each row checks one pixel as inside or
        // out.
        QCOMPARE(WidgetBackground::shape(QSize(170, 170)).contains(pixel), inside);
    }

    // Where see-through corners would show black, the window is cut to the
    // card and the card fills it to the cut, through resizes, until a
    // compositing manager comes.
    void withoutCompositingTheWindowTakesTheCardsShape()
    {
        Rig rig;
        rig.composites = false;
        const QString id = rig.add(WidgetFamily::Small);
        WidgetWindow* window = rig.host.window(id);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // With no compositing the window is cut by a mask equal to the card's outline, and the
        // card itself is drawn unrounded to fill the cut.
        QVERIFY(window->shapedByMask());
        QCOMPARE(window->mask(), WidgetBackground::shape(QSize(170, 170)));
        QVERIFY(!window->background()->rounded());
        const QImage picture = window->grabWindow();
        keep("small-shaped", picture);
        // The corner pixel still inside the mask shows the light container colour, not black.
        QCOMPARE(picture.pixelColor(0, 0), WidgetBackground::containerColor(false));

        rig.host.resize(id, WidgetFamily::Medium);
        // After the resize to medium the mask follows the new 364 × 170 size, possibly later,
        // hence the polling.
        QTRY_COMPARE(window->mask(), WidgetBackground::shape(QSize(364, 170)));

        rig.composites = true;
        window->hide();
        // Hiding and showing gives the host an occasion to ask the callback again, now reporting
        // compositing.
        window->show();
        QTRY_VERIFY(!window->shapedByMask());
        QVERIFY(window->mask().isEmpty());
        QVERIFY(window->background()->rounded());
        // With the mask gone and the card rounded, the corner pixel no longer shows the container
        // colour.
        QVERIFY(window->grabWindow().pixelColor(0, 0) != WidgetBackground::containerColor(false));
    }

    // With no account in the catalog the dialog says where one comes from,
    // and offers nothing to save.
    void withoutAnAccountTheDialogAsksToSignIn()
    {
        const QString catalog = m_home.filePath("container/home_widget/catalog.json");
        QFile file(catalog);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        file.close();
        // A catalog with no accounts; the original bytes are written back at the end, since later
        // cases rely on the file's accounts.
        AtomicFile::write(catalog, R"({"version":2,"accounts":[]})");
        Rig rig;
        const QString id = rig.add(WidgetFamily::Medium);
        rig.host.edit(id);
        EditWidgetDialog* dialog = rig.host.editDialog(id);
        QVERIFY(dialog);
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains("Sign in to Tavlo to choose what this widget shows."));
        // With no account there is nothing to save, so the dialog's OK button is disabled.
        QVERIFY(!dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        keep("edit-dialog-no-account", dialog->grab().toImage());
        dialog->reject();
        AtomicFile::write(catalog, kept);
    }

    void theGalleryPlacesTheChosenSize()
    {
        Rig rig;
        rig.host.openGallery();
        AddWidgetGallery* gallery = rig.host.gallery();
        QVERIFY(QTest::qWaitForWindowExposed(gallery));
        // The gallery builds one preview view for each of the five sizes.
        QCOMPARE(rig.factory.made.size(), 5);
        const QRect area = WidgetHost::desktopArea();
        QVERIFY(area.contains(gallery->position()));
        // The gallery is centred vertically on the desktop area, within one pixel of rounding.
        QVERIFY(qAbs(gallery->geometry().center().y() - area.center().y()) <= 1);
        keep("gallery", gallery->grabWindow());
        const GalleryCard* medium = gallery->cards().at(1);
        QTest::mouseClick(gallery, Qt::LeftButton, {},
            medium->mapToScene(QPointF(medium->width() / 2, medium->height() / 3)).toPoint());
        QCOMPARE(rig.registry.instances().size(), 1);
        QCOMPARE(rig.registry.instances().first().family, QStringLiteral("medium"));
        // Choosing a card places a widget but opens no link.
        QVERIFY(rig.opened.isEmpty());
        // The gallery closes asynchronously after placing, hence the polling.
        QTRY_VERIFY(!rig.host.gallery());

        // Escape leaves it without placing one.
        rig.host.openGallery();
        QVERIFY(QTest::qWaitForWindowExposed(rig.host.gallery()));
        QTest::keyClick(rig.host.gallery(), Qt::Key_Escape);
        QTRY_VERIFY(!rig.host.gallery());
        QCOMPARE(rig.registry.instances().size(), 1);
    }

    // Dark when the portal says 1, light otherwise, following its changes.
    void theCardFollowsTheDesktopColours()
    {
        FakeDesktopPortal portal(QDBusConnection::sessionBus());
        // The portal must report dark before the Rig exists, since the appearance reader reads it
        // once on start.
        portal.setColorScheme(1);
        QVERIFY(portal.start());
        Rig rig;
        // Widgets added before the read finishes could start with the light colours.
        QTRY_VERIFY(rig.colorScheme.isReadFinished());
        const QString id = rig.add(WidgetFamily::Small);
        WidgetWindow* window = rig.host.window(id);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QColor dark = WidgetBackground::containerColor(true);
        QCOMPARE(window->background()->color(), dark);
        QImage picture = window->grabWindow();
        keep("small-dark", picture);
        // The pixel near the bottom middle is inside the card on any outline, so it shows the
        // card's own colour.
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 4), dark);
        // The menu, the dialog and the gallery go dark with it.
        emit window->menuRequested(QPoint(10, 10));
        QMenu* menu = shownTopLevel<QMenu>();
        // A window lightness under 128 counts as dark.
        QVERIFY(menu->palette().color(QPalette::Window).lightness() < 128);
        keep("menu-dark", menu->grab().toImage());
        menu->close();
        rig.host.edit(id);
        auto* dialog = shownTopLevel<EditWidgetDialog>();
        QVERIFY(dialog->palette().color(QPalette::Window).lightness() < 128);
        keep("edit-dialog-dark", dialog->grab().toImage());
        dialog->reject();
        rig.host.openGallery();
        QVERIFY(QTest::qWaitForWindowExposed(rig.host.gallery()));
        QCOMPARE(rig.host.gallery()->cards().first()->background()->color(), dark);
        keep("gallery-dark", rig.host.gallery()->grabWindow());
        rig.host.gallery()->close();

        // Announcing 2 switches the scheme; the card turns light without being recreated.
        portal.announce("org.freedesktop.appearance", "color-scheme", 2);
        QTRY_COMPARE(window->background()->color(), WidgetBackground::containerColor(false));
        picture = window->grabWindow();
        keep("small-light", picture);
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 4),
            WidgetBackground::containerColor(false));
    }

private:
    // Holds the configuration and container folders the whole run points at through the
    // environment.
    QTemporaryDir m_home;
    QTranslator m_english;
};

QTEST_MAIN(TestWidgetHost)
#include "tst_widget_host.moc"
