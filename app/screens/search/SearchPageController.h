#pragma once

#include "data/boxes/FavUser.h"
#include "data/boxes/RecordBox.h"
#include "screens/search/SearchChipModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class MainRouter;
class Preferences;
class SearchCubit;
class TimelineCubit;

// What the search tab decides: what a submitted text does, the chips under
// the field and what a tap on one opens, the question before a history entry
// goes, and whether the public timeline shows below.
class SearchPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search page's object makes its controller")
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(tavlo::SearchChipModel* chips READ chips CONSTANT)
    // The "public-timeline" preference: "Browse around" shows below the chips.
    Q_PROPERTY(bool showsPublicTimeline READ showsPublicTimeline NOTIFY showsPublicTimelineChanged)

public:
    struct Services {
        MainRouter* router = nullptr;
        SearchCubit* search = nullptr;
        TimelineCubit* publicTimeline = nullptr;
        Preferences* preferences = nullptr;
        RecordBox<FavUser>* favUsers = nullptr;
    };

    explicit SearchPageController(Services services, QObject* parent = nullptr);
    ~SearchPageController() override;

    QQuickItem* page() const { return m_page; }
    void setPage(QQuickItem* page);
    SearchChipModel* chips() const { return m_chips; }
    bool showsPublicTimeline() const;

    // Fetches the saved searches and trends, and the public timeline when it shows.
    Q_INVOKABLE void start();
    // A text of spaces only does nothing (false: the field keeps it). The
    // words "Browse around" show the public timeline while it is hidden;
    // anything else opens its results, as typed, and goes into the history.
    Q_INVOKABLE bool submit(const QString& text);
    // A search chip opens its results and goes to the end of the history; a
    // starred user's opens the profile.
    Q_INVOKABLE void openChip(int row);
    // The question before a history entry goes: delete it, clear the whole
    // history, or cancel.
    Q_INVOKABLE void askToDelete(const QString& query);
    // Empties the public timeline and loads it again.
    Q_INVOKABLE void reloadPublicTimeline();
    // Reads the starred users again (they change on profile pages).
    Q_INVOKABLE void readFavoriteUsers();

signals:
    void pageChanged();
    void showsPublicTimelineChanged();
    // A location the page opened, after the router was asked to show it.
    void opened(const QString& location);
    // An alert with its buttons (AlertButtonItem objects).
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);

private:
    void openResults(const QString& query);
    void open(const QString& location);
    void updateChips();

    Services m_services;
    QPointer<QQuickItem> m_page;
    SearchChipModel* m_chips;
    QList<FavUser> m_favoriteUsers;
};

} // namespace tavlo
