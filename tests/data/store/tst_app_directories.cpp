/*
 * Checks that every folder and file the application creates under fresh XDG homes has owner-only
 * permissions, even under a loose umask. It also checks that the log file is created with that
 * mode, not changed to it afterwards. ModeChangeWatch detects that second case by watching a
 * folder for inotify attribute events. A second test checks where the draft-image folder lies and
 * its mode.
 */
#include "common/ContainerPath.h"
#include "core/log/RotatingLogFile.h"
#include "core/util/TemporaryDirectory.h"
#include "data/store/AppDirectories.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavlo;

namespace {

// The names of the files in a folder whose mode was changed after the watch began.
class ModeChangeWatch {
public:
    // The descriptor is non-blocking, so changedFiles drains the pending events and returns
    // instead of waiting for more.
    explicit ModeChangeWatch(const QString& folder)
        : m_descriptor(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), IN_ATTRIB);
    }
    ~ModeChangeWatch() { close(m_descriptor); }

    // Each record is an inotify_event header followed by len name bytes, so the offset advances by
    // both. Records with no name concern the folder itself and are skipped.
    QStringList changedFiles() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_descriptor, buffer, sizeof buffer)) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                if (event->len > 0)
                    names.append(QFile::decodeName(event->name));
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int m_descriptor;
};

} // namespace

class TestAppDirectories : public QObject {
    Q_OBJECT

private slots:
    void everythingIsPrivateFromTheStart();
    void draftImagesLieInTheDocuments();
};

void TestAppDirectories::everythingIsPrivateFromTheStart()
{
    QTemporaryDir home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = home.path() + '/' + QLatin1String(variable);
        QVERIFY(QDir().mkpath(folder));
        qputenv(variable, QFile::encodeName(folder));
    }
    qunsetenv("TAVLO_CONTAINER_DIR");
    // With umask 022, anything created with default modes would get group and other read bits.
    // Owner-only modes afterwards therefore show that the code sets them itself.
    const mode_t previousMask = umask(022);

    const QString support = AppDirectories::applicationSupport();
    AppDirectories::documents();
    AppDirectories::cache();
    TemporaryDirectory::path();
    QVERIFY(!ensureContainerPath().isEmpty());
    QSettings settings(AppDirectories::settingsFile(), QSettings::NativeFormat);
    settings.setValue("fluttertavlo.theme-mode", 2);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
    {
        const ModeChangeWatch watch(support);
        RotatingLogFile log(support, [] { return QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC); });
        log.append({{"started"}, LogLevel::Error});
        // An IN_ATTRIB event for the log would mean its mode was changed after creation.
        QVERIFY2(!watch.changedFiles().contains(RotatingLogFile::fileName),
            "the log was made private only after it was created");
    }
    umask(previousMask);

    int folders = 0;
    QDirIterator entries(
        home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // The XDG_ folders were made by the test itself, under the loose umask, so they are
        // skipped.
        if (entry.fileName().startsWith("XDG_"))
            continue;
        const auto expected = entry.isDir() ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            : QFile::ReadOwner | QFile::WriteOwner;
        // Qt's ReadUser, WriteUser and ExeUser bits repeat the owner bits for the current user, so
        // they are removed before comparing.
        const auto mode = entry.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QVERIFY2(mode == expected, qPrintable(entry.filePath()));
        folders += entry.isDir() ? 1 : 0;
    }
    QCOMPARE(folders, 8);
}

void TestAppDirectories::draftImagesLieInTheDocuments()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString directory = AppDirectories::draftImages();
    QCOMPARE(directory, home.path() + "/me.orvane/Tavlo/Documents/draft_images");
    QVERIFY(QFileInfo(directory).isDir());
    // 0x7077 keeps the owner, group and other bits of QFile::Permissions and drops the
    // current-user bits.
    QCOMPARE(
        QFileInfo(directory).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The organization and application names set here form the path segments that
// draftImagesLieInTheDocuments expects.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("me.orvane");
    QCoreApplication::setApplicationName("Tavlo");
    TestAppDirectories test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_directories.moc"
