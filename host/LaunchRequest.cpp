/*
 * Turns the program's command line into a LaunchRequest. QCommandLineParser reads the options and
 * positional items, and the option combinations are checked in a fixed order. The result is either
 * text to print, a mode without a window, or URIs with at most one action. asksForModeWithoutUi
 * scans the raw argv for the two windowless options before any application object exists.
 */
#include "LaunchRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace tavlo {

namespace {

QString uriForArgument(const QString& argument, const QDir& workingDirectory)
{
    const QFileInfo file(workingDirectory, argument);
    if (!argument.isEmpty() && file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
    return argument;
}

} // namespace

std::optional<LaunchRequest> LaunchRequest::parse(
    const QStringList& arguments, const QDir& workingDirectory, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavlo, a client for Fanfou."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Open the settings."));
    const QCommandLineOption compose(QLatin1String(kComposeAction), QStringLiteral("Start a new post."));
    const QCommandLineOption quit(QStringLiteral("quit"), QStringLiteral("Quit the running Tavlo."));
    const QCommandLineOption refreshWidgetFeeds(QLatin1String(kRefreshWidgetFeedsOption),
        QStringLiteral("Rewrite the widget feeds that are due, without a window, and end."));
    const QCommandLineOption force(
        QLatin1String(kForceOption), QStringLiteral("With --refresh-widget-feeds: rewrite every feed."));
    const QCommandLineOption backgroundFetch(QLatin1String(kBackgroundFetchOption),
        QStringLiteral(
            "Check the selected account's unread counters for the badge, without a window, and end."));
    parser.addOptions({settings, compose, quit, refreshWidgetFeeds, force, backgroundFetch});
    parser.addPositionalArgument(QStringLiteral("items"), QStringLiteral("Links and files to open."),
        QStringLiteral("[link-or-file...]"));
    if (!parser.parse(arguments)) {
        if (error)
            *error = parser.errorText();
        return std::nullopt;
    }

    LaunchRequest request;
    // Help and version win over every other option and skip all checks below, so --help --force
    // prints the usage rather than an error.
    if (parser.isSet(help)) {
        request.textToPrint = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.textToPrint = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return request;
    }
    // The windowless modes are checked before any window request is built. Both modes at once,
    // --force without --refresh-widget-feeds, or a windowless mode with items or actions each fail
    // with a message.
    if (parser.isSet(refreshWidgetFeeds) && parser.isSet(backgroundFetch)) {
        if (error)
            *error = QStringLiteral("Only one of --refresh-widget-feeds and --background-fetch at a time.");
        return std::nullopt;
    }
    if (parser.isSet(force) && !parser.isSet(refreshWidgetFeeds)) {
        if (error)
            *error = QStringLiteral("--force goes with --refresh-widget-feeds.");
        return std::nullopt;
    }
    if ((parser.isSet(refreshWidgetFeeds) || parser.isSet(backgroundFetch))
        && (!parser.positionalArguments().isEmpty() || parser.isSet(settings) || parser.isSet(compose)
            || parser.isSet(quit))) {
        if (error)
            *error = QStringLiteral("A mode without a window takes no links, files or actions.");
        return std::nullopt;
    }
    if (parser.isSet(refreshWidgetFeeds)) {
        request.mode = Mode::RefreshWidgetFeeds;
        request.force = parser.isSet(force);
        return request;
    }
    if (parser.isSet(backgroundFetch)) {
        request.mode = Mode::BackgroundFetch;
        return request;
    }
    for (const QString& argument : parser.positionalArguments())
        request.uris << uriForArgument(argument, workingDirectory);
    // Only one action is kept, by precedence: quit, then settings, then compose. So --settings
    // --compose yields settings.
    if (parser.isSet(quit))
        request.action = kQuitAction;
    else if (parser.isSet(settings))
        request.action = kSettingsAction;
    else if (parser.isSet(compose))
        request.action = kComposeAction;
    return request;
}

bool LaunchRequest::asksForModeWithoutUi(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A bare -- ends the options, so a later argument spelled like a windowless option is a
        // positional item, not a mode.
        if (argument == "--")
            return false;
        if (argument == QByteArray("--") + kRefreshWidgetFeedsOption
            || argument == QByteArray("--") + kBackgroundFetchOption)
            return true;
    }
    return false;
}

} // namespace tavlo
