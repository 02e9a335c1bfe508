#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class TimelineCubit;

// What the search within one user's posts decides: the first load, and what
// a submitted text searches for.
class SearchUserTimelineController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The user search page's object makes its controller")
    // The user's name, for the title.
    Q_PROPERTY(QString name READ name CONSTANT)
    // The query the page opened with; the field starts with it.
    Q_PROPERTY(QString query READ query CONSTANT)
    // A search ran: until then the list has nothing to page through.
    Q_PROPERTY(bool searched READ searched NOTIFY searchedChanged)

public:
    SearchUserTimelineController(
        TimelineCubit* timeline, QString name, QString query, QObject* parent = nullptr);
    ~SearchUserTimelineController() override;

    const QString& name() const { return m_name; }
    const QString& query() const { return m_query; }
    bool searched() const { return m_searched; }

    // Searches for the query the page opened with; false when there is none
    // and the field should take the keys instead.
    Q_INVOKABLE bool start();
    // Searches for the text, trimmed; spaces only do nothing, and the query
    // shown already keeps its statuses.
    Q_INVOKABLE void search(const QString& text);

signals:
    void searchedChanged();

private:
    QPointer<TimelineCubit> m_timeline;
    QString m_name;
    QString m_query;
    bool m_searched = false;
};

} // namespace tavlo
