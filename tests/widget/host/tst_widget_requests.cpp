/*
 * Checks the gates a widget request passes and where new widgets are placed. WidgetRequest::add
 * validates a size name, account and source. WidgetRequest::onInstance validates an edit or
 * removal against the placed widgets, and InstanceRegistry::placeNext picks a free spot in a work
 * area. WidgetBusService repeats the checks on calls that arrive over the session bus.
 * initTestCase writes a catalog into a temporary container directory and points the container
 * environment variable at it before any row runs, so every later add check sees those two
 * accounts.
 */
#include "InstanceRegistry.h"
#include "WidgetBusService.h"
#include "WidgetRequest.h"

#include "common/AtomicFile.h"
#include "common/OptionKey.h"
#include "common/TavloNames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// What a checked request amounts to, in one line: kind, size and the keys
// hidden in its choices.
QString summary(const WidgetRequest& request)
{
    // Decodes an option key back to its value and prints "-" for an absent one, so a row compares
    // plain ids: encodeOptionKey("bob", "~b") summarises as "~b".
    const auto key
        = [](const std::optional<QString>& value) { return value ? decodeOptionKey(*value) : "-"; };
    // The family is printed as its number, and the rows pin that mapping: "small" gives 0,
    // "medium" 1, "large" 2 and "extra-large-portrait" 4.
    return QStringLiteral("%1 %2 %3")
        .arg(int(request.family))
        .arg(key(request.configuration.accountId), key(request.configuration.sourceKey));
}

} // namespace

// Every request is checked against the catalog Tavlo wrote and the placed
// widgets before anything is done; the running process checks again what
// arrives over the bus.
class TestWidgetRequests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_container.isValid());
        // Account ~a has one saved search, whose query "q|r" itself holds the separator, and one
        // user; account ~b has saved nothing, yet its public timeline is still accepted below.
        AtomicFile::write(m_container.filePath("home_widget/catalog.json"),
            R"({"version":2,"accounts":[{"id":"~a","name":"ann","searches":[{"query":"q|r","name":"Q"}],)"
            R"("users":[{"userId":"u1","name":"Uma"}]},{"id":"~b","name":"bob"}]})");
        // Set after the catalog is written; initTestCase runs before every other slot, so each row
        // reads this directory.
        qputenv(names::kContainerDirEnv, m_container.path().toUtf8());
    }

    void checksNewWidgets_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("checked"); // "" when refused
        QTest::newRow("a size alone") << "medium"
                                      << ""
                                      << ""
                                      << "1 - -";
        QTest::newRow("the largest size") << "extra-large-portrait"
                                          << ""
                                          << ""
                                          << "4 - -";
        QTest::newRow("an account") << "small"
                                    << "~b"
                                    << ""
                                    << "0 ~b -";
        // The account may arrive as the list's option value, display text and id together; it is
        // checked by its decoded id ~b.
        QTest::newRow("an account's option value") << "small" << encodeOptionKey("bob", "~b") << ""
                                                   << "0 ~b -";
        QTest::newRow("a saved search") << "large"
                                        << "~a"
                                        << "~a|search|q|r"
                                        << "2 ~a ~a|search|q|r";
        // With no account given, the source's own prefix supplies it: "~a|user|u1" yields account
        // ~a and keeps the user source.
        QTest::newRow("a source brings its account") << "large"
                                                     << ""
                                                     << "~a|user|u1"
                                                     << "2 ~a ~a|user|u1";
        // The browse source with an empty remainder needs nothing saved in the catalog, so ~b,
        // which has no searches, passes.
        QTest::newRow("the public timeline") << "medium"
                                             << "~b"
                                             << "~b|browse|"
                                             << "1 ~b ~b|browse|";
        QTest::newRow("an unknown size") << "huge"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("a size in capitals") << "Medium"
                                            << ""
                                            << ""
                                            << "";
        QTest::newRow("a path for a size") << "../../etc/passwd"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("an unknown account") << "medium"
                                            << "~z"
                                            << ""
                                            << "";
        // A search must be one the account saved: ~a saved "q|r", not "x".
        QTest::newRow("a search the account has not saved") << "medium"
                                                            << "~a"
                                                            << "~a|search|x"
                                                            << "";
        // The source's prefix must name the same account that was given, so ~a's search under ~b
        // is refused.
        QTest::newRow("another account's search") << "medium"
                                                  << "~b"
                                                  << "~a|search|q|r"
                                                  << "";
        QTest::newRow("a file path for a source") << "medium"
                                                  << "~a"
                                                  << "/home/me/.ssh/id_rsa"
                                                  << "";
        QTest::newRow("a file path for an account") << "medium"
                                                    << "/etc/passwd"
                                                    << ""
                                                    << "";
    }

    void checksNewWidgets()
    {
        QFETCH(QString, family);
        QFETCH(QString, account);
        QFETCH(QString, source);
        QFETCH(QString, checked);
        QString error;
        // A refusal returns no request and writes the reason into error.
        const std::optional<WidgetRequest> request = WidgetRequest::add(family, account, source, &error);
        QCOMPARE(request ? summary(*request) : QString(), checked);
        // The error text is set exactly when the request is refused, never both or neither.
        QCOMPARE(error.isEmpty(), request.has_value());
        // What is stored is the list's own value, with its display text.
        if (request && request->configuration.accountId)
            QVERIFY(request->configuration.accountId != decodeOptionKey(*request->configuration.accountId));
    }

    void checksPlacedWidgets_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a placed widget") << "w1" << true;
        QTest::newRow("an unknown id") << "w9" << false;
        QTest::newRow("a path") << "../instances.json" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void checksPlacedWidgets()
    {
        QFETCH(QString, id);
        QFETCH(bool, accepted);
        // One placed widget, "w1"; ids are matched against this list, so a path or an empty string
        // fails like any unknown id.
        const QList<WidgetInstance> placed {{"w1", "small", {}, {}}};
        // Edit and Remove share the same id check, so each row runs for both kinds.
        for (const WidgetRequest::Kind kind : {WidgetRequest::Kind::Edit, WidgetRequest::Kind::Remove}) {
            const std::optional<WidgetRequest> request = WidgetRequest::onInstance(kind, id, placed, nullptr);
            QCOMPARE(request.has_value(), accepted);
        }
    }

    // New widgets go to the first free place, row by row, clear of every
    // placed widget, and step over the first place when the desktop is full.
    void placesNewWidgetsSideBySide_data()
    {
        QTest::addColumn<QList<WidgetInstance>>("placed");
        QTest::addColumn<int>("family");
        QTest::addColumn<QPoint>("position");
        const auto at = [](const char* family, int x, int y) {
            return WidgetInstance {"w", family, {x, y}, {}};
        };
        // The area: 1000 x 700 from (0, 30), a panel above.
        QTest::newRow("the first") << QList<WidgetInstance> {} << int(WidgetFamily::Large) << QPoint(48, 78);
        // An empty desktop puts the first widget at (0 + 48, 30 + 48) = (48, 78). The next goes
        // right of the last with a 16 gap, and the rows take a medium as 364 wide: 48 + 364 + 16 =
        // 428.
        QTest::newRow("beside the last")
            << QList {at("medium", 48, 78)} << int(WidgetFamily::Small) << QPoint(48 + 364 + 16, 78);
        QTest::newRow("beside, touching the edge")
            << QList {at("small", 0, 78)} << int(WidgetFamily::ExtraLarge) << QPoint(186, 78);
        // With the row full, the new widget drops under the shorter widget, the 170-high medium at
        // 428, to y 78 + 170 + 16 = 264.
        QTest::newRow("under the shorter one") << QList {at("large", 48, 78), at("medium", 428, 78)}
                                               << int(WidgetFamily::Medium) << QPoint(428, 78 + 170 + 16);
        // Beside the small at 48 would be x 234, and a 364-wide medium there reaches 598, over the
        // large at 428, so it goes under the small instead.
        QTest::newRow("not over one beside the last")
            << QList {at("large", 428, 78), at("small", 48, 78)} << int(WidgetFamily::Medium)
            << QPoint(48, 78 + 170 + 16);
        // A gap is used when wide enough: 234 + 170 + 16 = 420 still clears the small at 448.
        QTest::newRow("a gap the user left") << QList {at("small", 48, 78), at("small", 448, 78)}
                                             << int(WidgetFamily::Small) << QPoint(48 + 170 + 16, 78);
        // When no free place fits, the widget goes to the first place shifted by 24 on both axes,
        // (72, 102).
        QTest::newRow("a full desktop") << QList {at("extra-large-portrait", 48, 78), at("large", 428, 78)}
                                        << int(WidgetFamily::ExtraLarge) << QPoint(72, 102);
        // If that shifted place is taken too, it shifts by another 24, to (96, 126).
        QTest::newRow("a full desktop, twice")
            << QList {at("extra-large-portrait", 48, 78), at("large", 428, 78), at("extra-large", 72, 102)}
            << int(WidgetFamily::ExtraLarge) << QPoint(96, 126);
    }

    void placesNewWidgetsSideBySide()
    {
        QFETCH(QList<WidgetInstance>, placed);
        QFETCH(int, family);
        QFETCH(QPoint, position);
        QCOMPARE(
            InstanceRegistry::placeNext(placed, WidgetFamily(family), QRect(0, 30, 1000, 700)), position);
    }

    // A second start on the same bus: what it sends is checked once more.
    void theBusServiceChecksWhatArrives()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "run inside dbus-run-session");
        QList<WidgetRequest> performed;
        // The first callback performs a checked request and its return value becomes the reply: an
        // Add answers "new-id", the others an empty string. Only requests the service accepted
        // reach it, which performed counts below.
        WidgetBusService service(
            [&performed](const WidgetRequest& request) {
                performed.append(request);
                return request.kind == WidgetRequest::Kind::Add ? QStringLiteral("new-id") : QString();
            },
            [] {
                // The second callback gives the placed widgets Remove is checked against, here
                // only "w1".
                return QList<WidgetInstance> {{"w1", "small", {}, {}}};
            });
        QVERIFY(service.publish(bus));
        QVERIFY(bus.registerService(names::kWidgetBusName));
        // A second, separately named connection sends the calls, so each one travels through the
        // bus like one from another process.
        QDBusConnection asker = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "asker");

        const auto call = [&asker](const char* method, const QVariantList& arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                names::kWidgetBusName, names::kWidgetObjectPath, names::kWidgetInterface, method);
            message.setArguments(arguments);
            // The spy's wait runs the event loop, which the serving connection in this same thread
            // needs in order to answer the asynchronous call.
            QDBusPendingCallWatcher watcher(asker.asyncCall(message));
            QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
            // A five-second limit turns a missing answer into a failed comparison instead of a
            // hang.
            if (!finished.wait(5000))
                return QStringLiteral("no answer");
            // An error reply becomes "error " plus its D-Bus error name; a normal reply becomes
            // its first argument as text, empty when it carries none.
            return watcher.isError() ? "error " + watcher.error().name()
                                     : watcher.reply().arguments().value(0).toString();
        };
        QCOMPARE(call("Add", {"small", "~b", ""}), QStringLiteral("new-id"));
        // A refused request comes back as the standard InvalidArgs error and never reaches the
        // performer.
        QCOMPARE(
            call("Add", {"huge", "", ""}), QStringLiteral("error org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(call("Add", {"small", "", "/etc/passwd"}),
            QStringLiteral("error org.freedesktop.DBus.Error.InvalidArgs"));
        // "w9" is not in the placed list the second callback gives, so Remove is refused.
        QCOMPARE(call("Remove", {"w9"}), QStringLiteral("error org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(call("Remove", {"w1"}), QString());
        QCOMPARE(call("Reload", {}), QString());
        // Only the methods above are offered.
        QVERIFY(call("Open", {"/etc/passwd"}).startsWith("error "));

        // Of the seven calls only the three accepted were performed, in the order sent.
        QCOMPARE(performed.size(), 3);
        QCOMPARE(summary(performed.at(0)), QStringLiteral("0 ~b -"));
        QCOMPARE(performed.at(1).kind, WidgetRequest::Kind::Remove);
        QCOMPARE(performed.at(1).instanceId, QStringLiteral("w1"));
        QCOMPARE(performed.at(2).kind, WidgetRequest::Kind::Reload);
        // The name, the object and the named connection are released so another run on the same
        // bus starts clean.
        bus.unregisterService(names::kWidgetBusName);
        bus.unregisterObject(names::kWidgetObjectPath);
        QDBusConnection::disconnectFromBus("asker");
    }

private:
    // Lives as long as the test object, so the catalog stays on disk for every slot.
    QTemporaryDir m_container;
};

QTEST_GUILESS_MAIN(TestWidgetRequests)
#include "tst_widget_requests.moc"
