/*
 * Parses and carries out the --render and --dump-view commands. asked scans the raw argv before
 * any application object exists, so main can pick which kind to create. parse checks the full
 * option set and builds a ViewCommand, or refuses with a message. runViewCommand builds one entry
 * from a fixture folder or from the snapshot callback, draws it offscreen with renderView, and
 * writes either a PNG or the dump text. It returns 1 when the read, draw or write fails.
 */
#include "ViewCommand.h"

#include "ThumbnailCache.h"
#include "ViewRendering.h"
#include "WidgetFonts.h"

#include "common/LocaleResolution.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace tavlo {

namespace {

// Fixture feed files larger than 4 MiB are refused without being read.
constexpr qint64 kMaxFixtureBytes = 4 * 1024 * 1024;

// Stores the reason only when the caller passed a place for it, and returns no command, so every
// refusal is a single return.
std::optional<ViewCommand> refuse(const QString& reason, QString* error)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// Only these four names are accepted; parse treats any other name as an error.
std::optional<AppLanguage> languageNamed(const QString& name)
{
    if (name == u"en")
        return AppLanguage::English;
    if (name == u"ja")
        return AppLanguage::Japanese;
    if (name == u"zh_Hans")
        return AppLanguage::SimplifiedChinese;
    if (name == u"zh_Hant")
        return AppLanguage::TraditionalChinese;
    return std::nullopt;
}

std::optional<BrowseFeed> readFixtureFeed(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("feed.json")));
    // The size is checked before readAll, so an oversized file is never loaded; fromJson then
    // decides whether the contents form a feed.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFixtureBytes)
        return std::nullopt;
    return BrowseFeed::fromJson(file.readAll());
}

} // namespace

bool ViewCommand::asked(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Arguments after -- are not options, so the scan stops there.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--render") == 0 || std::strcmp(argv[i], "--dump-view") == 0)
            return true;
    }
    return false;
}

std::optional<ViewCommand> ViewCommand::parse(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    const QCommandLineOption render(QStringLiteral("render"), {}, QStringLiteral("family"));
    const QCommandLineOption dump(QStringLiteral("dump-view"), {}, QStringLiteral("family"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("png"));
    const QCommandLineOption fixture(QStringLiteral("fixture"), {}, QStringLiteral("folder"));
    const QCommandLineOption at(QStringLiteral("at"), {}, QStringLiteral("date"));
    const QCommandLineOption dark(QStringLiteral("dark"));
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("name"));
    const QCommandLineOption account(QStringLiteral("account"), {}, QStringLiteral("value"));
    const QCommandLineOption source(QStringLiteral("source"), {}, QStringLiteral("value"));
    parser.addOptions({render, dump, out, fixture, at, dark, language, account, source});
    // The parser rejects unknown options and missing values, and its message is passed on
    // unchanged.
    if (!parser.parse(arguments))
        return refuse(parser.errorText(), error);
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()), error);
    // Exactly one of the two is required: both set, or neither set, is refused.
    if (parser.isSet(render) == parser.isSet(dump))
        return refuse(QStringLiteral("give one of --render FAMILY and --dump-view FAMILY"), error);
    ViewCommand command;
    command.kind = parser.isSet(render) ? Kind::Render : Kind::Dump;
    const QString familyText = parser.value(parser.isSet(render) ? render : dump);
    const std::optional<WidgetFamily> family = widgetFamilyFromText(familyText);
    if (!family) {
        return refuse(QStringLiteral("unknown family \"%1\" (small, medium, large, extra-large, "
                                     "extra-large-portrait)")
                          .arg(familyText),
            error);
    }
    command.family = *family;
    if (command.kind == Kind::Render) {
        // The extension test ignores case, so FILE.PNG passes as well.
        if (!parser.isSet(out) || !parser.value(out).endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            return refuse(QStringLiteral("--render needs --out FILE.png"), error);
        command.out = parser.value(out);
    }
    // This is empty when --fixture is absent, and runViewCommand then uses the snapshot source.
    command.fixture = parser.value(fixture);
    if (parser.isSet(at)) {
        // An --at value that does not parse is refused rather than falling back to the current
        // time.
        const QDateTime date = QDateTime::fromString(parser.value(at), Qt::ISODate);
        if (!date.isValid())
            return refuse(QStringLiteral("--at takes an ISO 8601 date"), error);
        command.at = date;
    }
    command.dark = parser.isSet(dark);
    if (parser.isSet(language)) {
        command.language = languageNamed(parser.value(language));
        if (!command.language)
            return refuse(QStringLiteral("--language takes en, ja, zh_Hans or zh_Hant"), error);
    }
    // Account and source only fill the configuration handed to the snapshot source; a fixture
    // ignores them.
    if (parser.isSet(account))
        command.configuration.accountId = parser.value(account);
    if (parser.isSet(source))
        command.configuration.sourceKey = parser.value(source);
    return command;
}

int runViewCommand(
    const ViewCommand& command, const SnapshotSource& snapshot, const ThumbnailCache& thumbnails)
{
    // The language's texts over those installed at start.
    QTranslator chosen;
    // The translator is installed only for an explicit --language, and it is removed when it is
    // destroyed at return. Without that option the system language still picks the fonts.
    const AppLanguage language
        = command.language.value_or(resolvePreferredLanguage(QLocale::system().uiLanguages()));
    if (command.language && chosen.load(translationResource(language)))
        QCoreApplication::installTranslator(&chosen);
    pinWidgetFonts(language);

    BrowseEntry entry;
    // ThumbnailCache needs a network manager, so a local one serves the fixture's cache, which
    // reads from the fixture's thumbs folder.
    QNetworkAccessManager unused;
    std::optional<ThumbnailCache> fixtureThumbnails;
    if (!command.fixture.isEmpty()) {
        const std::optional<BrowseFeed> feed = readFixtureFeed(command.fixture);
        if (!feed) {
            std::fprintf(stderr, "TavloWidget: no readable feed.json in %s\n", qPrintable(command.fixture));
            return 1;
        }
        entry.feed = *feed;
        // A fixture is trimmed to the family's status count, as a configured feed is.
        entry.statuses = feed->statuses.mid(0, statusCount(command.family));
        fixtureThumbnails.emplace(unused, QDir(command.fixture).filePath(QStringLiteral("thumbs")), false);
    } else {
        entry = snapshot(command.configuration, command.family);
    }
    // The clock for the relative times is --at when given, so the same fixture draws the same
    // times; otherwise it is the current time.
    entry.date = command.at.value_or(QDateTime::currentDateTimeUtc());

    // Software rendering, as in the host, so the picture comes from the same renderer the desktop
    // widgets use.
    useSoftwareRendering();
    QQmlEngine engine;
    const std::optional<RenderedView> rendered = renderView(
        engine, command.family, entry, fixtureThumbnails ? *fixtureThumbnails : thumbnails, command.dark);
    if (!rendered) {
        std::fputs("TavloWidget: the view could not be drawn\n", stderr);
        return 1;
    }
    // A dump writes the rendered text and no file; --out is required only for a render.
    if (command.kind == ViewCommand::Kind::Dump) {
        std::fputs(rendered->dump.toUtf8().constData(), stdout);
        return 0;
    }
    if (!rendered->image.save(command.out, "PNG")) {
        std::fprintf(stderr, "TavloWidget: cannot write %s\n", qPrintable(command.out));
        return 1;
    }
    return 0;
}

} // namespace tavlo
