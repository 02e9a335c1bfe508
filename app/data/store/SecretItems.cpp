#include "data/store/SecretItems.h"

#include "common/OrderedJsonObject.h"
#include "common/TavloNames.h"
#include "common/WidgetCredentials.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/JsonText.h"
#include "data/store/PasscodeHash.h"
#include "data/store/SecureStore.h"

#include <QJsonArray>

#include <exception>

namespace tavlo {

namespace {

void registerSecrets(const QList<UserAccount>& accounts)
{
    for (const UserAccount& account : accounts) {
        logger().registerSecret(account.credentials.token);
        logger().registerSecret(account.credentials.tokenSecret);
    }
}

} // namespace

SecretItems::SecretItems(std::shared_ptr<SecureStore> secureStore)
    : m_secureStore(std::move(secureStore))
{
}

// g++ 12 mishandles temporaries inside a co_await expression, so every
// awaited call below takes named values only.
QCoro::Task<QList<UserAccount>> SecretItems::getAccountList()
{
    const std::optional<QString> text = co_await readAccountListText();
    if (!text)
        co_return {};
    try {
        QList<UserAccount> accounts;
        const QJsonValue list = JsonText::decode(text->toUtf8());
        if (!list.isArray())
            throw DecodingFailure(QStringLiteral("the account list is not a JSON array"));
        const QJsonArray entries = list.toArray();
        for (const QJsonValue entry : entries) {
            if (!entry.isObject())
                throw DecodingFailure(QStringLiteral("an account is not a JSON object"));
            accounts.append(UserAccount::fromJson(entry.toObject()));
        }
        registerSecrets(accounts);
        co_return accounts;
    } catch (const DecodingFailure&) {
        logger().error(QStringLiteral("getAccountList error"), std::current_exception());
        co_return {};
    }
}

QCoro::Task<> SecretItems::saveAccountList(QList<UserAccount> accounts)
{
    try {
        if (!m_accountListReadable)
            throw StoreFailure(
                QStringLiteral("the stored account list was not read successfully before this save"));
        registerSecrets(accounts);
        std::vector<OrderedJsonValue> list;
        for (const UserAccount& account : accounts)
            list.emplace_back(account.toJson());
        QByteArray text;
        OrderedJsonValue(std::move(list)).writeTo(text);
        const QString key = QLatin1String(names::kAccountListItem);
        const QString value = QString::fromUtf8(text);
        co_await m_secureStore->write(key, value);
        m_accountListReadable = true;
    } catch (...) {
        logger().error(QStringLiteral("saveAccountList error"), std::current_exception());
        throw;
    }
}

QCoro::Task<std::optional<QString>> SecretItems::readAccountListText()
{
    const QString key = QLatin1String(names::kAccountListItem);
    try {
        std::optional<QString> text = co_await m_secureStore->read(key);
        m_accountListReadable = true;
        co_return text;
    } catch (...) {
        m_accountListReadable = false;
        logger().error(QStringLiteral("getAccountList error"), std::current_exception());
        throw;
    }
}

QCoro::Task<> SecretItems::setWidgetCredentials(QList<UserAccount> accounts)
{
    WidgetCredentials credentials;
    for (const UserAccount& account : accounts)
        credentials.insert(account.uniqueId, {account.credentials.token, account.credentials.tokenSecret});
    const QString key = QLatin1String(names::kWidgetCredentialsItem);
    const QString value = QString::fromUtf8(credentials.toJson());
    co_await m_secureStore->write(key, value);
}

QCoro::Task<> SecretItems::clearWidgetCredentials()
{
    const QString key = QLatin1String(names::kWidgetCredentialsItem);
    co_await m_secureStore->remove(key);
}

QCoro::Task<bool> SecretItems::hasPasscode()
{
    const QString key = QLatin1String(names::kPasscodeItem);
    const std::optional<QString> stored = co_await m_secureStore->read(key);
    co_return stored.has_value();
}

QCoro::Task<bool> SecretItems::verifyPasscode(QString passcode)
{
    const QString key = QLatin1String(names::kPasscodeItem);
    const std::optional<QString> stored = co_await m_secureStore->read(key);
    if (!stored)
        co_return false;
    const bool matches = co_await runOnWorker(&PasscodeHash::matches, *stored, std::move(passcode));
    co_return matches;
}

QCoro::Task<> SecretItems::setPasscode(std::optional<QString> passcode)
{
    const QString key = QLatin1String(names::kPasscodeItem);
    if (!passcode) {
        co_await m_secureStore->remove(key);
        co_return;
    }
    const QString hash = co_await runOnWorker(&PasscodeHash::make, *passcode);
    co_await m_secureStore->write(key, hash);
}

} // namespace tavlo
