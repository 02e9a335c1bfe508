#pragma once

#include "core/errors/Failure.h"
#include "core/list/KeyedListAdapter.h"
#include "data/boxes/Draft.h"
#include "data/boxes/RecordBox.h"
#include "data/events/StatusActivity.h"
#include "screens/drafts/DraftRow.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/list/SwipeRelease.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

// The drafts of "draft_box" for the drafts page: those of the chosen account
// (all of them while none is chosen), newest first, each with its posting
// state. It decides what a row may do: a draft being posted is neither
// reopened nor deleted.
class DraftListModel : public KeyedListAdapter<DraftRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A drafts page is given its list")
    Q_PROPERTY(QString selectedAccountId READ selectedAccountId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedAvatarUrl READ selectedAvatarUrl NOTIFY selectionChanged)
    // "3 drafts" under the page's title.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textsChanged)
    // The headline of the empty page.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY textsChanged)
    // No draft is shown: the empty page is.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY textsChanged)

public:
    enum Role {
        UuidRole = Qt::UserRole + 1, // the draft's id, the row's key
        KindRole, // DraftKind::Kind
        KindLabelRole, // "New post", "Reply to Ann", "Repost Bo"
        StateRole, // DraftState::State
        StateLabelRole, // "Edited on …", "Sending…", "Sent!", "Failed on …"
        TextRole, // the plain text, "" for none
        HasThumbnailRole, // a thumbnail or its placeholder shows
        PhotoUrlRole, // the readable photo as a file URL, "" for the placeholder
        LockedRole, // neither reopened nor deleted while posting
    };
    Q_ENUM(Role)

    // The share of a row's width a swipe from end to start passes to ask
    // for the deletion.
    static constexpr double kDeleteSwipe = 0.35;

    // deleteDraft removes a draft with its photo, answering why it could not.
    using DeleteDraft = std::function<std::optional<Failure>(const Draft&)>;

    // Photos are shown only from inside imagesFolder. accountId: the account
    // whose drafts show first, none for all. The texts follow the language
    // of the application's texts.
    DraftListModel(RecordBox<Draft>& drafts, QString imagesFolder, DeleteDraft deleteDraft,
        QString accountId = {}, QString avatarUrl = {}, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    QString selectedAccountId() const { return m_accountId; }
    QString selectedAvatarUrl() const { return m_avatarUrl; }
    QString subtitle() const;
    QString emptyText() const;
    bool isEmpty() const { return count() == 0; }

    // The posting activity of each draft, by draft id.
    void setActivities(const QHash<QString, StatusActivity>& activities);
    // Shows the drafts of that account.
    Q_INVOKABLE void selectAccount(const QString& uniqueId, const QString& avatarUrl);
    // Reads the box again.
    Q_INVOKABLE void reload();
    // The draft a tap on its row reopens, or nothing (undefined in QML)
    // while it is being posted or once it is gone.
    Q_INVOKABLE QVariant draftToOpen(const QString& uuid) const;
    Q_INVOKABLE bool canDelete(const QString& uuid) const;
    // For a row released this far, as a share of its width: negative from end
    // to start. Only a swipe from end to start far enough asks to delete.
    Q_INVOKABLE static tavlo::SwipeRelease::Outcome releaseAt(double signedFraction);
    // Deletes the draft and its photo once the user confirmed; a failure
    // ends in deletionFailed and the row comes back.
    Q_INVOKABLE void deleteDraft(const QString& uuid);

signals:
    void selectionChanged();
    void textsChanged();
    void deletionFailed(const tavlo::FailureNotice& notice);

protected:
    QString keyOf(const DraftRow& row) const override { return row.draft.uuid; }
    bool sameContent(const DraftRow& shown, const DraftRow& other) const override { return shown == other; }
    QVariant roleData(const DraftRow& row, int role) const override;

private:
    const DraftRow* rowOf(const QString& uuid) const;
    QList<DraftRow> rowsOf(const QList<Draft>& drafts) const;
    // Which of the shown drafts' photos can be read, asked on a worker; the
    // rows show them once known.
    QCoro::Task<> checkPhotos();

    RecordBox<Draft>& m_drafts;
    QString m_imagesFolder;
    DeleteDraft m_deleteDraft;
    QString m_accountId;
    QString m_avatarUrl;
    QHash<QString, StatusActivity> m_activities;
    // The photos found readable by the last check.
    QSet<QString> m_readablePhotos;
    quint64 m_photoChecks = 0;
};

} // namespace tavlo
