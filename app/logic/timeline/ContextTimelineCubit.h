#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// The conversation around one status (userId holds the status id), joined
// with the conversation of the status it replies to.
class ContextTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    ContextTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString statusId,
        QString inReplyToStatusId = {}, QObject* parent = nullptr);

protected:
    QCoro::Task<QList<Status>> fetchMore(int count) override;

private:
    QString m_inReplyToStatusId;
};

} // namespace tavlo
