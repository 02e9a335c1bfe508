/*
 * Turns the widget program's command-line arguments into a WidgetCommand: text to print, a request
 * for the running widget process, the run mode, or a timeline dump with its choices and size.
 * parse declares every option and lets help win. It then requires exactly one action and checks
 * that each companion option goes with an action that uses it. Actions that only print (option
 * choices, an encoded option, the placed widgets) are answered here, and the others return what
 * the caller must do. Each refusal sets the error text when a pointer is given and returns
 * nothing.
 */
#include "WidgetCommand.h"

#include "common/ControlEscapes.h"
#include "common/OptionKey.h"
#include "common/WidgetInstances.h"
#include "common/WidgetOptions.h"
#include "common/WidgetTexts.h"

#include <QCommandLineParser>

#include <algorithm>

namespace tavlo {

namespace {

// Names come from the service: control characters (a terminal's escape
// sequences, tabs and line breaks that would break the lines) are escaped.
QString printable(const QString& text)
{
    // Line breaks are escaped as well, so one name can never split a tab-separated line in two.
    return escapedControls(text, LineBreaks::Escaped);
}

// A heading, then each section (its title, when it has one, after "--") with
// one line per choice: title, key and stored value, separated by tabs; last
// the default choice, when there is one.
QString optionsText(
    const QString& heading, const QList<OptionSection>& sections, const std::optional<QString>& defaultValue)
{
    QString text = QStringLiteral("== %1\n").arg(heading);
    for (const OptionSection& section : sections) {
        if (!section.title.isEmpty())
            text += QStringLiteral("-- %1\n").arg(section.title);
        for (const OptionItem& item : section.items) {
            // The middle column is the key decoded from the stored value, and the last is the
            // value exactly as stored.
            text += QStringLiteral("%1\t%2\t%3\n")
                        .arg(printable(item.title), printable(decodeOptionKey(item.value)),
                            printable(item.value));
        }
    }
    if (defaultValue) {
        text += QStringLiteral("default\t%1\t%2\n")
                    .arg(printable(decodeOptionKey(*defaultValue)), printable(*defaultValue));
    }
    return text;
}

// Only the text is set; kind keeps the value a default-constructed WidgetCommand has.
WidgetCommand printing(QString text)
{
    WidgetCommand command;
    command.text = std::move(text);
    return command;
}

WidgetCommand requesting(const WidgetRequest& request)
{
    WidgetCommand command;
    command.kind = WidgetCommand::Kind::Request;
    command.request = request;
    return command;
}

// One line per placed widget: id, size, position and the keys hidden in its
// two choices ("-" for one not made), separated by tabs.
QString placedText(const QList<WidgetInstance>& placed)
{
    QString text;
    // A choice not yet made prints as "-", so every line keeps six fields.
    const auto key = [](const std::optional<QString>& value) {
        return value ? printable(decodeOptionKey(*value)) : QStringLiteral("-");
    };
    for (const WidgetInstance& instance : placed) {
        // Each arg call fills the lowest placeholders still left. A widget "w1" of family "small"
        // at (3, 4) with no choices gives "w1\tsmall\t3,4\t-\t-".
        text += QStringLiteral("%1\t%2\t%3,%4\t%5\t%6\n")
                    .arg(printable(instance.id), printable(instance.family))
                    .arg(instance.position.x())
                    .arg(instance.position.y())
                    .arg(key(instance.configuration.accountId), key(instance.configuration.sourceKey));
    }
    return text;
}

std::optional<WidgetCommand> refuse(const QString& reason, QString* error)
{
    // The error pointer may be null, in which case the reason is dropped and only the empty result
    // tells of the refusal.
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<WidgetCommand> WidgetCommand::parse(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("TavloWidget, the desktop widget of Tavlo."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption options(QStringLiteral("options"),
        QStringLiteral("Print the account or the source choices of a widget."),
        QStringLiteral("account|source"));
    const QCommandLineOption account(QStringLiteral("account"),
        QStringLiteral("With --options source: the chosen account (an option value or an id)."),
        QStringLiteral("value"));
    const QCommandLineOption encode(QStringLiteral("encode-option"),
        QStringLiteral("Print the option value that hides KEY behind TEXT (two arguments)."));
    const QCommandLineOption compose(QStringLiteral("compose"), widgetTexts::composeDescription());
    const QCommandLineOption dump(QStringLiteral("dump-timeline"),
        QStringLiteral("Refresh a widget's feed as the desktop would and print its timeline."));
    const QCommandLineOption source(QStringLiteral("source"),
        QStringLiteral("With --dump-timeline: the chosen source (an option value or a source key)."),
        QStringLiteral("value"));
    const QCommandLineOption family(QStringLiteral("family"),
        QStringLiteral("With --dump-timeline: small, medium (the default), large, extra-large or "
                       "extra-large-portrait."),
        QStringLiteral("size"));
    const QCommandLineOption instance(QStringLiteral("instance"),
        QStringLiteral("With --dump-timeline: a placed widget's id, whose choices and size are taken."),
        QStringLiteral("id"));
    const QCommandLineOption run(QStringLiteral("run"),
        QStringLiteral("Show the placed widgets and keep their timelines due (one process per user; "
                       "started at login)."));
    const QCommandLineOption add(QStringLiteral("add"),
        QStringLiteral("Place a widget of the size (small, medium, large, extra-large or "
                       "extra-large-portrait), with --account and --source when given."),
        QStringLiteral("size"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the placed widgets."));
    const QCommandLineOption edit(QStringLiteral("edit"),
        QStringLiteral("Open the edit dialog of a placed widget."), QStringLiteral("id"));
    const QCommandLineOption remove(
        QStringLiteral("remove"), QStringLiteral("Remove a placed widget."), QStringLiteral("id"));
    const QCommandLineOption reload(
        QStringLiteral("reload"), QStringLiteral("Make every placed widget ask for its timeline again."));
    parser.addOptions({options, account, encode, compose, dump, source, family, instance, run, add, list,
        edit, remove, reload});
    // parse, unlike process, reports bad options as text instead of exiting. The first argument is
    // taken as the program name and skipped.
    if (!parser.parse(arguments))
        return refuse(parser.errorText(), error);
    // Help is checked before the action count, so "--help --list" prints the help text.
    if (parser.isSet(help))
        return printing(parser.helpText());

    // Only actions are counted. --account, --source, --family and --instance modify an action, so
    // "--list --reload" counts 2 and is refused.
    int asked = 0;
    for (const QCommandLineOption* one :
        {&options, &encode, &compose, &dump, &run, &add, &list, &edit, &remove, &reload})
        asked += int(parser.isSet(*one));
    if (asked != 1)
        return refuse(
            QStringLiteral("Give one of --options, --encode-option, --compose, --dump-timeline, --run, "
                           "--add, --list, --edit, --remove and --reload."),
            error);
    // Without --options its value is empty, which is not "source". So "--options account --account
    // x" and "--list --account x" are both refused.
    if (parser.isSet(account) && parser.value(options) != u"source" && !parser.isSet(dump)
        && !parser.isSet(add))
        return refuse(
            QStringLiteral("--account goes with --options source, --dump-timeline or --add."), error);
    if (parser.isSet(source) && !parser.isSet(dump) && !parser.isSet(add))
        return refuse(QStringLiteral("--source goes with --dump-timeline or --add."), error);
    // --family and --instance only shape a dump, so they are refused with --add too.
    if ((parser.isSet(family) || parser.isSet(instance)) && !parser.isSet(dump))
        return refuse(QStringLiteral("--family and --instance go with --dump-timeline."), error);
    const QStringList positional = parser.positionalArguments();
    // This is the one action that takes positional arguments, so it is handled before the check
    // that refuses them. The first is the display text, the second the key.
    if (parser.isSet(encode)) {
        if (positional.size() != 2)
            return refuse(QStringLiteral("--encode-option takes a display text and a key."), error);
        return printing(encodeOptionKey(positional.at(0), positional.at(1)) + u'\n');
    }
    // For example, "--list extra" is refused and names "extra".
    if (!positional.isEmpty())
        return refuse(QStringLiteral("Unexpected argument: %1").arg(positional.first()), error);
    if (parser.isSet(compose))
        return requesting(WidgetRequest::plain(WidgetRequest::Kind::Compose));
    if (parser.isSet(reload))
        return requesting(WidgetRequest::plain(WidgetRequest::Kind::Reload));
    // An unset --account or --source reads as an empty string, and WidgetRequest::add decides what
    // that means.
    if (parser.isSet(add)) {
        QString reason;
        const std::optional<WidgetRequest> request
            = WidgetRequest::add(parser.value(add), parser.value(account), parser.value(source), &reason);
        // The reason is escaped like every other printed text before it is shown.
        if (!request)
            return refuse(printable(reason), error);
        return requesting(*request);
    }
    // The count allows only one of --edit and --remove, so the id is taken from whichever is set.
    // The placed widgets are read now, so the id is checked against them here.
    if (parser.isSet(edit) || parser.isSet(remove)) {
        QString reason;
        const std::optional<WidgetRequest> request = WidgetRequest::onInstance(
            parser.isSet(edit) ? WidgetRequest::Kind::Edit : WidgetRequest::Kind::Remove,
            parser.isSet(edit) ? parser.value(edit) : parser.value(remove),
            widgetInstances::read(widgetInstances::defaultPath()), &reason);
        if (!request)
            return refuse(printable(reason), error);
        return requesting(*request);
    }
    // With no placed widgets this prints empty text.
    if (parser.isSet(list))
        return printing(placedText(widgetInstances::read(widgetInstances::defaultPath())));
    if (parser.isSet(run)) {
        WidgetCommand command;
        command.kind = Kind::Run;
        return command;
    }
    if (parser.isSet(dump)) {
        WidgetCommand command;
        command.kind = Kind::DumpTimeline;
        // A placed widget's choices and family replace any --account, --source or --family given
        // alongside, since those are never read on this path.
        if (parser.isSet(instance)) {
            const QList<WidgetInstance> placed = widgetInstances::read(widgetInstances::defaultPath());
            const auto it = std::find_if(placed.cbegin(), placed.cend(),
                [&](const WidgetInstance& one) { return one.id == parser.value(instance); });
            if (it == placed.cend())
                return refuse(
                    QStringLiteral("No placed widget has the id %1.").arg(parser.value(instance)), error);
            command.configuration = it->configuration;
            const std::optional<WidgetFamily> size = widgetFamilyFromText(it->family);
            // A stored family that is not recognized falls back to Medium, while an unknown
            // --family text is refused below.
            command.family = size.value_or(WidgetFamily::Medium);
            return command;
        }
        if (parser.isSet(account))
            command.configuration.accountId = parser.value(account);
        if (parser.isSet(source))
            command.configuration.sourceKey = parser.value(source);
        const std::optional<WidgetFamily> size
            = parser.isSet(family) ? widgetFamilyFromText(parser.value(family)) : WidgetFamily::Medium;
        if (!size)
            return refuse(QStringLiteral("Unknown --family: %1").arg(parser.value(family)), error);
        command.family = *size;
        return command;
    }
    // Only --options can remain set here, since the count allowed exactly one action.
    if (parser.value(options) == u"account")
        return printing(optionsText(
            widgetTexts::accountChoice(), AccountOptions::results(), AccountOptions::defaultResult()));
    if (parser.value(options) == u"source") {
        SourceOptions sources;
        // The account is passed as given, an option value or an id, and SourceOptions lists the
        // sources for it.
        if (parser.isSet(account))
            sources.configuration.accountId = parser.value(account);
        return printing(
            optionsText(widgetTexts::sourceChoice(), sources.results(), SourceOptions::defaultResult()));
    }
    // Any other value, such as "--options foo", ends here.
    return refuse(QStringLiteral("--options takes \"account\" or \"source\"."), error);
}

} // namespace tavlo
