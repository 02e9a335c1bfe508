#include "LaunchRequest.h"

#include <QCommandLineParser>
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
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Open the settings."));
    const QCommandLineOption quit(QStringLiteral("quit"), QStringLiteral("Quit the running Tavlo."));
    parser.addOptions({settings, quit});
    parser.addPositionalArgument(QStringLiteral("items"), QStringLiteral("Links and files to open."),
        QStringLiteral("[link-or-file...]"));
    if (!parser.parse(arguments)) {
        if (error)
            *error = parser.errorText();
        return std::nullopt;
    }

    LaunchRequest request;
    for (const QString& argument : parser.positionalArguments())
        request.uris << uriForArgument(argument, workingDirectory);
    if (parser.isSet(quit))
        request.action = kQuitAction;
    else if (parser.isSet(settings))
        request.action = kSettingsAction;
    return request;
}

} // namespace tavlo
