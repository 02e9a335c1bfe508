/*
 * Tests ArchiveImportController and ArchiveImportNotice against an AccountScreenWorld, with no
 * window. Each test gets a fresh world, an archive path in the world's home directory, and a
 * controller whose accounts and activity properties point into that world. Two data-driven tests
 * map each import phase, with or without a Failure, onto the notice's overlay text, toast and
 * alert. Two end-to-end tests start the controller on a real zip built with ZipBuilder and on a
 * file that is not a zip, then follow its progressed, finished and failed signals.
 */
#include "AccountScreenWorld.h"

#include "screens/accounts/ArchiveImportController.h"
#include "screens/accounts/ArchiveImportNotice.h"
#include "tests/common/ZipBuilder.h"
#include "tests/data/tavlo2/Tavlo2ExportSealing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// Lets std::optional<Failure> serve as a QTest data column and QFETCH type.
Q_DECLARE_METATYPE(std::optional<tavlo::Failure>)

// What the welcome page shows while the previous generation's archive is
// imported, and how the import ends.
class ArchiveImportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AccountScreenWorld> m_screen;
    std::unique_ptr<ArchiveImportController> m_import;
    // Only a path; each test that needs the file writes it itself.
    QString m_archive;

    // Collects the first argument of every recorded signal as text, in emission order.
    QStringList progress(const QSignalSpy& spy) const
    {
        QStringList texts;
        for (const QList<QVariant>& signal : spy)
            texts << signal.at(0).toString();
        return texts;
    }

private slots:
    void init()
    {
        m_screen = std::make_unique<AccountScreenWorld>();
        m_archive = m_screen->world->home.filePath("tavlo2_exported.zip");
        m_import = std::make_unique<ArchiveImportController>();
        // Set through the property system, as QML would set them, so the same wiring is exercised.
        m_import->setProperty("accounts", QVariant::fromValue(m_screen->accounts.get()));
        m_import->setProperty("activity", QVariant::fromValue(m_screen->activity.get()));
    }

    void cleanup()
    {
        // The controller goes first, since it was given pointers into the world.
        m_import.reset();
        m_screen.reset();
    }

    void notices_data()
    {
        QTest::addColumn<Tavlo2ImportPhase>("phase");
        QTest::addColumn<std::optional<Failure>>("failure");
        QTest::addColumn<QString>("overlay");
        // -1 marks a phase that has not ended and shows no toast; otherwise the value is the
        // SnackBarContentType as an int.
        QTest::addColumn<int>("toastType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        // Its message, not its detail, is the expected description of the warning toast.
        const Failure bad = Failure::withMessage(Failure::Kind::Decoding, "One draft was damaged.", "detail");
        const std::optional<Failure> none;
        // Running phases show only overlay text, with no toast title or description.
        QTest::newRow("unpacking") << Tavlo2ImportPhase::Unpacking << none << "Extracting…" << -1 << ""
                                   << "";
        QTest::newRow("reading") << Tavlo2ImportPhase::Reading << none << "Reading…" << -1 << ""
                                 << "";
        QTest::newRow("importing") << Tavlo2ImportPhase::Importing << none << "Importing…" << -1 << ""
                                   << "";
        QTest::newRow("done") << Tavlo2ImportPhase::Done << none << "" << int(SnackBarContentType::Success)
                              << "Import complete"
                              << "";
        QTest::newRow("warning") << Tavlo2ImportPhase::Warning << std::optional(bad) << ""
                                 << int(SnackBarContentType::Warning) << "Some items couldn't be imported"
                                 << "One draft was damaged.";
    }

    void notices()
    {
        QFETCH(Tavlo2ImportPhase, phase);
        QFETCH(std::optional<Failure>, failure);
        QFETCH(QString, overlay);
        QFETCH(int, toastType);
        QFETCH(QString, title);
        QFETCH(QString, description);
        const ArchiveImportNotice notice = ArchiveImportNotice::of(phase, failure);
        QCOMPARE(notice.overlayText, overlay);
        // ended follows from the column: -1 expects false and any toast type expects true. For
        // example, Done carries Success and must end.
        QCOMPARE(notice.ended, toastType >= 0);
        if (!notice.ended)
            return;
        // A phase that ended with a toast carries no failure alert.
        QVERIFY(!notice.failure);
        QCOMPARE(int(notice.toastType), toastType);
        QCOMPARE(notice.toastTitle, title);
        QCOMPARE(notice.toastDescription, description);
    }

    void aFailedImportIsAnAlert_data()
    {
        QTest::addColumn<std::optional<Failure>>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("with its failure") << std::optional(
            Failure::withMessage(Failure::Kind::Decoding, "One draft was damaged.", "detail"))
                                          << "One draft was damaged.";
        // Without a Failure the alert must fall back to a generic text, checked as a prefix.
        QTest::newRow("without one") << std::optional<Failure>() << "Something went wrong";
    }

    void aFailedImportIsAnAlert()
    {
        QFETCH(std::optional<Failure>, failure);
        QFETCH(QString, text);
        const ArchiveImportNotice notice = ArchiveImportNotice::of(Tavlo2ImportPhase::Error, failure);
        QVERIFY(notice.ended);
        QVERIFY(notice.overlayText.isEmpty());
        QVERIFY(notice.failure);
        QCOMPARE(notice.failure->form, FailureNotice::Form::Alert);
        QCOMPARE(notice.failure->title, QStringLiteral("Import failed"));
        // startsWith lets the alert text carry more after the expected message; the actual text is
        // printed if the check fails.
        QVERIFY2(notice.failure->text.startsWith(text), qPrintable(notice.failure->text));
    }

    void anArchiveImportsItsAccountsPhaseByPhase()
    {
        // One account in the keys of the exported format; uniqueID ~new1 is what the import must
        // add.
        const QJsonArray accounts {QJsonObject {{"accountID", "old-1"}, {"uniqueID", "~new1"},
            {"userID", "new1"}, {"displayName", "Old friend"},
            {"oauthDict",
                QJsonObject {{"oauthToken", "test-access-token"}, {"oauthSecret", "test-access-secret"}}}}};
        // The zip holds a single accounts_info entry whose content is the sealed JSON in base64.
        QVERIFY(ZipBuilder(m_archive)
                    .file("tavlo2_exported/accounts_info",
                        sealLikeTheExporter(QJsonDocument(accounts).toJson()).toBase64())
                    .write());
        QSignalSpy progressed(m_import.get(), &ArchiveImportController::progressed);
        QSignalSpy finished(m_import.get(), &ArchiveImportController::finished);

        m_import->start(QUrl::fromLocalFile(m_archive));
        // running is already true when start returns; the phases and the end arrive later, hence
        // the QTRY waits.
        QVERIFY(m_import->running());
        QTRY_COMPARE(finished.count(), 1);
        // The three running phases arrive in this order before finished.
        QCOMPARE(progress(progressed), (QStringList {"Extracting…", "Reading…", "Importing…"}));
        // The first argument of finished is the toast type as an int.
        QCOMPARE(finished.at(0).at(0).toInt(), int(SnackBarContentType::Success));
        QVERIFY(!m_import->running());
        QVERIFY(m_screen->accounts->getAccountWithId("~new1"));
    }

    void aFileThatIsNoArchiveEndsInTheFailureAlert()
    {
        QFile file(m_archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip");
        file.close();
        QSignalSpy finished(m_import.get(), &ArchiveImportController::finished);
        QSignalSpy failed(m_import.get(), &ArchiveImportController::failed);

        m_import->start(QUrl::fromLocalFile(m_archive));
        QTRY_COMPARE(failed.count(), 1);
        // The failure arrives as a FailureNotice wrapped in a QVariant.
        const auto notice = failed.at(0).at(0).value<FailureNotice>();
        QCOMPARE(notice.form, FailureNotice::Form::Alert);
        QCOMPARE(notice.title, QStringLiteral("Import failed"));
        QVERIFY(!notice.text.isEmpty());
        // A failed import emits failed instead of finished, stops running and adds no account.
        QCOMPARE(finished.count(), 0);
        QVERIFY(!m_import->running());
        QVERIFY(m_screen->accounts->state().accounts.isEmpty());
    }
};

// No window is needed, so the test runs under a GUI-less application.
QTEST_GUILESS_MAIN(ArchiveImportTest)

#include "tst_archive_import.moc"
