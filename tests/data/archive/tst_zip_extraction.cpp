/*
 * Tests ZipExtraction::extract against archives that ZipBuilder builds on the fly in a fresh
 * temporary sandbox for each test. init runs before every test slot and creates the sandbox, the
 * archive path and an empty target folder. Each test then writes an archive, runs the extraction
 * directly or through failureOf, and inspects the tree with everythingBelow. Hostile archives are
 * data-driven: each row supplies a Fill that adds bad entries after one good entry, and the test
 * expects the unsafe-archive message with nothing written anywhere in the sandbox.
 */
#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"
#include "data/archive/ZipExtraction.h"

#include "tests/common/ZipBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using namespace tavlo;

namespace {

using Fill = std::function<void(ZipBuilder&)>;

// Every path below the folder, relative to it, sorted.
QStringList everythingBelow(const QString& folder)
{
    QStringList paths;
    // Hidden and System are included so dot-files or special entries left by an extraction are
    // counted too, and Subdirectories makes the walk recursive; sorting keeps comparisons
    // independent of iteration order.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

int modeOf(const QString& path)
{
    struct stat status { };
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a regular file reads as 0600. A failed stat gives -1, which never equals
    // an expected mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// Turns a thrown AppError into its Failure; nullopt means extract returned normally. Other
// exception types are not caught and fail the test.
std::optional<Failure> failureOf(const QString& archive, const QString& folder)
{
    try {
        ZipExtraction::extract(archive, folder);
    } catch (const AppError& error) {
        return error.failure();
    }
    return std::nullopt;
}

} // namespace

// Registering the type lets QTest::addColumn<Fill> store the std::function in a data row.
Q_DECLARE_METATYPE(Fill)

class TestZipExtraction : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // emplace destroys the previous test's QTemporaryDir, which removes its directory by
        // default, so each test starts from an empty sandbox.
        m_sandbox.emplace();
        m_archive = m_sandbox->filePath("archive.zip");
        m_folder = m_sandbox->filePath("unpacked");
        QVERIFY(QDir().mkdir(m_folder));
    }

    void unpacksFilesAndFoldersPrivately()
    {
        QVERIFY(ZipBuilder(m_archive).folder("a/").file("a/b.txt", "bee").file("top.txt", "top").write());

        ZipExtraction::extract(m_archive, m_folder);

        QCOMPARE(everythingBelow(m_folder), (QStringList {"a", "a/b.txt", "top.txt"}));
        QFile file(m_folder + "/a/b.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "bee");
        // Expects owner-only read and write on extracted files and owner-only access on folders.
        QCOMPARE(modeOf(file.fileName()), 0600);
        QCOMPARE(modeOf(m_folder + "/a"), 0700);
    }

    void refusesHostileArchivesBeforeWriting_data()
    {
        QTest::addColumn<Fill>("fill");
        QTest::newRow("parent step") << Fill([](ZipBuilder& zip) { zip.file("../escape.txt", "x"); });
        QTest::newRow("parent step inside")
            << Fill([](ZipBuilder& zip) { zip.file("tavlo2_exported/../../escape.txt", "x"); });
        QTest::newRow("absolute name") << Fill([](ZipBuilder& zip) { zip.file("/tmp/escape.txt", "x"); });
        QTest::newRow("backslashes") << Fill([](ZipBuilder& zip) { zip.file("..\\escape.txt", "x"); });
        QTest::newRow("symbolic link")
            << Fill([](ZipBuilder& zip) { zip.link("tavlo2_exported/link", "/etc"); });
        // The doubled slash gives the same path as the good accounts_info entry written first, so
        // the archive names one file twice.
        QTest::newRow("name used twice")
            << Fill([](ZipBuilder& zip) { zip.file("tavlo2_exported//accounts_info", "evil"); });
        // accounts_info is already a file from the good entry, so an entry below it needs it to be
        // a folder.
        QTest::newRow("file where a folder goes")
            << Fill([](ZipBuilder& zip) { zip.file("tavlo2_exported/accounts_info/x", "x"); });
        QTest::newRow("folder entry named as a file")
            << Fill([](ZipBuilder& zip) { zip.folder("tavlo2_exported/accounts_info/"); });
        QTest::newRow("too many entries") << Fill([](ZipBuilder& zip) {
            // With <= the loop adds kMaxEntries + 1 entries, plus the good one, which puts the
            // archive over the limit.
            for (int i = 0; i <= ZipExtraction::kMaxEntries; ++i)
                zip.file(QStringLiteral("f%1").arg(i), {});
        });
    }

    void refusesHostileArchivesBeforeWriting()
    {
        QFETCH(Fill, fill);
        ZipBuilder zip(m_archive);
        // A good entry first: nothing is written before every entry passed.
        zip.file("tavlo2_exported/accounts_info", "good");
        fill(zip);
        QVERIFY(zip.write());

        const std::optional<Failure> failure = failureOf(m_archive, m_folder);

        QVERIFY(failure);
        QCOMPARE(failure->message, AppTexts::importArchiveUnsafe());
        QCOMPARE(everythingBelow(m_folder), QStringList());
        // Checking the sandbox as well catches anything written next to unpacked, for example by a
        // parent step.
        QCOMPARE(everythingBelow(m_sandbox->path()), (QStringList {"archive.zip", "unpacked"}));
    }

    void refusesWhatIsNoZip()
    {
        QFile file(m_archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text with no zip structure, so the archive cannot be read at all instead of being
        // refused as unsafe.
        file.write("not a zip archive");
        file.close();

        const std::optional<Failure> failure = failureOf(m_archive, m_folder);

        QVERIFY(failure);
        QCOMPARE(failure->message, AppTexts::importArchiveUnreadable());
        QCOMPARE(everythingBelow(m_folder), QStringList());
    }

private:
    std::optional<QTemporaryDir> m_sandbox;
    QString m_archive;
    QString m_folder;
};

QTEST_GUILESS_MAIN(TestZipExtraction)

#include "tst_zip_extraction.moc"
