/*
 * Checks how the widget's options are offered and stored. Each option value is visible text, a
 * separator, then the item's key hidden as invisible characters. AccountOptions and SourceOptions
 * build their sections from catalog.json in a temporary container, which cleanup removes after
 * each test. SelectFeedIntent resets the source when another account is chosen.
 */
#include "common/AtomicFile.h"
#include "common/OptionKey.h"
#include "common/SelectFeedIntent.h"
#include "common/TavloNames.h"
#include "common/WidgetOptions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// The separator between an option's visible text and its hidden key; the text before it is what a
// list shows.
const QString kSeparator = QStringLiteral("\u2063");

// Ann has a saved search, one without a name and one holding "|", and two
// favourite users, one without a name; the second account has only an id.
const QByteArray kCatalog = R"({"version":2,"accounts":[{"id":"~a","name":"ann","userId":"1",)"
                            R"("searches":[{"query":"cats","name":"Cats"},{"query":"a|b","name":""}],)"
                            R"("users":[{"userId":"bob","name":"Bob"},{"userId":"u2"}]},{"id":"~b"}]})";

// The title, the visible text and the key of each item.
QList<QStringList> shown(const QList<OptionItem>& items)
{
    QList<QStringList> shown;
    for (const OptionItem& item : items)
        shown.append({item.title, item.value.section(kSeparator, 0, 0), decodeOptionKey(item.value)});
    return shown;
}

} // namespace

class TestWidgetOptions : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_container.isValid());
        qputenv(names::kContainerDirEnv, m_container.path().toUtf8());
    }

    void cleanup()
    {
        QFile::remove(m_container.filePath("home_widget/catalog.json"));
        qunsetenv(names::kContainerDirEnv);
    }

    void encodesKeysInvisibly_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // 0x61 is the pairs 01 10 00 01.
        QTest::newRow("abc with the key a") << "abc"
                                            << "a"
                                            << "abc\u2063\u200C\u2060\u200B\u200C";
        // With no display text the value is the key itself, with no separator and no hidden
        // digits.
        QTest::newRow("no display text") << ""
                                         << "42|browse|"
                                         << "42|browse|";
        // U+00FF is the bytes C3 BF: 3003 2333.
        QTest::newRow("every digit") << "x"
                                     << "\u00FF"
                                     << "x\u2063\uFEFF\u200B\u200B\uFEFF\u2060\uFEFF\uFEFF\uFEFF";
    }

    void encodesKeysInvisibly()
    {
        QFETCH(QString, display);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(encodeOptionKey(display, key), value);
        QCOMPARE(decodeOptionKey(value), key);
    }

    void roundTripsEveryByte()
    {
        const QString key = QStringLiteral("42|search|猫 café 😺|x");
        const QString value = encodeOptionKey(QStringLiteral("猫"), key);
        // The value is one visible character, one separator, and four hidden digits for each UTF-8
        // byte of the key, so the emoji's four bytes alone take sixteen.
        QCOMPARE(value.size(), 2 + key.toUtf8().size() * 4);
        QCOMPARE(decodeOptionKey(value), key);
    }

    void decodesDamagedValuesToTheirText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("decoded");
        // Each row's hidden part is damaged, so decoding falls back to the text before the
        // separator instead of failing; five digits do not make whole bytes.
        QTest::newRow("five hidden digits") << "abc\u2063\u200C\u2060\u200B\u200C\u200C"
                                            << "abc";
        QTest::newRow("a non-digit") << "abc\u2063\u200Cx\u200B\u200C"
                                     << "abc";
        QTest::newRow("nothing hidden") << "abc\u2063"
                                        << "abc";
        QTest::newRow("no separator") << "42|user|u1"
                                      << "42|user|u1";
        // Hidden digits that decode to bytes which are not valid UTF-8 give the replacement
        // character, not the visible text.
        QTest::newRow("invalid UTF-8") << "abc\u2063\uFEFF\uFEFF\uFEFF\uFEFF"
                                       << "\uFFFD";
        QTest::newRow("a second separator is hidden text") << "abc\u2063\u2063"
                                                           << "abc";
    }

    void decodesDamagedValuesToTheirText()
    {
        QFETCH(QString, value);
        QFETCH(QString, decoded);
        QCOMPARE(decodeOptionKey(value), decoded);
    }

    void offersTheCatalogAccounts()
    {
        AtomicFile::write(m_container.filePath("home_widget/catalog.json"), kCatalog);
        const QList<OptionSection> sections = AccountOptions::results();
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0].title, QString());
        // An account with a name shows it. One with only an id shows the id, and its value is then
        // the plain id with nothing hidden.
        QCOMPARE(shown(sections[0].items), (QList<QStringList> {{"ann", "ann", "~a"}, {"~b", "~b", "~b"}}));
        QCOMPARE(sections[0].items[1].value, QStringLiteral("~b"));
        // The default is the first account in the catalog, encoded with its name as the visible
        // text.
        QCOMPARE(AccountOptions::defaultResult(), std::optional(encodeOptionKey("ann", "~a")));
    }

    void offersTheChosenAccountsSources_data()
    {
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("items");
        // A search without a name shows its query, and a favourite user without a name shows the
        // user id.
        const QList<QStringList> ann {{"Browse around", "Browse around", "~a|browse|"},
            {"Cats", "Cats", "~a|search|cats"}, {"a|b", "a|b", "~a|search|a|b"},
            {"Bob", "Bob", "~a|user|bob"}, {"u2", "u2", "~a|user|u2"}};
        const QStringList annTitles {"", "Saved searches", "Starred users"};
        QTest::newRow("nothing chosen") << std::optional<QString>() << annTitles << ann;
        QTest::newRow("the first account") << std::optional(encodeOptionKey("ann", "~a")) << annTitles << ann;
        // A chosen account missing from the catalog falls back to the first account's sources, as
        // no choice at all does.
        QTest::newRow("an account that is gone")
            << std::optional(encodeOptionKey("zed", "~z")) << annTitles << ann;
        // The browse item is offered, under an untitled section, even for an account with nothing
        // saved; search and user sections appear only when there are entries.
        QTest::newRow("an account with neither searches nor users")
            << std::optional<QString>("~b") << QStringList {""}
            << QList<QStringList> {{"Browse around", "Browse around", "~b|browse|"}};
    }

    void offersTheChosenAccountsSources()
    {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, items);
        AtomicFile::write(m_container.filePath("home_widget/catalog.json"), kCatalog);
        SourceOptions sources;
        sources.configuration.accountId = chosen;
        QStringList sectionTitles;
        QList<OptionItem> all;
        for (const OptionSection& section : sources.results()) {
            sectionTitles.append(section.title);
            all.append(section.items);
        }
        QCOMPARE(sectionTitles, titles);
        QCOMPARE(shown(all), items);
        // The default is the first account's, whatever is chosen.
        QCOMPARE(decodeOptionKey(SourceOptions::defaultResult().value_or(QString())),
            QStringLiteral("~a|browse|"));
    }

    void anEmptyCatalogOffersNothing()
    {
        // With no catalog file, account options still give one empty untitled section, while
        // source options give no section at all.
        QCOMPARE(AccountOptions::results(), QList<OptionSection> {OptionSection()});
        QCOMPARE(AccountOptions::defaultResult(), std::nullopt);
        SourceOptions sources;
        sources.configuration.accountId = "~a";
        QCOMPARE(sources.results(), QList<OptionSection>());
        QCOMPARE(SourceOptions::defaultResult(), std::nullopt);
    }

    // Choosing another account never leaves the widget on the last one's source.
    void choosingAnAccountResetsItsSource_data()
    {
        QTest::addColumn<std::optional<QString>>("source");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("resolvedSource");
        const QString cats = encodeOptionKey("Cats", "~a|search|cats");
        // Choosing a different account replaces the source with that account's browse key;
        // choosing the same account keeps the source it had.
        QTest::newRow("another account") << std::optional(cats) << encodeOptionKey("", "~b") << "~b|browse|";
        QTest::newRow("the same account")
            << std::optional(cats) << encodeOptionKey("ann", "~a") << "~a|search|cats";
        QTest::newRow("no source yet")
            << std::optional<QString>() << encodeOptionKey("ann", "~a") << "~a|browse|";
        // A source with no hidden key that does not parse as a source key is replaced by the
        // account's browse key; the account here is a plain id.
        QTest::newRow("a source that does not parse")
            << std::optional<QString>("Cats") << QStringLiteral("~a") << "~a|browse|";
    }

    void choosingAnAccountResetsItsSource()
    {
        QFETCH(std::optional<QString>, source);
        QFETCH(QString, account);
        QFETCH(QString, resolvedSource);
        SelectFeedIntent configuration {.accountId = encodeOptionKey("ann", "~a"), .sourceKey = source};
        configuration.chooseAccount(account);
        QCOMPARE(configuration.accountId, std::optional(account));
        QVERIFY(configuration.sourceKey);
        QCOMPARE(decodeOptionKey(*configuration.sourceKey), resolvedSource);
    }

private:
    QTemporaryDir m_container;
};

QTEST_GUILESS_MAIN(TestWidgetOptions)
#include "tst_widget_options.moc"
