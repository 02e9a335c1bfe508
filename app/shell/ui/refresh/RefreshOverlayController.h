#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

namespace tavlo {

class Clock;
class ClockTimer;

// Pull to refresh drawn in a page's title instead of over its list. The
// scope feeds it the list's pull and the end of each drag; it arms at a full
// pull, runs the scope's refresh action on release, and tells the title when
// to show the ring and with what progress. Disposed, it ignores everything.
class RefreshOverlayController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(double dragProgress READ dragProgress NOTIFY dragProgressChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // Whether the title gives its place to the ring.
    Q_PROPERTY(bool showsIndicator READ showsIndicator NOTIFY indicatorChanged)
    // The ring's progress: below 0 while it spins without one.
    Q_PROPERTY(double indicatorProgress READ indicatorProgress NOTIFY indicatorChanged)
    // Set by the scope while it is on screen: called to refresh; it may answer
    // a promise (or anything with then()), whose settling ends the refresh.
    Q_PROPERTY(QJSValue refreshAction READ refreshAction WRITE setRefreshAction NOTIFY refreshActionChanged)

public:
    enum class Status { None, Drag, Armed, Snap, Refresh, Done, Canceled };
    Q_ENUM(Status)

    // Points of pull that make a full pull.
    static constexpr double fullPull = 80;

    explicit RefreshOverlayController(QObject* parent = nullptr);
    RefreshOverlayController(Clock& clock, QObject* parent = nullptr);
    ~RefreshOverlayController() override;

    Status status() const { return m_status; }
    double dragProgress() const { return m_dragProgress; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool showsIndicator() const;
    double indicatorProgress() const;
    QJSValue refreshAction() const { return m_refreshAction; }
    void setRefreshAction(const QJSValue& action);

    // The list is pulled `distance` points past its top, by the user while
    // `dragging`, else by its own bounce.
    Q_INVOKABLE void pulled(double distance, bool dragging);
    // The user let go of the list.
    Q_INVOKABLE void released();
    // Refreshes as if the user had pulled; nothing without a scope on screen
    // or while a refresh runs.
    Q_INVOKABLE void show();
    Q_INVOKABLE void dispose();

signals:
    void statusChanged();
    void dragProgressChanged();
    void isRefreshingChanged();
    void indicatorChanged();
    void refreshActionChanged();

private:
    friend class RefreshSettlement;
    void setStatus(Status status);
    void setIsRefreshing(bool refreshing);
    void setDragProgress(double progress);
    void startRefresh();
    void runRefreshAction();
    void finishRefresh(int generation);
    void settleAfter(int milliseconds, Status next);

    Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    QJSValue m_refreshAction;
    Status m_status = Status::None;
    double m_dragProgress = 0;
    bool m_isRefreshing = false;
    bool m_disposed = false;
    // Tells the answer of the running refresh from that of an older one.
    int m_generation = 0;
};

} // namespace tavlo
