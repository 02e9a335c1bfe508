#pragma once

#include "core/errors/Failure.h"
#include "data/auth/Credentials.h"
#include "data/models/UserProfile.h"

#include <QUrl>
#include <QVariant>

#include <optional>

namespace tavlo {

// Where a sign-in stands: requesting the request token, waiting for the
// browser, requesting the access token, done (credentials and profile) or
// failed (error). The credentials never reach QML.
struct LoginState {
    Q_GADGET
    Q_PROPERTY(bool requestingToken MEMBER requestingToken CONSTANT)
    Q_PROPERTY(QUrl webLoginUri READ webLoginUriValue CONSTANT)
    Q_PROPERTY(bool waitingForWebLogin MEMBER waitingForWebLogin CONSTANT)
    Q_PROPERTY(bool requestingAccessToken MEMBER requestingAccessToken CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
    Q_PROPERTY(QVariant userProfile READ userProfileValue CONSTANT)
    Q_PROPERTY(QString errorText READ errorText CONSTANT)

public:
    bool requestingToken = false;
    // The authorisation page to open.
    std::optional<QUrl> webLoginUri;
    bool waitingForWebLogin = false;
    bool requestingAccessToken = false;
    // The new account's access token.
    std::optional<Credentials> credentials;
    std::optional<UserProfile> userProfile;
    std::optional<Failure> error;

    // Every field of copyWith. webLoginUri and error become exactly what is
    // given, so leaving them out clears them; every other field left out
    // keeps its value.
    struct Changes {
        std::optional<bool> requestingToken {};
        std::optional<QUrl> webLoginUri {};
        std::optional<bool> waitingForWebLogin {};
        std::optional<bool> requestingAccessToken {};
        std::optional<Credentials> credentials {};
        std::optional<UserProfile> userProfile {};
        std::optional<Failure> error {};
    };
    LoginState copyWith(Changes changes) const;

    // Credentials and profile are both there.
    bool signedIn() const { return credentials && userProfile; }
    QUrl webLoginUriValue() const { return webLoginUri.value_or(QUrl()); }
    QVariant userProfileValue() const;
    QString errorText() const { return error ? error->message : QString(); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::LoginState)
