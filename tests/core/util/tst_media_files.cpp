/*
 * Tests MediaFiles, which saves files, raw bytes and screenshots into the user's Downloads folder.
 * initTestCase points XDG_CONFIG_HOME at a temporary home whose user-dirs.dirs names the Downloads
 * location, and init deletes that folder before each test so numbering starts fresh. The tests
 * cover numbered copies of repeated names, reduction of given names to a bare file name, error
 * reporting, screenshot naming and PNG output, and refusing to write through a symbolic link.
 */
#include "core/util/MediaFiles.h"
#include "tests/common/AwaitTask.h"

#include <QColor>
#include <QCoroTask>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestMediaFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every path below lives in this temporary home, so nothing touches the real user folders.
        QVERIFY(m_home.isValid());
        // Downloads is wherever the user's XDG directories say.
        const QString config = m_home.filePath("config");
        QDir().mkpath(config);
        QFile dirs(config + "/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // Qt takes the download location from this file; the folder itself is not created here.
        dirs.write("XDG_DOWNLOAD_DIR=\"" + m_home.filePath("Downloads").toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        // Confirms that Qt picked up the override before any test depends on it.
        QCOMPARE(
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), m_home.filePath("Downloads"));
    }

    // With Downloads removed before each test, every save must create the folder itself, and
    // earlier files cannot affect numbering.
    void init() { QDir(m_home.filePath("Downloads")).removeRecursively(); }

    void savingTwiceNumbersTheSecondCopy()
    {
        QFile source(m_home.filePath("photo.jpg"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("pixels");
        source.close();
        for (int i = 0; i < 2; ++i) {
            const SaveResult saved = awaitTask(MediaFiles::saveMediaFile(source.fileName()));
            QVERIFY(saved.success);
            QVERIFY(saved.error.isEmpty());
        }
        QDir downloads(m_home.filePath("Downloads"));
        // The second save of the same source becomes "photo (1).jpg", with the number placed
        // before the extension; sorting by name lists it first.
        QCOMPARE(downloads.entryList(QDir::Files, QDir::Name), (QStringList {"photo (1).jpg", "photo.jpg"}));
        QFile copy(downloads.filePath("photo (1).jpg"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The numbered copy holds the source's exact bytes.
        QCOMPARE(copy.readAll(), QByteArray("pixels"));
    }

    void savedNamesStayInDownloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        // Each row gives a hostile or empty name and the single file it must be saved as: folder
        // parts are dropped, and a name with nothing left becomes "media".
        QTest::newRow("parent folders") << "../../evil.txt" << QStringList {"evil.txt"};
        QTest::newRow("absolute path") << "/etc/passwd" << QStringList {"passwd"};
        QTest::newRow("backslashes") << "..\\..\\evil.txt" << QStringList {"evil.txt"};
        QTest::newRow("dot dot") << ".." << QStringList {"media"};
        QTest::newRow("dot") << "." << QStringList {"media"};
        QTest::newRow("empty") << "" << QStringList {"media"};
        QTest::newRow("trailing slash") << "folder/" << QStringList {"media"};
        // Control characters are removed rather than replaced, leaving "ab.png".
        QTest::newRow("control characters") << "a\nb\x01.png" << QStringList {"ab.png"};
        // The leading dot is kept, so the file is hidden, which is why the listing below also asks
        // for QDir::Hidden.
        QTest::newRow("hidden file keeps its dot") << ".profile" << QStringList {".profile"};
    }

    void savedNamesStayInDownloads()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        // Saving twice also checks that the cleaned name gets a numbered second copy.
        for (int i = 0; i < 2; ++i)
            QVERIFY(awaitTask(MediaFiles::saveMediaBytes("data", name)).success);
        const QStringList saved
            = QDir(m_home.filePath("Downloads")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // Builds the second copy's name by putting " (1)" before the last dot when that dot is not
        // the first character, else at the end: "ab.png" gives "ab (1).png", while ".profile"
        // gives ".profile (1)".
        const QString numbered = files.first().lastIndexOf('.') > 0
            ? QString(files.first()).insert(files.first().lastIndexOf('.'), " (1)")
            : files.first() + " (1)";
        // Compared as sets, so the order of the listing does not matter.
        QCOMPARE(QSet<QString>(saved.cbegin(), saved.cend()), (QSet<QString> {files.first(), numbered}));
        // No evil.txt may appear in the temporary home beside Downloads.
        QVERIFY(!QFile::exists(m_home.filePath("evil.txt")));
    }

    void unwritableDownloadsReportsTheError()
    {
        // A plain file named Downloads stops the folder from being created, so the save must fail
        // with a message.
        QFile blocker(m_home.filePath("Downloads"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SaveResult saved = awaitTask(MediaFiles::saveMediaBytes("data", "a.txt"));
        // Removed before the checks, so a failing check cannot leave the blocker behind for later
        // tests.
        QFile::remove(blocker.fileName());
        QVERIFY(!saved.success);
        QVERIFY(!saved.error.isEmpty());
    }

    void screenshotNamesKeepOnlyPlainCharacters_data()
    {
        QTest::addColumn<QString>("statusId");
        QTest::addColumn<QString>("name");
        // Letters, digits, '-', '_' and '.' are kept and everything else is dropped; a result that
        // is empty or only dots becomes "status".
        QTest::newRow("plain id") << "Ff2k-L_p9.W"
                                  << "Ff2k-L_p9.W.png";
        QTest::newRow("parent folders") << "../../x"
                                        << "....x.png";
        QTest::newRow("separators and spaces") << "a/b\\c d"
                                               << "abcd.png";
        QTest::newRow("dots only") << ".."
                                   << "status.png";
        QTest::newRow("empty") << ""
                               << "status.png";
        QTest::newRow("other scripts") << "消息"
                                       << "status.png";
    }

    void screenshotNamesKeepOnlyPlainCharacters()
    {
        QFETCH(QString, statusId);
        QFETCH(QString, name);
        QCOMPARE(MediaFiles::screenshotFileName(statusId), name);
    }

    void screenshotsArePngFilesCreatedNewInDownloads()
    {
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            // Saving the same id twice checks that screenshots also number their second copy and
            // report each path written.
            const SaveResult saved = awaitTask(MediaFiles::saveScreenshot(picture, "s1"));
            QVERIFY2(saved.success, qPrintable(saved.error));
            paths << saved.path;
        }
        QDir downloads(m_home.filePath("Downloads"));
        QCOMPARE(paths, (QStringList {downloads.filePath("s1.png"), downloads.filePath("s1 (1).png")}));
        QCOMPARE(downloads.entryList(QDir::Files, QDir::Name), (QStringList {"s1 (1).png", "s1.png"}));
        QImageReader reader(paths.first());
        // The first file must read back as PNG with its red fill intact.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.read().pixelColor(5, 5), QColor(Qt::red));
    }

    void aScreenshotNeverFollowsALinkOutOfDownloads()
    {
        QDir().mkpath(m_home.filePath("Downloads"));
        const QString outside = m_home.filePath("outside.png");
        // s2.png is a link to a file that does not exist outside Downloads; the save must treat
        // that name as taken, write "s2 (1).png", and leave the link target uncreated.
        QVERIFY(QFile::link(outside, m_home.filePath("Downloads/s2.png")));
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        const SaveResult saved = awaitTask(MediaFiles::saveScreenshot(picture, "s2"));
        QVERIFY2(saved.success, qPrintable(saved.error));
        QCOMPARE(saved.path, m_home.filePath("Downloads/s2 (1).png"));
        QVERIFY(!QFile::exists(outside));
    }

    void anEmptyCaptureSavesNothing()
    {
        // A null image must fail with this exact message and leave no files in Downloads.
        const SaveResult saved = awaitTask(MediaFiles::saveScreenshot(QImage(), "s3"));
        QVERIFY(!saved.success);
        QCOMPARE(saved.error, "Capture return null bytes");
        QVERIFY(QDir(m_home.filePath("Downloads")).entryList(QDir::Files).isEmpty());
    }

private:
    // Temporary home holding the config and Downloads folders; it lasts for the whole test case
    // and is removed with the test object.
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestMediaFiles)
#include "tst_media_files.moc"
