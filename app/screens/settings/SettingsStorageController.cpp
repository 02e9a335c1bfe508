/*
 * Measures and clears the local caches for the settings' storage row. The constructor starts two
 * detached measurements, one for images and media and one for the accounts' stored data. Each
 * stores megabytes in an optional and emits sizesChanged, which sizeText reads. clearNow runs
 * clear, which raises the clearing flag, awaits LocalCaches::deleteLocalCaches, then lowers the
 * flag and measures again; a failure does the same from its handler.
 */
#include "screens/settings/SettingsStorageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/boxes/CubitStorage.h"
#include "data/cache/CacheManager.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageContext.h"

#include <QPointer>

namespace tavlo {

namespace {

// Sizes are shown in binary megabytes: 1,572,864 bytes reads as 1.5.
constexpr double kBytesPerMB = 1024.0 * 1024.0;

} // namespace

SettingsStorageController::SettingsStorageController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // The text is made here, in the language of the moment.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this,
        &SettingsStorageController::sizesChanged);
    updateImageCacheSize();
    updateCubitStorageSize();
}

SettingsStorageController* SettingsStorageController::fromContext(const PageContext& context, QObject* parent)
{
    return new SettingsStorageController(
        Services {
            .imageCache = context.imageCache,
            .accounts = context.accounts,
            .currentAccountId = context.account.uniqueId,
            .currentStorage = context.storage,
            .openStorage = [](const QString& directory) { return CubitStorage::build(directory); },
            .router = context.router,
        },
        parent);
}

QString SettingsStorageController::sizeTextFor(
    std::optional<double> imageCacheMB, std::optional<double> mediaMB, std::optional<double> dataCacheMB)
{
    // Images and media share one figure and an unmeasured part counts as 0, so 3.0 MB of images
    // with media still unmeasured shows as "3.0"; with 1.5 MB of media it becomes "4.5".
    const double images = imageCacheMB.value_or(0) + mediaMB.value_or(0);
    return AppTexts::localCachesSizes(
        QString::number(images, 'f', 1), QString::number(dataCacheMB.value_or(0), 'f', 1));
}

QString SettingsStorageController::sizeText() const
{
    return sizeTextFor(m_imageCacheMB, m_mediaMB, m_dataCacheMB);
}

void SettingsStorageController::updateImageCacheSize()
{
    // A failed measurement is only logged; the figure measured before stays.
    detach(measureImages(), this, [](const Failure& failure) {
        logger().warning(QStringLiteral("The image cache could not be measured"), failure);
    });
}

void SettingsStorageController::updateCubitStorageSize()
{
    detach(measureData(), this, [](const Failure& failure) {
        logger().warning(QStringLiteral("The stored states could not be measured"), failure);
    });
}

QCoro::Task<> SettingsStorageController::measureImages()
{
    const QPointer<SettingsStorageController> alive(this);
    // The image cache is read before the first await, so only the media total waits; without a
    // cache the image figure stays unset and counts as 0.
    if (m_services.imageCache)
        m_imageCacheMB = double(m_services.imageCache->size()) / kBytesPerMB;
    const qint64 media = co_await LocalCaches::mediaBytes();
    // The controller may be destroyed while the count runs; the guard keeps the coroutine from
    // touching it afterwards.
    if (!alive)
        co_return;
    m_mediaMB = double(media) / kBytesPerMB;
    emit sizesChanged();
}

QCoro::Task<> SettingsStorageController::measureData()
{
    const QPointer<SettingsStorageController> alive(this);
    // Without an accounts function no account is counted, so the data figure becomes 0.
    const QList<UserAccount> accounts = m_services.accounts ? m_services.accounts() : QList<UserAccount>();
    const qint64 data = co_await LocalCaches::accountDataBytes(accounts);
    if (!alive)
        co_return;
    m_dataCacheMB = double(data) / kBytesPerMB;
    emit sizesChanged();
}

void SettingsStorageController::clearNow()
{
    // A tap during a running clearing starts nothing.
    if (m_clearing)
        return;
    detach(clear(), this, [this](const Failure& failure) {
        logger().warning(QStringLiteral("Clearing the caches stopped"), failure);
        // The row shows what is left.
        setClearing(false);
        // Measuring again after a failure shows what the interrupted clearing left.
        updateImageCacheSize();
        updateCubitStorageSize();
    });
}

QCoro::Task<> SettingsStorageController::clear()
{
    const QPointer<SettingsStorageController> alive(this);
    // The flag is raised before the awaited deletion, so further clearNow calls are ignored until
    // it ends.
    setClearing(true);
    // The account list is taken at this moment; the current account is passed with its open
    // storage and an opener for the others.
    LocalCaches::Clearing clearing {
        .accounts = m_services.accounts ? m_services.accounts() : QList<UserAccount>(),
        .currentAccountId = m_services.currentAccountId,
        .currentStorage = m_services.currentStorage,
        .imageCache = m_services.imageCache,
        .openStorage = m_services.openStorage,
    };
    co_await LocalCaches::deleteLocalCaches(std::move(clearing));
    // If the controller went away during the deletion, neither the flag nor the sizes are touched.
    if (!alive)
        co_return;
    setClearing(false);
    updateImageCacheSize();
    updateCubitStorageSize();
}

void SettingsStorageController::openLogConsole()
{
    // Without a router nothing is pushed and logConsoleOpened is not emitted.
    if (!m_services.router)
        return;
    m_services.router->push(QLatin1String(kLogConsoleLocation));
    emit logConsoleOpened();
}

void SettingsStorageController::setClearing(bool clearing)
{
    // An unchanged value emits nothing, so clearingChanged fires only on a real change.
    if (clearing == m_clearing)
        return;
    m_clearing = clearing;
    emit clearingChanged();
}

} // namespace tavlo
