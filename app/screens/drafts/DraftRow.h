#pragma once

#include "data/boxes/Draft.h"
#include "data/events/StatusActivity.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

// What a draft posts.
namespace DraftKind {
Q_NAMESPACE
QML_ELEMENT

enum Kind { NewPost, Reply, Repost };
Q_ENUM_NS(Kind)

} // namespace DraftKind

// A draft's posting state as its row tells it.
namespace DraftState {
Q_NAMESPACE
QML_ELEMENT

enum State { Edited, Posting, Posted, Failed };
Q_ENUM_NS(State)

} // namespace DraftState

// What a row of the drafts page shows for one draft and what it allows.
struct DraftRow {
    Draft draft;
    DraftKind::Kind kind = DraftKind::NewPost;
    DraftState::State state = DraftState::Edited;
    // "New post", "Reply to Ann", "Repost Bo".
    QString kindLabel;
    // "Edited on 2026/12/12", "Sending…", "Sent!", "Failed on 2026/12/12".
    QString stateLabel;
    // The text the user wrote, plain; empty for none.
    QString text;
    // The draft names a photo, or its record cannot be read: the row shows a thumbnail.
    bool hasThumbnail = false;
    // The photo file the draft names, read or not; empty for none.
    QString namedPhoto;
    // The photo's file when it was found readable inside the draft images
    // folder; empty where the placeholder shows instead.
    QString photoPath;

    // While it is being posted a draft can be neither opened nor deleted.
    bool locked() const { return state == DraftState::Posting; }

    // The row of a stored draft in the given posting activity. Its photo
    // shows when it is among the files found readable (the file system is
    // not asked here); a status that does not decode still gets a row, with
    // the placeholder.
    static DraftRow of(
        const Draft& draft, std::optional<StatusActivity> activity, const QSet<QString>& readablePhotos);

    bool operator==(const DraftRow&) const = default;
};

} // namespace tavlo
