/*
 * Checks how the widget turns a stored configuration into a feed source, what the compose control
 * opens, and the command-line front end of the widget program. Selection tests pair stored account
 * and source values, encoded with their keys the way the option lists make them, with a small
 * catalog and compare the resolved source key. The last test writes a catalog into a temporary
 * container, runs the built executable under a chosen locale and compares its exact output.
 */
#include "ComposeControl.h"
#include "WidgetCommand.h"

#include "common/AtomicFile.h"
#include "common/FeedSelection.h"
#include "common/OptionKey.h"
#include "common/TavloNames.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// Builds a catalog that holds only accounts with the given ids, in order; the resolver falls back
// to the first of them.
Catalog catalogOf(const QStringList& accountIds)
{
    Catalog catalog;
    for (const QString& id : accountIds)
        catalog.accounts.append({.id = id});
    return catalog;
}

} // namespace

class TestWidgetConfiguration : public QObject {
    Q_OBJECT
private slots:
    // Stored values carry their keys invisibly, as the option lists made them.
    void resolvesTheSelection_data()
    {
        QTest::addColumn<std::optional<QString>>("account");
        QTest::addColumn<std::optional<QString>>("source");
        QTest::addColumn<QStringList>("catalog");
        QTest::addColumn<QString>("resolved");
        const std::optional<QString> none;
        const auto value = [](const char* display, const char* key) {
            return std::optional(encodeOptionKey(display, key));
        };
        QTest::newRow("a source") << none << value("cats", "42|search|cats") << QStringList {"7"}
                                  << "42|search|cats";
        QTest::newRow("a source with its account")
            << value("ann", "42") << value("a|b", "42|search|a|b") << QStringList {"7"} << "42|search|a|b";
        // A source whose key names a different account than the chosen one is dropped, and the
        // chosen account's browse source is used.
        QTest::newRow("a source of another account than the chosen one")
            << value("bob", "43") << value("cats", "42|search|cats") << QStringList {"42", "43"}
            << "43|browse|";
        QTest::newRow("an account alone") << value("ann", "42") << none << QStringList {"7"} << "42|browse|";
        // The kind inside a source key is case-sensitive: "Search" does not parse, so the chosen
        // account's browse source is used.
        QTest::newRow("a source that does not parse")
            << value("ann", "42") << value("Cats", "42|Search|cats") << QStringList {"7"} << "42|browse|";
        // A value whose invisible key cannot be read, with no account chosen, falls back to the
        // first catalog account.
        QTest::newRow("a damaged source")
            << none << std::optional<QString>("cats\u2063\u200C") << QStringList {"7"} << "7|browse|";
        // A plain key without display text is still accepted as the source.
        QTest::newRow("a bare source key")
            << none << std::optional<QString>("42|user|u1") << QStringList {"7"} << "42|user|u1";
        QTest::newRow("nothing chosen") << none << none << QStringList {"7", "8"} << "7|browse|";
        // With nothing chosen and no accounts there is no source at all, shown as an empty key.
        QTest::newRow("nothing chosen, no accounts") << none << none << QStringList {} << "";
    }

    void resolvesTheSelection()
    {
        QFETCH(std::optional<QString>, account);
        QFETCH(std::optional<QString>, source);
        QFETCH(QStringList, catalog);
        QFETCH(QString, resolved);
        const std::optional<WidgetSource> selection
            = resolveSelection({.accountId = account, .sourceKey = source}, catalogOf(catalog));
        QCOMPARE(selection ? selection->key() : QString(), resolved);
    }

    void composeOpensTheComposeLink()
    {
        QList<QUrl> opened;
        ComposeControl control([&opened](const QUrl& url) { opened.append(url); });
        // One press opens the compose link exactly once through the callback handed to the
        // control.
        control.press();
        QCOMPARE(opened, QList<QUrl> {QUrl("fluttertavlo://x-callback-url/compose")});
    }

    void refusesArgumentsItCannotTake_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList {};
        QTest::newRow("an unknown list") << QStringList {"--options", "users"};
        QTest::newRow("an account for the account list")
            << QStringList {"--options", "account", "--account", "a"};
        QTest::newRow("a key without text") << QStringList {"--encode-option", "a"};
        QTest::newRow("two questions") << QStringList {"--options", "account", "--compose"};
        QTest::newRow("an unknown option") << QStringList {"--exec"};
    }

    void refusesArgumentsItCannotTake()
    {
        QFETCH(QStringList, arguments);
        QString error;
        // The program name comes first, as in a real argument list; each refusal must also fill in
        // an error message.
        QVERIFY(!WidgetCommand::parse(QStringList {"TavloWidget"} + arguments, &error));
        QVERIFY(!error.isEmpty());
    }

    // The program answers in the desktop's language with a catalog Tavlo wrote.
    void programPrintsTheOptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printed");
        const QString ann = encodeOptionKey("ann", "~a");
        // A name cannot drive the terminal the list is printed to.
        const QString clearing = encodeOptionKey("e\x1b[2J", "~c").replace("\x1b", "\\x1b");
        QTest::newRow("accounts") << "C.UTF-8" << QStringList {"--options", "account"}
                                  << "== Account\nann\t~a\t" + ann + "\n~b\t~b\t~b\ne\\x1b[2J\t~c\t"
                + clearing + "\ndefault\t~a\t" + ann + "\n";
        QTest::newRow("sources, in Chinese")
            << "zh_CN.UTF-8" << QStringList {"--options", "source", "--account", "~b"}
            << "== 内容来源\n随便看看\t~b|browse|\t" + encodeOptionKey("随便看看", "~b|browse|")
                + "\ndefault\t~a|browse|\t" + encodeOptionKey("随便看看", "~a|browse|") + "\n";
        QTest::newRow("an option value") << "C.UTF-8" << QStringList {"--encode-option", "abc", "a"}
                                         << "abc\u2063\u200C\u2060\u200B\u200C\n";
    }

    void programPrintsTheOptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, printed);
        QTemporaryDir container;
        // The catalog sits at the path the program reads inside the container directory, which is
        // passed through the environment below.
        AtomicFile::write(container.filePath("home_widget/catalog.json"),
            R"({"version":2,"accounts":[{"id":"~a","name":"ann","searches":[{"query":"q"}]},{"id":"~b"},)"
            "{\"id\":\"~c\",\"name\":\"e\\u001b[2J\"}]}");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(names::kContainerDirEnv, container.path());
        // LANGUAGE is removed and all three locale variables are set, so the chosen language
        // decides the printed titles whatever the test machine uses.
        environment.remove("LANGUAGE");
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            environment.insert(variable, language);
        QProcess widget;
        widget.setProcessEnvironment(environment);
        widget.start(TAVLO_WIDGET_EXECUTABLE, arguments);
        QVERIFY(widget.waitForFinished());
        // The process must exit normally with code 0 before its output is compared exactly,
        // trailing newline included.
        QCOMPARE(widget.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(widget.readAllStandardOutput()), printed);
    }
};

QTEST_GUILESS_MAIN(TestWidgetConfiguration)
#include "tst_widget_configuration.moc"
