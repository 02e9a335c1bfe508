#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqml.h>

namespace tavlo {

class MainRouter;

// The keys of the tab shell: Ctrl+1 to Ctrl+5 show home, mentions, search,
// my space and messages; Ctrl+N opens the compose card, Ctrl+, the settings.
class TabKeyCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::MainRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    // The key sequences in portable text, in the order activate() takes them.
    Q_PROPERTY(QStringList sequences READ sequences CONSTANT)

public:
    explicit TabKeyCommands(QObject* parent = nullptr);

    MainRouter* router() const { return m_router; }
    void setRouter(MainRouter* router);
    QStringList sequences() const;

    Q_INVOKABLE void activate(int command);

signals:
    void routerChanged();

private:
    QPointer<MainRouter> m_router;
};

} // namespace tavlo
