/*
 * Runs VersionChecker against a local FakeService that serves a version page, with a fixed clock
 * and a Preferences file in a temporary folder. init points the update base-URL variable at the
 * fake server as a loopback override, so UpdateSite::configured() resolves to it, and cleanup
 * undoes that. The checks cover when a check is due: six hours after the last one, a time that is
 * recorded even when the check fails. They also cover how the page's excerpt is compared with the
 * running version and build, and how UpdateSite chooses between the built-in address and the
 * override.
 */
#include "FakeService.h"
#include "common/BuiltInKeys.h"
#include "data/http/NetworkTransport.h"
#include "data/store/Preferences.h"
#include "shell/update/UpdateSite.h"
#include "shell/update/VersionChecker.h"
#include "tests/common/AwaitTask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

constexpr auto kPagePath = "/ghost/api/content/pages/slug/tavloapp-version/";
constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;

// This clock is injected into every checker, so due times and recorded check times compare
// exactly.
const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Builds the JSON the checker reads: a pages array holding one page, whose custom_excerpt carries
// the version text.
QJsonDocument pageWithExcerpt(const QString& excerpt)
{
    return QJsonDocument(QJsonObject {
        {"pages", QJsonArray {QJsonObject {{"slug", "tavloapp-version"}, {"custom_excerpt", excerpt}}}}});
}

} // namespace

class TestVersionChecker : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fake = std::make_unique<FakeService>();
        QVERIFY(m_fake->listen());
        m_fake->allowUnsigned(kPagePath);
        qputenv("TAVLO_UPDATE_BASE_URL", m_fake->baseUrl().toString().toUtf8());
        m_dir = std::make_unique<QTemporaryDir>();
        m_preferences = std::make_unique<Preferences>(
            std::make_unique<QSettings>(m_dir->filePath("Tavlo.conf"), QSettings::IniFormat));
    }

    void cleanup()
    {
        // Resetting here gives each row a new server, a new preferences file and a clean
        // environment.
        m_preferences.reset();
        m_fake.reset();
        qunsetenv("TAVLO_UPDATE_BASE_URL");
    }

    void checkForUpdate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");
        QTest::addColumn<QJsonDocument>("answer");
        QTest::addColumn<qint64>("lastCheck");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("update");

        const qint64 now = kNow.toMSecsSinceEpoch();
        const QJsonDocument latest = pageWithExcerpt("Latest: 1.5.0(130)");
        // The interval is inclusive: 5 h 59 min after the last check makes no request and leaves
        // the stored time alone, while exactly 6 h asks again.
        QTest::newRow("5 h 59 min after the last check")
            << "1.4.2" << 120 << latest << now - 6 * kHour + kMinute << false << QString();
        QTest::newRow("exactly 6 h after") << "1.4.2" << 120 << latest << now - 6 * kHour << true << "1.5.0";
        // A last check 24 h ahead of the clock does not put the next check off.
        QTest::newRow("last check in the future is stale")
            << "1.4.2" << 120 << latest << now + 24 * kHour << true << "1.5.0";
        QTest::newRow("newer version") << "1.4.2" << 120 << latest << qint64(0) << true << "1.5.0";
        // With equal versions the build decides, and the update then names the build as well, as
        // 1.5.0(130).
        QTest::newRow("same version, newer build")
            << "1.5.0" << 120 << latest << qint64(0) << true << "1.5.0(130)";
        QTest::newRow("same version and build") << "1.5.0" << 130 << latest << qint64(0) << true << QString();
        QTest::newRow("same version, older build")
            << "1.5.0" << 131 << latest << qint64(0) << true << QString();
        // 1.10.0 against 1.9.9 gives no update, because 10 > 9 when the parts are compared as
        // numbers.
        QTest::newRow("parts compare as numbers")
            << "1.10.0" << 1 << pageWithExcerpt("1.9.9(1)") << qint64(0) << true << QString();
        // Against 1.5.1, the version 1.5 counts its missing third part as 0 and finds an update;
        // against 1.5.0(9) it finds none.
        QTest::newRow("missing part counts as 0, newer")
            << "1.5" << 1 << pageWithExcerpt("1.5.1(1)") << qint64(0) << true << "1.5.1";
        QTest::newRow("missing part counts as 0, equal")
            << "1.5" << 1 << pageWithExcerpt("1.5.0(9)") << qint64(0) << true << QString();
        // A running version with a non-numeric part, an excerpt with no version and an answer with
        // no pages all yield no update, though the request is still made and recorded.
        QTest::newRow("part that is no number")
            << "1.5.0-beta" << 1 << pageWithExcerpt("1.6.0(1)") << qint64(0) << true << QString();
        QTest::newRow("excerpt without a version")
            << "1.4.2" << 1 << pageWithExcerpt("Coming soon") << qint64(0) << true << QString();
        QTest::newRow("no pages") << "1.4.2" << 1 << QJsonDocument(QJsonObject {}) << qint64(0) << true
                                  << QString();
    }

    void checkForUpdate()
    {
        QFETCH(QString, version);
        QFETCH(int, build);
        QFETCH(QJsonDocument, answer);
        QFETCH(qint64, lastCheck);
        QFETCH(bool, asks);
        QFETCH(QString, update);

        m_fake->setAnswer("GET", kPagePath, FakeAnswer::json(200, answer));
        m_preferences->setVersionCheckLastTime(lastCheck);
        VersionChecker checker(
            *m_preferences, m_network, UpdateSite::configured(), {version, build}, [] { return kNow; });

        // awaitTask runs the checker's task to completion before the fake's request log is read.
        const std::optional<AvailableUpdate> result = awaitTask(checker.checkForUpdate());

        const auto requests = m_fake->requestsTo(kPagePath);
        QCOMPARE(requests.size(), asks ? 1 : 0);
        // The stored time becomes the clock's now only when a request went out; otherwise the
        // value set above stays.
        QCOMPARE(m_preferences->versionCheckLastTime(), asks ? kNow.toMSecsSinceEpoch() : lastCheck);
        if (asks)
            QCOMPARE(requests.first().queryParameter("key"), builtInUpdateKey());
        QCOMPARE(result.has_value(), !update.isEmpty());
        if (result) {
            QCOMPARE(result->version, update);
            // The update's page is the configured base resolved against /tavlo/.
            QCOMPARE(result->page, m_fake->baseUrl().resolved(QUrl("/tavlo/")));
        }
    }

    void failedCheckWaitsSixHours()
    {
        // The answer is a 500. The failed check still records its time, so the second call at the
        // same instant makes no request.
        m_fake->setAnswer("GET", kPagePath, FakeAnswer::text(500, "down"));
        VersionChecker checker(
            *m_preferences, m_network, UpdateSite::configured(), {"1.4.2", 1}, [] { return kNow; });

        QCOMPARE(awaitTask(checker.checkForUpdate()), std::nullopt);
        QCOMPARE(awaitTask(checker.checkForUpdate()), std::nullopt);

        QCOMPARE(m_fake->requestsTo(kPagePath).size(), 1);
        QCOMPARE(m_preferences->versionCheckLastTime(), kNow.toMSecsSinceEpoch());
    }

    void noSiteNoCheck()
    {
        // With no site, nothing is asked and the last check time stays at its initial 0.
        VersionChecker checker(*m_preferences, m_network, std::nullopt, {"1.4.2", 1}, [] { return kNow; });

        QCOMPARE(awaitTask(checker.checkForUpdate()), std::nullopt);

        QVERIFY(m_fake->requests().isEmpty());
        QCOMPARE(m_preferences->versionCheckLastTime(), 0);
    }

    void siteSettings_data()
    {
        QTest::addColumn<QByteArray>("override");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QUrl>("base");

        // An override is used only when it is a loopback address. A remote one is ignored, which
        // falls back to the built-in address or, when there is none, to no site at all.
        QTest::newRow("nothing configured") << QByteArray() << QString() << QUrl();
        QTest::newRow("built-in address")
            << QByteArray() << "https://maker.example" << QUrl("https://maker.example");
        QTest::newRow("loopback override wins") << QByteArray("http://127.0.0.1:8080")
                                                << "https://maker.example" << QUrl("http://127.0.0.1:8080");
        QTest::newRow("remote override is ignored")
            << QByteArray("https://elsewhere.example") << "https://maker.example"
            << QUrl("https://maker.example");
        QTest::newRow("remote override alone is no address")
            << QByteArray("https://elsewhere.example") << QString() << QUrl();
    }

    void siteSettings()
    {
        QFETCH(QByteArray, override);
        QFETCH(QString, builtIn);
        QFETCH(QUrl, base);
        qputenv("TAVLO_UPDATE_BASE_URL", override);

        // resolve reads the variable set just above, so the row's override is in force.
        const std::optional<UpdateSite> site = UpdateSite::resolve(builtIn, "/tavlo/");

        QCOMPARE(site.has_value(), !base.isEmpty());
        if (site) {
            QCOMPARE(site->baseUrl, base);
            QCOMPARE(site->pageUrl, base.resolved(QUrl("/tavlo/")));
        }
    }

private:
    std::unique_ptr<FakeService> m_fake;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_preferences;
    // One transport serves the whole test object and is shared by the checkers of every row.
    NetworkTransport m_network;
};

QTEST_MAIN(TestVersionChecker)
#include "tst_version_checker.moc"
