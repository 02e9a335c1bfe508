#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class MainRouter;
class SearchCubit;
class TimelineCubit;
class UserListCubit;

// What the results page decides: its first loads, the star that saves or
// unsaves its query, and what a submitted text opens.
class SearchResultPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results page's object makes its controller")
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString query READ query CONSTANT)
    // A saved search has the page's query.
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)

public:
    struct Holders {
        MainRouter* router = nullptr;
        SearchCubit* search = nullptr;
        // Every public status that matches, and the account's own.
        TimelineCubit* results = nullptr;
        TimelineCubit* ownResults = nullptr;
        UserListCubit* users = nullptr;
    };

    SearchResultPageController(QString query, Holders holders, QObject* parent = nullptr);
    ~SearchResultPageController() override;

    QQuickItem* page() const { return m_page; }
    void setPage(QQuickItem* page);
    const QString& query() const { return m_query; }
    bool saved() const;

    // Loads both lists, and the users the query finds, where they hold nothing yet.
    Q_INVOKABLE void start();
    // Deletes the saved search of the query, or saves the query.
    Q_INVOKABLE void toggleSaved();
    // Another query than the page's, not spaces only, opens its results and
    // goes into the history; the field then shows the page's query again.
    Q_INVOKABLE void submit(const QString& text);

signals:
    void pageChanged();
    void savedChanged();
    // A location the page opened, after the router was asked to show it.
    void opened(const QString& location);

private:
    QString m_query;
    Holders m_holders;
    QPointer<QQuickItem> m_page;
    bool m_saved = false;
};

} // namespace tavlo
