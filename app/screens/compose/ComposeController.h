#pragma once

#include "core/util/Clock.h"
#include "data/events/EventStreamService.h"
#include "data/events/EventSubscription.h"
#include "data/store/UserAccount.h"
#include "logic/compose/ComposeLocation.h"
#include "logic/compose/MentionCompletion.h"
#include "logic/compose/PositionLookup.h"
#include "screens/compose/ComposeAttachment.h"
#include "screens/compose/ComposeNotices.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

class AccountActivityCubit;
class ComposeCubit;
class MainRouter;
class OnScreenUserProfiles;
class Preferences;

// What the compose card decides: the text it opens with (a reply's other
// mentions selected, a whole repost's cursor before its quote), the posting
// account, the counter and the send button, mention suggestions, the
// location, sending, and closing with Save, Discard or Back. Every change of
// the editor's values rebuilds the draft status of the compose holder.
class ComposeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The compose page is given its controller")
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString initialText READ initialText CONSTANT)
    Q_PROPERTY(int initialSelectionStart READ initialSelectionStart CONSTANT)
    Q_PROPERTY(int initialSelectionEnd READ initialSelectionEnd CONSTANT)
    // The status replied to or reposted, as a list item for its tile; none otherwise.
    Q_PROPERTY(QVariant target READ target CONSTANT)
    Q_PROPERTY(bool hasTarget READ hasTarget CONSTANT)
    Q_PROPERTY(int remaining READ remaining NOTIFY textChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY draftChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY draftChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY draftChanged)
    Q_PROPERTY(QString accountAvatarUrl READ accountAvatarUrl NOTIFY draftChanged)
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY draftChanged)
    // The location as the button's tooltip shows it; empty without one.
    Q_PROPERTY(QString locationText READ locationText NOTIFY draftChanged)
    Q_PROPERTY(bool locating READ locating NOTIFY locatingChanged)
    // The screen names and avatars of the users a mention being typed may name.
    Q_PROPERTY(QStringList mentionNames READ mentionNames NOTIFY mentionCandidatesChanged)
    Q_PROPERTY(QStringList mentionAvatars READ mentionAvatars NOTIFY mentionCandidatesChanged)
    Q_PROPERTY(bool showsStitchTip READ showsStitchTip NOTIFY showsStitchTipChanged)
    Q_PROPERTY(tavlo::ComposeAttachment* attachment READ attachment CONSTANT)
    Q_PROPERTY(tavlo::ComposeNotices* notices READ notices CONSTANT)

public:
    struct Services {
        MainRouter* router = nullptr;
        QString pageKey;
        AccountActivityCubit* activity = nullptr;
        // The users seen on screen, whom mentions are completed from.
        const OnScreenUserProfiles* onScreenProfiles = nullptr;
        HostChannelClient* host = nullptr;
        Preferences* preferences = nullptr;
        EventStreamService* events = nullptr;
        // The selected account; the stored one of a unique id.
        UserAccount currentAccount;
        std::function<std::optional<UserAccount>(const QString& uniqueId)> accountWithId;
        QString draftImagesFolder;
        std::function<QGeoPositionInfoSource*(QObject* parent)> positionSource;
        Clock* clock = nullptr;
    };

    static constexpr int kMaxLength = 140;

    ComposeController(ComposeCubit& compose, Services services, QObject* parent = nullptr);
    ~ComposeController() override;

    QString placeholder() const;
    const QString& initialText() const { return m_initialText; }
    int initialSelectionStart() const { return m_initialSelectionStart; }
    int initialSelectionEnd() const { return m_initialSelectionEnd; }
    QVariant target() const;
    bool hasTarget() const { return target().isValid(); }
    int remaining() const;
    bool canSend() const;
    QString accountName() const { return m_account.profile.screenName; }
    QString accountId() const { return m_account.uniqueId; }
    QString accountAvatarUrl() const { return m_account.profile.profileImageUrlLarge.value_or(QString()); }
    bool hasLocation() const { return m_location.has_value(); }
    QString locationText() const { return m_location ? m_location->toDisplayText() : QString(); }
    bool locating() const { return m_positions.isLocating(); }
    QStringList mentionNames() const;
    QStringList mentionAvatars() const;
    bool showsStitchTip() const;
    ComposeAttachment* attachment() { return &m_attachment; }
    ComposeNotices* notices() { return &m_notices; }
    const QString& text() const { return m_text; }
    const UserAccount& account() const { return m_account; }

    // After the first frame: what the draft could not keep is told, and the
    // media the card was opened with are taken.
    Q_INVOKABLE void shown();
    // The editor's text and cursor after every change.
    Q_INVOKABLE void editorChanged(const QString& text, int cursor);
    // Inserts at the selection's start, replacing nothing; the cursor goes
    // after the insertion and cursorOffset more. Answered by editorReplaced.
    Q_INVOKABLE void insertAtCursor(const QString& inserted, int selectionStart, int cursorOffset = 0);
    // The suggestion at the index replaces the mention being typed.
    Q_INVOKABLE void chooseMention(int index);
    Q_INVOKABLE void pickAccount(const QString& uniqueId);
    Q_INVOKABLE void toggleLocation();
    Q_INVOKABLE void dismissStitchTip();
    // Posts in the background and closes the card upwards.
    Q_INVOKABLE void send();
    // The close button, Escape and the back gesture: closes at once without
    // changes, else asks Save, Discard or Back.
    Q_INVOKABLE void close();

    // Whether the text, the photo, the location or the posting account
    // differs from what the card opened with.
    bool statusChanged() const;

signals:
    void textChanged();
    void draftChanged();
    void locatingChanged();
    void mentionCandidatesChanged();
    void showsStitchTipChanged();
    // The editor takes this text with the cursor there.
    void editorReplaced(const QString& text, int cursor);
    // The card closes: the editor lets go of the keys before it is deleted.
    void leaving();

private:
    void openWithDraft();
    void validateAccount();
    // The draft's photo is checked on a worker; one that cannot be read is
    // dropped and told about once the card shows.
    QCoro::Task<> validateLocalPhoto(QString photo);
    void tellPhotoMissing();
    void updateDraft();
    void save();
    void leave(bool upwards);
    void located(const PositionLookup::Result& result);

    ComposeCubit& m_compose;
    Services m_services;
    ComposeNotices m_notices;
    ComposeAttachment m_attachment;
    PositionLookup m_positions;
    UserAccount m_account;
    QString m_text;
    int m_cursor = 0;
    std::optional<ComposeLocation> m_location;
    QString m_initialText;
    int m_initialSelectionStart = 0;
    int m_initialSelectionEnd = 0;
    // What the card opened with, to tell changes.
    std::optional<QString> m_initialPhoto;
    std::optional<QString> m_initialLocation;
    QString m_initialAccountId;
    // Told after the first frame.
    bool m_shown = false;
    bool m_accountChanged = false;
    QString m_photoMissingReason;
    std::optional<MentionCompletion::Query> m_mentionQuery;
    QList<UserProfile> m_candidates;
    EventSubscription m_mediaDrops;
    bool m_left = false;
};

} // namespace tavlo
