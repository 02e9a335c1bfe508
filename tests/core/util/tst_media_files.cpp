#include "core/util/MediaFiles.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/DownloadsFolder.h"

#include <QCoroTask>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestMediaFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Downloads is wherever the user's XDG directories say.
        QVERIFY(test::useDownloadsIn(m_home.path()));
    }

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
        QCOMPARE(downloads.entryList(QDir::Files, QDir::Name), (QStringList {"photo (1).jpg", "photo.jpg"}));
        QFile copy(downloads.filePath("photo (1).jpg"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("pixels"));
    }

    void savedNamesStayInDownloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("parent folders") << "../../evil.txt" << QStringList {"evil.txt"};
        QTest::newRow("absolute path") << "/etc/passwd" << QStringList {"passwd"};
        QTest::newRow("backslashes") << "..\\..\\evil.txt" << QStringList {"evil.txt"};
        QTest::newRow("dot dot") << ".." << QStringList {"media"};
        QTest::newRow("dot") << "." << QStringList {"media"};
        QTest::newRow("empty") << "" << QStringList {"media"};
        QTest::newRow("trailing slash") << "folder/" << QStringList {"media"};
        QTest::newRow("control characters") << "a\nb\x01.png" << QStringList {"ab.png"};
        QTest::newRow("hidden file keeps its dot") << ".profile" << QStringList {".profile"};
        QTest::newRow("spaces and punctuation") << "a b;c$(d).jpg" << QStringList {"a_b_c__d_.jpg"};
        QTest::newRow("letters of other scripts") << "照片-1.jpg" << QStringList {"__-1.jpg"};
        QTest::newRow("quotes and stars") << "\"*?.png" << QStringList {"___.png"};
    }

    void savedNamesStayInDownloads()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        for (int i = 0; i < 2; ++i)
            QVERIFY(awaitTask(MediaFiles::saveMediaBytes("data", name)).success);
        const QStringList saved
            = QDir(m_home.filePath("Downloads")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QString numbered = files.first().lastIndexOf('.') > 0
            ? QString(files.first()).insert(files.first().lastIndexOf('.'), " (1)")
            : files.first() + " (1)";
        QCOMPARE(QSet<QString>(saved.cbegin(), saved.cend()), (QSet<QString> {files.first(), numbered}));
        QVERIFY(!QFile::exists(m_home.filePath("evil.txt")));
    }

    void unwritableDownloadsReportsTheError()
    {
        QFile blocker(m_home.filePath("Downloads"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SaveResult saved = awaitTask(MediaFiles::saveMediaBytes("data", "a.txt"));
        QFile::remove(blocker.fileName());
        QVERIFY(!saved.success);
        QVERIFY(!saved.error.isEmpty());
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestMediaFiles)
#include "tst_media_files.moc"
