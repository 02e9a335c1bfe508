#include "logic/compose/ComposeCubit.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/boxes/JsonText.h"
#include "logic/parser/HtmlFragment.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

namespace tavlo {

namespace {

Status freshStatus(const QString& text, const UserAccount& account)
{
    Status status;
    status.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    status.rawId = QDateTime::currentMSecsSinceEpoch();
    status.text = text;
    status.user = account.profile;
    return status;
}

std::optional<Status> statusOfDraft(const Draft& draft)
{
    try {
        return Status::fromJson(
            JsonText::decode(draft.statusJson.toUtf8()).toObject(), StatusPhoto::Origin::LocalStore);
    } catch (...) {
        logger().error(QStringLiteral("A draft's status is unreadable"), std::current_exception());
        return std::nullopt;
    }
}

} // namespace

ComposeCubit::ComposeCubit(std::optional<Draft> draft, bool fullRepostText, std::optional<Status> replyTo,
    QString initialText, QList<DroppedMedia> media, std::optional<Status> repostOf,
    const UserAccount& account, QObject* parent)
    : Cubit<ComposeState>(
        [&] {
            ComposeState initial;
            initial.status = initialStatus(draft, replyTo, initialText, repostOf, account);
            initial.placeholder = placeholderFor(repostOf, draft, initial.status);
            return initial;
        }(),
        parent)
    , m_draft(std::move(draft))
    , m_fullRepostText(fullRepostText)
    , m_media(std::move(media))
{
}

Status ComposeCubit::initialStatus(const std::optional<Draft>& draft, const std::optional<Status>& replyTo,
    const QString& initialText, const std::optional<Status>& repostOf, const UserAccount& account)
{
    if (draft) {
        if (std::optional<Status> status = statusOfDraft(*draft))
            return *status;
    }
    if (replyTo) {
        Status status = freshStatus(
            QLatin1Char('@') + replyTo->user.screenName + QLatin1Char(' ') + initialText, account);
        status.inReplyToStatusId = replyTo->id;
        status.inReplyToStatus = std::make_shared<const Status>(*replyTo);
        status.inReplyToUserId = replyTo->user.id;
        status.inReplyToScreenName = replyTo->user.screenName;
        return status;
    }
    Status status = freshStatus(initialText, account);
    if (repostOf) {
        status.repostStatusId = repostOf->id;
        status.repostStatus = std::make_shared<const Status>(*repostOf);
        status.repostUserId = repostOf->user.id;
        status.repostScreenName = repostOf->user.screenName;
    }
    return status;
}

QString ComposeCubit::placeholderFor(
    const std::optional<Status>& repostOf, const std::optional<Draft>& draft, const Status& status)
{
    if (repostOf)
        return repostSuffixText(*repostOf);
    if (draft && status.repostStatus)
        return repostSuffixText(*status.repostStatus);
    return AppTexts::composePlaceholder();
}

QString ComposeCubit::repostSuffixText(const Status& status)
{
    const HtmlFragment fragment = HtmlFragment::parse(status.text.value_or(QString()));
    QString plain;
    for (const HtmlFragment::Node& node : fragment.nodes())
        plain += node.text;
    return QStringLiteral("转@") + status.user.screenName + QLatin1Char(' ') + plain;
}

QString ComposeCubit::postText(const QString& text) const
{
    const std::shared_ptr<const Status>& reposted = state().status.repostStatus;
    if (m_fullRepostText || !reposted)
        return text;
    const QString suffix = repostSuffixText(*reposted);
    return text.isEmpty() ? suffix : text + QLatin1Char(' ') + suffix;
}

void ComposeCubit::updateStatus(const UserAccount& account, std::optional<QString> location,
    std::optional<QString> photoFile, QString text)
{
    ComposeState next = state();
    next.status.text = std::move(text);
    next.status.location = std::move(location);
    next.status.user = account.profile;
    next.status.photo.reset();
    if (photoFile) {
        StatusPhoto photo;
        photo.filePath = std::move(photoFile);
        next.status.photo = std::move(photo);
    }
    emitState(std::move(next));
}

} // namespace tavlo
