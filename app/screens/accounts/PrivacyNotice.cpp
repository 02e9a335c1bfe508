/*
 * Gives the privacy policy's address from a build-time setting and the localized notice that ends
 * with it.
 */
#include "screens/accounts/PrivacyNotice.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

PrivacyNotice::PrivacyNotice(QObject* parent)
    : QObject(parent)
{
}

QUrl PrivacyNotice::policyUrl()
{
    return QUrl(QStringLiteral(TAVLO_PRIVACY_POLICY_URL), QUrl::StrictMode);
}

QString PrivacyNotice::message() const
{
    return AppTexts::privacyMessage(policyUrl().toString());
}

} // namespace tavlo
