#pragma once

#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "data/models/Status.h"
#include "data/store/UserAccount.h"
#include "logic/base/Cubit.h"
#include "logic/compose/ComposeState.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// The draft status of the compose card: a saved draft continued, a reply, a
// repost or a new status, rebuilt from the editor's values as they change.
class ComposeCubit : public Cubit<ComposeState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::ComposeState state READ state NOTIFY stateChanged)

public:
    // A draft wins over a reply target, a reply target over a repost target.
    // fullRepostText: whether the editor holds a repost's whole text, so that
    // no quote of the reposted status is added when posting.
    ComposeCubit(std::optional<Draft> draft, bool fullRepostText, std::optional<Status> replyTo,
        QString initialText, QList<DroppedMedia> media, std::optional<Status> repostOf,
        const UserAccount& account, QObject* parent = nullptr);

    const std::optional<Draft>& draft() const { return m_draft; }
    bool fullRepostText() const { return m_fullRepostText; }
    const QList<DroppedMedia>& media() const { return m_media; }

    // The text to post for the editor's text: with the quote of the reposted
    // status appended, unless the editor holds the whole text.
    Q_INVOKABLE QString postText(const QString& text) const;
    // "转@" and the reposted user's screen name, a space and the status's
    // text without markup.
    Q_INVOKABLE static QString repostSuffixText(const tavlo::Status& status);

    // The draft status with the editor's values; every other field stays.
    void updateStatus(const UserAccount& account, std::optional<QString> location,
        std::optional<QString> photoFile, QString text);

private:
    static Status initialStatus(const std::optional<Draft>& draft, const std::optional<Status>& replyTo,
        const QString& initialText, const std::optional<Status>& repostOf, const UserAccount& account);
    static QString placeholderFor(
        const std::optional<Status>& repostOf, const std::optional<Draft>& draft, const Status& status);

    std::optional<Draft> m_draft;
    bool m_fullRepostText;
    QList<DroppedMedia> m_media;
};

} // namespace tavlo
