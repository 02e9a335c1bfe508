#pragma once

#include "BrowseProvider.h"
#include "WidgetRequest.h"

#include "common/SelectFeedIntent.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavlo {

// What one start of the widget program asks for. For now it answers
// questions for scripts and checks, and presses the new-post control:
//   --options account              the account choices
//   --options source [--account V] the source choices of the account V (an
//                                  option value or a bare id; the first
//                                  account without it)
//   --encode-option TEXT KEY       the option value hiding KEY behind TEXT
//   --compose                      the new-post control
//   --add FAMILY [--account V] [--source V], --edit ID, --remove ID, --reload
//                                  requests to the placed widgets, handed to
//                                  the running widget process when one runs
//   --list                         the placed widgets
//   --dump-timeline [--account V] [--source V] [--family F] | --instance ID
//                                  one refresh of a widget so configured,
//                                  its timeline printed
//   --run                          the widget process itself
struct WidgetCommand {
    enum class Kind { Print, Request, DumpTimeline, Run };

    Kind kind = Kind::Print;
    // With Print: the text to write to standard output.
    QString text;
    // With Request: what is asked, already checked.
    WidgetRequest request;
    // With DumpTimeline: the widget asked about.
    SelectFeedIntent configuration;
    WidgetFamily family = WidgetFamily::Medium;

    // Parses the program's arguments (the program name first) and, for the
    // questions, answers them. Nothing, with error set, for arguments it
    // cannot take.
    static std::optional<WidgetCommand> parse(const QStringList& arguments, QString* error);
};

} // namespace tavlo
