/*
 * Keeps the account list, the widget's credentials, the passcode hash and the count of wrong
 * passcodes as text items of the injected SecureStore. Only the account list carries state between
 * calls. readAccountListText sets m_accountListReadable from the outcome of each read, and
 * getAccountList stores the raw text of entries it cannot decode. saveAccountList refuses to write
 * until that flag is set, then appends those raw entries after the accounts it is given. The other
 * methods are single reads, writes or removals.
 */
#include "data/store/SecretItems.h"

#include "common/OrderedJsonObject.h"
#include "common/TavloNames.h"
#include "common/WidgetCredentials.h"
#include "core/errors/AppError.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/JsonText.h"
#include "data/store/PasscodeHash.h"
#include "data/store/SecureStore.h"

#include <QJsonObject>
#include <QSet>

#include <exception>

namespace tavlo {

namespace {

// Runs on both the read and the save path, so the tokens of accounts added during this run reach
// the logger too.
void registerSecrets(const QList<UserAccount>& accounts)
{
    for (const UserAccount& account : accounts) {
        logger().registerSecret(account.credentials.token);
        logger().registerSecret(account.credentials.tokenSecret);
    }
}

// The text of each element of a JSON array as it is written, the array
// being known to be valid JSON.
QList<QByteArray> arrayElementTexts(const QByteArray& array)
{
    QList<QByteArray> elements;
    // depth counts brackets and braces alike, and only depth 1 is inside the top-level array, so
    // only a comma there ends an element. The escaped flag keeps a backslash-escaped quote from
    // ending a string.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype start = 0;
    // Slices [start, end), trims whitespace and skips an empty slice, which is what [] gives. For
    // [{"a":1}, 2] the comma at index 8 takes {"a":1} and the closing bracket at 11 takes " 2",
    // trimmed to 2.
    const auto take = [&](qsizetype end) {
        const QByteArray element = array.sliced(start, end - start).trimmed();
        if (!element.isEmpty())
            elements.append(element);
        start = end + 1;
    };
    for (qsizetype i = 0; i < array.size(); ++i) {
        const char c = array.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth == 1)
                start = i + 1;
        } else if (c == ']' || c == '}') {
            if (--depth == 0)
                take(i);
        } else if (c == ',' && depth == 1) {
            take(i);
        }
    }
    return elements;
}

// An entry that is not a JSON object yields an empty object here, so its id is an empty string.
QString uniqueIdOfEntry(const QByteArray& entry)
{
    return JsonText::decode(entry).toObject().value(QLatin1String("unique_id")).toString();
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
    // A failing read throws before the clear below, with m_accountListReadable already false, so
    // saves stay refused.
    const std::optional<QString> text = co_await readAccountListText();
    // Set only once read: a save made meanwhile keeps what the last read left out.
    m_undecodedAccounts.clear();
    if (!text)
        co_return {};
    const QByteArray json = text->toUtf8();
    try {
        if (!JsonText::decode(json).isArray())
            throw DecodingFailure(QStringLiteral("the account list is not a JSON array"));
    } catch (const DecodingFailure& failure) {
        // Saving a list made without it would lose every account it holds.
        m_accountListReadable = false;
        const Failure unreadable = Failure::withMessage(
            Failure::Kind::Decoding, AppTexts::accountsListUnreadable(), failure.message());
        logger().error(QStringLiteral("getAccountList error"), unreadable);
        throw AppError(unreadable);
    }
    QList<UserAccount> accounts;
    // Each entry is decoded from its own text, so a bad entry costs only itself, and its exact
    // text is kept for the next save.
    for (const QByteArray& entry : arrayElementTexts(json)) {
        try {
            const QJsonValue value = JsonText::decode(entry);
            if (!value.isObject())
                throw DecodingFailure(QStringLiteral("an account is not a JSON object"));
            accounts.append(UserAccount::fromJson(value.toObject()));
        } catch (const DecodingFailure&) {
            logger().warning(QStringLiteral("getAccountList left out an entry it cannot decode"),
                std::current_exception());
            m_undecodedAccounts.append(entry);
        }
    }
    registerSecrets(accounts);
    co_return accounts;
}

QCoro::Task<> SecretItems::saveAccountList(QList<UserAccount> accounts)
{
    try {
        if (!m_accountListReadable)
            throw StoreFailure(
                QStringLiteral("the stored account list was not read successfully before this save"));
        registerSecrets(accounts);
        // Built as text, not as a QJsonArray, so kept entries go back byte for byte. A size above
        // 1 means something already follows the opening bracket and needs a comma.
        QByteArray text("[");
        QSet<QString> uniqueIds;
        for (const UserAccount& account : accounts) {
            if (text.size() > 1)
                text += ',';
            account.toJson().writeTo(text);
            uniqueIds.insert(account.uniqueId);
        }
        // With accounts A and B and kept entries X (unique_id of B) and Y, X is dropped because B
        // replaces it, giving [A,B,Y]. m_undecodedAccounts is not cleared here, so later saves
        // write Y again until the next read.
        for (const QByteArray& entry : std::as_const(m_undecodedAccounts)) {
            if (uniqueIds.contains(uniqueIdOfEntry(entry)))
                continue;
            if (text.size() > 1)
                text += ',';
            text += entry;
        }
        text += ']';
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
    // The flag saveAccountList waits for is set here: true after any successful read, an absent
    // item included, and false when the store throws.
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
    // With no stored hash, any passcode fails without a hash check.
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

QCoro::Task<PasscodeAttempts> SecretItems::getPasscodeAttempts()
{
    const QString key = QLatin1String(names::kPasscodeAttemptsItem);
    const std::optional<QString> stored = co_await m_secureStore->read(key);
    co_return stored ? PasscodeAttempts::fromJson(stored->toUtf8()) : PasscodeAttempts {};
}

QCoro::Task<> SecretItems::setPasscodeAttempts(PasscodeAttempts attempts)
{
    const QString key = QLatin1String(names::kPasscodeAttemptsItem);
    // Zero failures removes the item, which getPasscodeAttempts reads back as a default
    // PasscodeAttempts.
    if (attempts.failures == 0) {
        co_await m_secureStore->remove(key);
        co_return;
    }
    const QString value = QString::fromUtf8(attempts.toJson());
    co_await m_secureStore->write(key, value);
}

} // namespace tavlo
