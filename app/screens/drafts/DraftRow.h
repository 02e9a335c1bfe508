#pragma once

#include "data/boxes/Draft.h"
#include "data/events/StatusActivity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

// What a row of the drafts page shows for one draft and what it allows.
struct DraftRow {
    Q_GADGET

public:
    enum class Kind { NewPost, Reply, Repost };
    Q_ENUM(Kind)
    // A draft's posting state as the row tells it.
    enum class State { Edited, Posting, Posted, Failed };
    Q_ENUM(State)

    Draft draft;
    Kind kind = Kind::NewPost;
    State state = State::Edited;
    // "New post", "Reply to Ann", "Repost Bo".
    QString kindLabel;
    // "Edited on 2026/12/12", "Sending…", "Sent!", "Failed on 2026/12/12".
    QString stateLabel;
    // The text the user wrote, plain; empty for none.
    QString text;
    // The draft names a photo, or its record cannot be read: the row shows a thumbnail.
    bool hasThumbnail = false;
    // The photo's file when it can be read inside the draft images folder;
    // empty where the placeholder shows instead.
    QString photoPath;

    // While it is being posted a draft can be neither opened nor deleted.
    bool locked() const { return state == State::Posting; }

    // The row of a stored draft in the given posting activity. Its photo is
    // looked at only inside imagesFolder; a status that does not decode
    // still gets a row, with the placeholder.
    static DraftRow of(
        const Draft& draft, std::optional<StatusActivity> activity, const QString& imagesFolder);

    bool operator==(const DraftRow&) const = default;
};

namespace DraftRowTypes {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tavlo::DraftRow)
QML_NAMED_ELEMENT(DraftRow)
} // namespace DraftRowTypes

} // namespace tavlo
