/*
 * Tests AppServices against a temporary home directory. It covers per-account and global state
 * storage, the reporting of damaged database files, and the QML singletons the services expose. A
 * local CounterCubit persists an int through HydratedCubit, so the tests can see what each storage
 * finally holds. The QML cases build components from inline source that imports the Tavlo module,
 * and check that bindings follow changes made from C++ and that writes from QML reach C++. main
 * sets the organization and application names before any test runs.
 */
#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "core/l10n/AppLocalizations.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/DamagedFiles.h"
#include "data/store/AccountDirectory.h"
#include "data/store/AppDirectories.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/base/HydratedCubit.h"
#include "shell/startup/AccountSession.h"
#include "shell/startup/AppServices.h"
#include "shell/theme/AppTheme.h"
#include "shell/theme/TavloPalettes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;

namespace {

// Stores its counter as {"value": n} under "Counter".
class CounterCubit : public HydratedCubit<int> {
public:
    explicit CounterCubit(std::shared_ptr<CubitStorage> storage)
        : HydratedCubit<int>(0, std::move(storage))
    {
        // Hydrating in the constructor loads any stored counter, so a new holder starts from the
        // last value written to its storage, or 0.
        hydrate();
    }

    void set(int value) { emitState(value); }

protected:
    // The key the state is stored under, which storedIn reads back.
    QString storagePrefix() const override { return QStringLiteral("Counter"); }
    Encoder encoder() const override
    {
        return [](const int& state) { return std::optional<QJsonValue>(QJsonObject {{"value", state}}); };
    }
    std::optional<int> fromJson(const QJsonValue& json) const override
    {
        // A stored object without a value field reads as 0 through toInt.
        return json.toObject().value("value").toInt();
    }
};

UserAccount accountNamed(const QString& uniqueId)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.profile.id = uniqueId;
    // The token and secret are built from the id, so each account gets distinct credentials.
    account.credentials = Credentials {uniqueId + "-token", uniqueId + "-secret"};
    return account;
}

QJsonValue storedIn(const QString& uniqueId, const QString& key)
{
    // Opens a separate storage on the account's directory to read what actually reached disk
    // there.
    return CubitStorage::build(AccountDirectory::path(uniqueId))->read(key);
}

} // namespace

class TestAppServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home.emplace();
        // These variables are set before any AppServices exists, so every data, config and cache
        // path lands in the temporary directory, which lives as long as the test object.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, m_home->path().toUtf8());
    }

    void holderOutlivingItsAccountWritesNothingIntoTheNext()
    {
        AppServices services(m_messenger);
        services.selectAccount(accountNamed("~a"));
        // This holder is built on ~a's storage and is kept after the switch to ~b.
        CounterCubit holderOfA(services.session()->storage());
        holderOfA.set(1);

        services.selectAccount(accountNamed("~b"));
        QCOMPARE(services.session()->account().uniqueId, "~b");
        // This write comes after the switch. The checks below show ~a keeps 1 and ~b starts at 0,
        // so the outdated holder's write reaches neither account.
        holderOfA.set(2);
        CounterCubit holderOfB(services.session()->storage());
        QCOMPARE(holderOfB.state(), 0);
        holderOfB.set(3);

        // Selecting no account ends the session, and the disk reads that follow show what each
        // account's storage kept.
        services.selectAccount(std::nullopt);
        QVERIFY(!services.session());
        QCOMPARE(storedIn("~a", "Counter"), QJsonObject({{"value", 1}}));
        QCOMPARE(storedIn("~b", "Counter"), QJsonObject({{"value", 3}}));
    }

    void lastStateLandsWhenTheServicesEnd()
    {
        {
            // This scope ends the services and both holders before the reads below, so the last
            // values must be written on the way down.
            AppServices services(m_messenger);
            services.selectAccount(accountNamed("~c"));
            CounterCubit holder(services.session()->storage());
            holder.set(4);
            CounterCubit global(services.globalStorage());
            global.set(5);
        }
        QCOMPARE(storedIn("~c", "Counter"), QJsonObject({{"value", 4}}));
        // The global storage lives in the application support directory, not under any account.
        QCOMPARE(CubitStorage::build(AppDirectories::applicationSupport())->read("Counter"),
            QJsonObject({{"value", 5}}));
    }

    void damagedFilesAreReported_data()
    {
        // The rows cover a record box, the process state, the state of account ~d and the image
        // cache index.
        QTest::addColumn<QString>("file");
        QTest::newRow("a record box") << AppDirectories::applicationSupport() + "/filter_box.sqlite";
        QTest::newRow("the process's state") << AppDirectories::applicationSupport() + "/hydrated_box.sqlite";
        QTest::newRow("the account's state") << AccountDirectory::path("~d") + "/hydrated_box.sqlite";
        QTest::newRow("the image cache's index") << AppDirectories::cache() + "/me.orvane.tavlox.sqlite";
    }

    void damagedFilesAreReported()
    {
        QFETCH(QString, file);
        // The parent directory is created first, so the damaged file can exist before any service
        // opens it.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // 8192 bytes of 'x' carry no SQLite header, so opening the file must fail and be
            // reported.
            damaged.write(QByteArray(8192, 'x'));
        }

        AppServices services(m_messenger);
        // Selecting ~d opens the account's storage, which the account-state row needs before its
        // damage can be seen.
        services.selectAccount(accountNamed("~d"));
        // The state storages are read on their own threads.
        services.globalStorage()->flush();
        services.session()->storage()->flush();
        // After both flushes, takeUntold must give exactly one path, the damaged file of this row.
        QCOMPARE(services.damagedFiles().takeUntold(), QStringList {file});
    }

    void qmlReachesTheServicesThroughItsEdge()
    {
        AppServices services(m_messenger);
        QQmlEngine engine;
        // The Tavlo QML module is found under this resource import path.
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nimport Tavlo\nQtObject {\n"
            "  property string palette: Preferences.themePaletteId\n"
            "  property bool frosted: Preferences.frostedGlass\n"
            "  property bool dark: Preferences.themeMode === Preferences.Dark\n"
            "  function chooseDark() { Preferences.themeMode = Preferences.Dark }\n"
            "  property QtObject progress: CachedImageProgress { source: \"https://x/a.jpg\" }\n}",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Before any change, the palette binding shows the default id.
        QCOMPARE(object->property("palette").toString(), QStringLiteral("me.orvane.Corvelle.palette.clean"));
        QVERIFY(object->property("progress").value<QObject*>());

        services.preferences().setThemePaletteId("me.orvane.Corvelle.palette.dark");
        services.preferences().setFrostedGlass(true);
        QCOMPARE(object->property("palette").toString(), QStringLiteral("me.orvane.Corvelle.palette.dark"));
        QCOMPARE(object->property("frosted").toBool(), true);
        // Changing the palette and frosted glass leaves the theme mode as not dark.
        QCOMPARE(object->property("dark").toBool(), false);
        // A write made from QML must reach the C++ preferences, and the dark binding must then see
        // it.
        QMetaObject::invokeMethod(object.get(), "chooseDark");
        QCOMPARE(services.preferences().themeMode(), Preferences::ThemeMode::Dark);
        QCOMPARE(object->property("dark").toBool(), true);
    }

    void qmlReadsTheTheme()
    {
        AppServices services(m_messenger);
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tavlo\nQtObject {\n"
                          "  property color background: Theme.surface\n"
                          "  property color mention: Theme.mention\n"
                          "  property color gallery: Theme.forcedDark.surface\n"
                          "  property bool palettes: Theme.engine === Preferences.Tavlo\n}",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The theme engine starts as something other than Tavlo.
        QCOMPARE(object->property("palettes").toBool(), false);

        services.preferences().setThemeEngine(Preferences::ThemeEngine::Tavlo);
        services.preferences().setThemePaletteId(TavloPalettes::night().id());
        // The colors below are read only after completeTransition has been called on the theme.
        services.theme().completeTransition();
        QCOMPARE(object->property("palettes").toBool(), true);
        QCOMPARE(object->property("background").value<QColor>(), TavloPalettes::night().background());
        QCOMPARE(object->property("mention").value<QColor>(), TavloPalettes::night().mention());
        // forcedDark reads the gray palette's background even while night is selected.
        QCOMPARE(object->property("gallery").value<QColor>(), TavloPalettes::gray().background());
    }

    void qmlReadsTheAccountsAsValues()
    {
        AppServices services(m_messenger);
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tavlo\nQtObject {\n"
                          "  property bool ready: AccountCubit.state.initialized\n"
                          "  property bool asking: AccountCubit.state.loginState.requestingToken\n"
                          "  property string reloadKey: AccountCubit.state.forceReloadKey\n"
                          "  property string rootKey: AccountCubit.rootKey\n"
                          "  property QtObject list: AccountListModel {}\n}",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Before init, the account state is uninitialized with no token request, and both the root
        // key and the list model are empty.
        QCOMPARE(object->property("ready").toBool(), false);
        QCOMPARE(object->property("asking").toBool(), false);
        QCOMPARE(object->property("rootKey").toString(), QString());
        QCOMPARE(object->property("list").value<QObject*>()->property("count").toInt(), 0);
        services.accounts().forceReload();
        // forceReload sets a reload key that reaches QML through the state value.
        QVERIFY(!object->property("reloadKey").toString().isEmpty());
    }

    void qmlFollowsTheLanguage()
    {
        AppServices services(m_messenger);
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tavlo\nQtObject {\n"
                          "  property string cancel: qsTrId(\"common-cancel\")\n"
                          "  property string locale: AppLocalizations.localeName\n}",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("cancel").toString(), "Cancel");
        services.texts().setLanguage(AppLanguage::Japanese);
        // Changing the language retranslates the qsTrId binding without creating the component
        // again.
        QCOMPARE(object->property("cancel").toString(), "キャンセル");
        QCOMPARE(object->property("locale").toString(), "ja");
        // Set back to English so the shared language choice does not carry past this test.
        services.texts().setLanguage(AppLanguage::English);
    }

private:
    std::optional<QTemporaryDir> m_home;
    // One messenger is shared by every AppServices built in these tests.
    HostMessenger m_messenger;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The names are set before qExec, so every test resolves its directories with them.
    QCoreApplication::setOrganizationName(names::kOrganization);
    QCoreApplication::setApplicationName(names::kApplication);
    TestAppServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_services.moc"
