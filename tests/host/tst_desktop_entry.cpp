/*
 * Checks the launcher's desktop file and icon, both as the build's "desktop" install component
 * lays them out under a temporary prefix and as read from the desktop file named by
 * TAVLO_DESKTOP_FILE. desktopGroup reads one bracketed group's key=value pairs into a hash. Each
 * test compares those values with the application's names, with the localized compose title, or
 * with the icon an SVG renderer loads. The last test runs the link-handler script and xdg-mime in
 * an environment that points only at the test's temporary home, so the answer depends on nothing
 * but what this test installed.
 */
#include "common/TavloNames.h"
#include "common/WidgetTexts.h"
#include "core/l10n/AppLocalizations.h"

#include <QFile>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// Lets AppLanguage serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(AppLanguage)

namespace {

// The keys of one group ("Desktop Entry", "Desktop Action compose").
QHash<QString, QString> desktopGroup(const QString& path, const QString& group)
{
    QFile file(path);
    // An unreadable file gives an empty hash, so every value() lookup returns an empty string and
    // the comparisons fail instead of crashing.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> entry;
    bool inEntry = false;
    while (!file.atEnd()) {
        // Trimming drops the newline and surrounding blanks, so neither the header match nor the
        // value carries them.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Any header switches groups, and reading stays on only while the header equals "[" +
        // group + "]" exactly. Everything after the first '=' becomes the value, and a repeated
        // key keeps its last value.
        if (line.startsWith(u'['))
            inEntry = line == u'[' + group + u']';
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
        // waitForFinished returns false if the command fails to start or runs past its default
        // timeout.
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
            {"--install", TAVLO_BUILD_DIR, "--component", "desktop", "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished());
        // cmake's error output becomes the failure message.
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QHash<QString, QString> entry = desktopGroup(
            prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(names::kApplicationId)),
            QStringLiteral("Desktop Entry"));
        // Qt names the window's class after the application.
        QCOMPARE(entry.value("StartupWMClass"), QString::fromLatin1(names::kApplication));
        // The icon is named by the application id, and the line below looks it up in the hicolor
        // scalable apps folder under that name.
        QCOMPARE(entry.value("Icon"), QString::fromLatin1(names::kApplicationId));
        const QSvgRenderer icon(prefix.filePath(
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(entry.value("Icon"))));
        QVERIFY(icon.isValid());
        // The SVG's own declared size must be 256 by 256.
        QCOMPARE(icon.defaultSize(), QSize(256, 256));
    }

    // The launcher's "New post" says what the widget's control says.
    void composeActionIsNamedInEveryLanguage_data()
    {
        // Each row pairs a desktop-file key with the language whose compose title that key must
        // equal.
        QTest::addColumn<QString>("key");
        QTest::addColumn<AppLanguage>("language");
        // The unlocalized "Name" key carries the English text.
        QTest::newRow("English") << "Name" << AppLanguage::English;
        QTest::newRow("Japanese") << "Name[ja]" << AppLanguage::Japanese;
        QTest::newRow("Simplified Chinese") << "Name[zh_CN]" << AppLanguage::SimplifiedChinese;
        QTest::newRow("Traditional Chinese") << "Name[zh_TW]" << AppLanguage::TraditionalChinese;
    }

    void composeActionIsNamedInEveryLanguage()
    {
        QFETCH(QString, key);
        QFETCH(AppLanguage, language);
        const QHash<QString, QString> entry
            = desktopGroup(TAVLO_DESKTOP_FILE, QStringLiteral("Desktop Entry"));
        // Actions is a semicolon-separated list, and "compose" must be one of its entries for the
        // action group to be offered.
        QVERIFY(entry.value("Actions").split(u';').contains("compose"));
        const QHash<QString, QString> action
            = desktopGroup(TAVLO_DESKTOP_FILE, QStringLiteral("Desktop Action compose"));
        QCOMPARE(action.value("Exec"), QStringLiteral("Tavlo --compose"));
        // The language is switched globally, so the guard on the next line restores English even
        // when a comparison below returns early. This keeps later rows and tests in English.
        AppLocalizations::global().setLanguage(language);
        auto english = qScopeGuard([] { AppLocalizations::global().setLanguage(AppLanguage::English); });
        // composeTitle is read after the switch, so it is in the row's language.
        QCOMPARE(action.value(key), widgetTexts::composeTitle());
    }

    // The install script's last step, against a desktop of this test's own.
    void registersAsTheLinkHandler()
    {
        // The install prefix sits inside the temporary home, and XDG_DATA_HOME below points at its
        // share folder, which is where the desktop file lands.
        const QTemporaryDir home;
        const QString prefix = home.filePath("local");
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
            {"--install", TAVLO_BUILD_DIR, "--component", "desktop", "--prefix", prefix});
        QVERIFY(install.waitForFinished());
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables are removed so the xdg tools detect no running desktop and use their
        // generic handling, which reads the XDG variables set below.
        for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            environment.remove(desktop);
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", prefix + "/share");
        // XDG_DATA_DIRS names a folder that does not exist, so no system-wide desktop file or
        // default can answer the query.
        environment.insert("XDG_DATA_DIRS", home.filePath("none"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        // run returns trimmed standard output on exit code 0, and otherwise "failed: " followed by
        // standard error, so a failure shows its reason in the QCOMPARE message.
        const auto run = [&environment](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            process.waitForFinished();
            return process.exitCode() == 0
                ? QString::fromUtf8(process.readAllStandardOutput()).trimmed()
                : QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
        };
        // The registration script must succeed and print nothing.
        QCOMPARE(run(TAVLO_SOURCE_DIR "/scripts/register-link-handler.sh", {prefix}), QString());
        // After registration, the default handler for the scheme must be the installed desktop
        // file.
        QCOMPARE(run("xdg-mime", {"query", "default", "x-scheme-handler/fluttertavlo"}),
            QStringLiteral("%1.desktop").arg(names::kApplicationId));
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
