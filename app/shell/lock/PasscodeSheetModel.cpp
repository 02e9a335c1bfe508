/*
 * Holds the digits typed on a passcode keypad and passes the full code to the validator given at
 * construction, showing any error it returns. pressDigit and pressBackspace are locked out while a
 * check runs. The entered digits are overwritten before each clear and at destruction. The sheet
 * also carries the biometric key's glyph and action, and the sign-in-again form it creates on
 * demand. dismiss only emits when the options allow it.
 */
#include "shell/lock/PasscodeSheetModel.h"

#include "core/errors/Detach.h"
#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "shell/lock/LockSignIn.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace tavlo {

namespace {
// The sheet height at which the layout shows at full size.
constexpr double kFullHeight = 540.0;
} // namespace

PasscodeSheetModel::PasscodeSheetModel(Options options, Validator validator, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_validator(std::move(validator))
{
}

PasscodeSheetModel::~PasscodeSheetModel()
{
    // Digits typed are not left behind in freed memory.
    m_pin.fill(QChar(u'0'));
}

void PasscodeSheetModel::setTitle(const QString& title)
{
    if (m_options.title == title)
        return;
    m_options.title = title;
    emit titleChanged();
}

double PasscodeSheetModel::layoutScale(double height)
{
    // A sheet 405 high scales by 0.75; below 270 it stays at 0.5, above 540 at 1.
    return std::clamp(height / kFullHeight, 0.5, 1.0);
}

void PasscodeSheetModel::pressDigit(int digit)
{
    // Refuses digits once kDigits are typed, so complete runs once per full code.
    if (m_isVerifying || m_pin.size() >= kDigits || digit < 0 || digit > 9)
        return;
    setErrorText({});
    m_pin.append(QChar(u'0' + digit));
    emit digitCountChanged();
    if (m_pin.size() == kDigits)
        detach(complete(m_pin));
}

void PasscodeSheetModel::pressBackspace()
{
    if (m_isVerifying || m_pin.isEmpty())
        return;
    m_pin.chop(1);
    emit digitCountChanged();
}

QCoro::Task<> PasscodeSheetModel::complete(QString pin)
{
    const QPointer<PasscodeSheetModel> alive(this);
    setVerifying(true);
    std::optional<QString> error;
    try {
        // The validator gives an error text to show, or nothing when the code was accepted; a
        // throw is logged and shown as a failed check.
        error = co_await m_validator(std::move(pin));
    } catch (...) {
        const Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("passcode validation failed"), failure);
        error = AppTexts::lockCheckFailed();
    }
    // alive guards against the sheet having been destroyed during the check.
    if (!alive)
        co_return;
    if (error)
        showError(*error);
    setVerifying(false);
}

void PasscodeSheetModel::showError(const QString& text)
{
    // The digits are overwritten before the clear, so the typed code is not left in the freed
    // buffer.
    m_pin.fill(QChar(u'0'));
    m_pin.clear();
    emit digitCountChanged();
    setErrorText(text);
    emit shakeRequested();
}

void PasscodeSheetModel::startOver(const QString& title)
{
    m_pin.fill(QChar(u'0'));
    m_pin.clear();
    emit digitCountChanged();
    setErrorText({});
    setTitle(title);
}

void PasscodeSheetModel::setVerifying(bool verifying)
{
    if (m_isVerifying == verifying)
        return;
    m_isVerifying = verifying;
    emit isVerifyingChanged();
}

void PasscodeSheetModel::setErrorText(const QString& text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

void PasscodeSheetModel::signInAgain()
{
    if (!m_options.signInAgain || m_signIn)
        return;
    // The factory is called once with this sheet; a request while the form is open is ignored.
    m_signIn = m_options.signInAgain(this);
    emit signInChanged();
}

void PasscodeSheetModel::endSignIn()
{
    if (!m_signIn)
        return;
    // The form is handed to m_retiredSignIn, and signIn reads null from here on.
    m_retiredSignIn.retire(std::exchange(m_signIn, nullptr));
    emit signInChanged();
}

void PasscodeSheetModel::setBiometric(BiometricKind::Kind type, std::function<void()> action)
{
    m_options.biometricType = type;
    m_options.onBiometricAuthentication = std::move(action);
    emit biometricChanged();
}

void PasscodeSheetModel::authenticateWithBiometric()
{
    if (m_options.onBiometricAuthentication)
        m_options.onBiometricAuthentication();
}

void PasscodeSheetModel::dismiss()
{
    // A sheet made with canDismiss false, like the lock's keypad, ignores dismiss.
    if (m_options.canDismiss)
        emit dismissed();
}

} // namespace tavlo
