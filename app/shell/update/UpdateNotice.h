#pragma once

#include "shell/update/VersionChecker.h"

#include <QObject>
#include <QPointer>

namespace tavlo {

// Asks whether a newer release exists and tells the page that asked, which
// offers it in a toast. One check runs at a time; the checker's own interval
// keeps the maker's site from being asked more than every six hours.
class UpdateNotice : public QObject {
    Q_OBJECT

public:
    explicit UpdateNotice(VersionChecker checker, QObject* parent = nullptr);

    Q_INVOKABLE void check();
    QCoro::Task<> checkNow();

    // The toast's texts: "Update available", "Tavlo 1.5.0 is now available", "Update".
    Q_INVOKABLE static QString title();
    Q_INVOKABLE static QString description(const QString& version);
    Q_INVOKABLE static QString actionText();

signals:
    void available(const QString& version, const QUrl& page);

private:
    VersionChecker m_checker;
    bool m_checking = false;
};

} // namespace tavlo
