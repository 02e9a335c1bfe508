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
    if (parser.isSet(help)) {
        request.textToPrint = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.textToPrint = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return request;
    }
    for (const QString& argument : parser.positionalArguments())
        request.uris << uriForArgument(argument, workingDirectory);
    if (parser.isSet(quit))
        request.action = kQuitAction;
    else if (parser.isSet(settings))
        request.action = kSettingsAction;
    return request;
}

} // namespace tavlo
