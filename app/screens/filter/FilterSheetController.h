#pragma once

#include "logic/filter/FilterCubit.h"
#include "logic/timeline/StatusListItem.h"
#include "screens/filter/FilterUserChoices.h"
#include "shell/ui/FailureNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class ApiRepository;
class Clock;

// What the filter sheet of one status decides: the rules chosen there (the
// status with its reposts, users among its author and the users it
// mentions, a keyword), the profiles of those users (fetched one after
// another, so a user can be chosen once known; a failed one can be tried
// again), and Apply, which stores every chosen rule in one write, refreshes
// the rules and asks to close. Nothing is stored before Apply.
class FilterSheetController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The filter sheet is given its controller")
    Q_PROPERTY(tavlo::StatusListItem item READ item CONSTANT)
    // False for a sheet opened without a status: it only takes a keyword.
    Q_PROPERTY(bool hasStatus READ hasStatus CONSTANT)
    Q_PROPERTY(tavlo::FilterUserChoices* users READ users CONSTANT)
    Q_PROPERTY(bool filterStatusChosen MEMBER m_filterStatusChosen NOTIFY changed)
    Q_PROPERTY(bool usersExpanded MEMBER m_usersExpanded NOTIFY changed)
    Q_PROPERTY(bool keywordsExpanded MEMBER m_keywordsExpanded NOTIFY changed)
    Q_PROPERTY(QString keyword MEMBER m_keyword NOTIFY keywordChanged)
    Q_PROPERTY(bool loadingProfiles READ loadingProfiles NOTIFY changed)
    // Why the keyword typed cannot be applied; empty when it can.
    Q_PROPERTY(QString keywordRefusal READ keywordRefusal NOTIFY keywordChanged)

public:
    struct Services {
        FilterCubit* filters = nullptr;
        // The page's own service client; none without an account.
        std::shared_ptr<ApiRepository> repository;
        // The router's web host: where profile links lead.
        QString webHost;
        // Null: the system's time.
        Clock* clock = nullptr;
    };

    // Starts fetching the profiles of the mentioned users.
    FilterSheetController(const StatusListItem& item, Services services, QObject* parent = nullptr);
    ~FilterSheetController() override;

    const StatusListItem& item() const { return m_item; }
    bool hasStatus() const { return !m_item.status().id.isEmpty(); }
    FilterUserChoices* users() const { return m_users; }
    bool loadingProfiles() const { return m_loadingProfiles; }
    QString keywordRefusal() const;

    // Fetches the profiles not known yet, unless a pass runs.
    Q_INVOKABLE void loadProfilesIfNeeded();
    // Fetches the failed profiles again.
    Q_INVOKABLE void retryProfiles();
    Q_INVOKABLE void apply();

signals:
    void changed();
    void keywordChanged();
    // Applied: the sheet goes.
    void closeRequested();
    // Apply stored nothing; the sheet stays with the choices.
    void failed(const tavlo::FailureNotice& notice);

private:
    QCoro::Task<> loadProfiles();
    void setLoadingProfiles(bool loading);
    qint64 now() const;

    StatusListItem m_item;
    Services m_services;
    QPointer<FilterCubit> m_filters;
    FilterUserChoices* m_users;
    bool m_filterStatusChosen = false;
    bool m_usersExpanded = false;
    bool m_keywordsExpanded = false;
    bool m_loadingProfiles = false;
    QString m_keyword;
};

} // namespace tavlo
