#pragma once

#include "data/store/UserAccount.h"
#include "logic/storage/LocalCaches.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class CacheManager;
class CubitStorage;
class MainRouter;
struct PageContext;

// The settings' storage row: how much the caches hold (measured off the UI
// thread) and "Clear now", which empties them and keeps the accounts' own
// timelines, threads and profiles; and the way to the log console.
class SettingsStorageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings page's factory")
    // "Image cache: x.x MB · Data cache: y.y MB"; 0.0 until measured.
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY sizesChanged)
    Q_PROPERTY(bool clearing READ clearing NOTIFY clearingChanged)

public:
    struct Services {
        // None leaves images alone and counts them as 0.
        CacheManager* imageCache = nullptr;
        std::function<QList<UserAccount>()> accounts;
        // The selected account and its open storage.
        QString currentAccountId;
        std::shared_ptr<CubitStorage> currentStorage;
        // Opens another account's storage (CubitStorage::build).
        LocalCaches::StorageOpener openStorage;
        // Where the log console is pushed; none offers no console.
        MainRouter* router = nullptr;
    };

    // Measures the sizes at once.
    explicit SettingsStorageController(Services services, QObject* parent = nullptr);
    // Over the page's image cache, accounts and storage.
    static SettingsStorageController* fromContext(const PageContext& context, QObject* parent);

    QString sizeText() const;
    bool clearing() const { return m_clearing; }

    static QString sizeTextFor(
        std::optional<double> imageCacheMB, std::optional<double> mediaMB, std::optional<double> dataCacheMB);

    Q_INVOKABLE void updateImageCacheSize();
    Q_INVOKABLE void updateCubitStorageSize();
    // Ignored while a clearing runs.
    Q_INVOKABLE void clearNow();
    QCoro::Task<> clear();
    Q_INVOKABLE void openLogConsole();

    // The location of the log console page.
    static constexpr auto kLogConsoleLocation = "/console";

signals:
    void sizesChanged();
    void clearingChanged();
    // The console was pushed: a sheet over it makes way.
    void logConsoleOpened();

private:
    QCoro::Task<> measureImages();
    QCoro::Task<> measureData();
    void setClearing(bool clearing);

    Services m_services;
    std::optional<double> m_imageCacheMB;
    std::optional<double> m_mediaMB;
    std::optional<double> m_dataCacheMB;
    bool m_clearing = false;
};

} // namespace tavlo
