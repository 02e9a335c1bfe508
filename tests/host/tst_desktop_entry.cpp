#include "common/TavloNames.h"

#include <QFile>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// The keys of the "[Desktop Entry]" group.
QHash<QString, QString> desktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> entry;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(u'='))
            entry.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entry;
}

} // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT
private slots:
    void launcherFindsIconAndWindow()
    {
        const QTemporaryDir prefix;
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
            {"--install", TAVLO_BUILD_DIR, "--component", "desktop", "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished());
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QHash<QString, QString> entry = desktopEntry(
            prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(names::kApplicationId)));
        // Qt names the window's class after the application.
        QCOMPARE(entry.value("StartupWMClass"), QString::fromLatin1(names::kApplication));
        QCOMPARE(entry.value("Icon"), QString::fromLatin1(names::kApplicationId));
        const QSvgRenderer icon(prefix.filePath(
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(entry.value("Icon"))));
        QVERIFY(icon.isValid());
        QCOMPARE(icon.defaultSize(), QSize(256, 256));
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
