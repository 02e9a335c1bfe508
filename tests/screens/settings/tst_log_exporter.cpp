/*
 * Checks that exporting the log writes one file into the test's Downloads folder, whose name
 * starts with "latest", and raises one "saved to downloads" notice. The file must hold lines
 * logged just before the export and show a registered secret as "[redacted]". initTestCase points
 * the downloads folder and the logger at a temporary home before the one test logs anything.
 */
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/log/LoggerSetup.h"
#include "screens/settings/LogExporter.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/DownloadsFolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// The log saved for a report: the whole of "latest.log", events still
// buffered included, and no secret in it.
class TestLogExporter : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(test::useDownloadsIn(m_home.path()));
        // The logger writes under "support" inside the temporary home, so the export reads only
        // what this test logged.
        initLogger(m_home.filePath("support"));
    }

    void exportedLogHoldsNoToken()
    {
        const QString token = QStringLiteral("TokenOfTheAccount1234");
        // The token is registered before any line containing it is logged; the test expects those
        // lines redacted.
        logger().registerSecret(token);
        logger().info(QStringLiteral("signed in with ") + token);
        // Here the token sits inside a query string with no spaces around it, and the final check
        // looks for its raw bytes anywhere in the file.
        logger().debug(QStringLiteral("GET /statuses/home_timeline.json?oauth_token=") + token + "&count=60");
        logger().debug(QStringLiteral("the last line before the export"));

        LogExporter exporter;
        QSignalSpy notices(&exporter, &LogExporter::snackBarShown);
        // awaitTask blocks until the export finishes and hands back the saved path.
        const QString saved = awaitTask(exporter.exportNow());
        QVERIFY(!saved.isEmpty());
        QVERIFY(saved.startsWith(m_home.filePath("Downloads") + "/latest"));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::commonSavedToDownloads());

        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("the last line before the export"));
        QVERIFY(text.contains("signed in with [redacted]"));
        QVERIFY(!text.contains(token.toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestLogExporter)
#include "tst_log_exporter.moc"
