/*
 * Checks that `OpenedFiles::check` cleans each given path and sorts it into `usable` or `refused`.
 * `initTestCase` fills one temporary directory, shared by all rows, with a regular file, a
 * directory and a FIFO named like photos, a link to `/dev/zero` and a link to the regular file.
 * Only regular readable files, reached directly or through a link, end up usable.
 */
#include "shell/tabs/OpenedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tavlo;

class TestOpenedFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString root = m_dir.path();
        QFile photo(root + "/cat.jpg");
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.write("jpeg");
        photo.close();
        QVERIFY(QDir().mkpath(root + "/folder.jpg"));
        QVERIFY(QDir().mkpath(root + "/inner"));
        // `mkfifo` returns 0 on success; the pipe must be refused even though its name ends in
        // .jpg.
        QCOMPARE(mkfifo(QFile::encodeName(root + "/pipe.jpg").constData(), 0600), 0);
        // A link that resolves to a device must be refused, even though the link itself has a
        // photo's name.
        QVERIFY(QFile::link("/dev/zero", root + "/zero.jpg"));
        QVERIFY(QFile::link(root + "/cat.jpg", root + "/link.jpg"));
    }

    void keepsRegularReadableFilesOnly_data()
    {
        QTest::addColumn<QString>("given");
        // The normalised path, and whether it is usable.
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("usable");

        QTest::newRow("photo") << "cat.jpg"
                               << "cat.jpg" << true;
        QTest::newRow("link to a photo") << "link.jpg"
                                         << "link.jpg" << true;
        QTest::newRow("dot-dot in the path") << "inner/../cat.jpg"
                                             << "cat.jpg" << true;
        QTest::newRow("doubled separators") << "inner//./..//cat.jpg"
                                            << "cat.jpg" << true;
        QTest::newRow("missing") << "gone.jpg"
                                 << "gone.jpg" << false;
        QTest::newRow("folder") << "folder.jpg"
                                << "folder.jpg" << false;
        QTest::newRow("FIFO") << "pipe.jpg"
                              << "pipe.jpg" << false;
        QTest::newRow("link to a device") << "zero.jpg"
                                          << "zero.jpg" << false;
    }

    void keepsRegularReadableFilesOnly()
    {
        QFETCH(QString, given);
        QFETCH(QString, normalised);
        QFETCH(bool, usable);
        // Paths come back with `..`, `.` and doubled separators removed, but a link keeps its own
        // name: `link.jpg` is not resolved to `cat.jpg`.
        const QString expected = m_dir.path() + u'/' + normalised;

        const OpenedFiles files = OpenedFiles::check({m_dir.path() + u'/' + given});

        // Each path lands in exactly one of the two lists.
        QCOMPARE(files.usable, usable ? QStringList {expected} : QStringList());
        QCOMPARE(files.refused, usable ? QStringList() : QStringList {expected});
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestOpenedFiles)
#include "tst_opened_files.moc"
