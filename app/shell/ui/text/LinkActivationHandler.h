#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqml.h>

namespace tavlo {

// Where a tap on status text or an alert's link goes. The router implements
// it; the shared UI only says what was tapped.
class LinkActivationHandler : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The author line: the profile of the user with this id, when the
    // current page allows pushing one.
    virtual void openUserProfile(const QString& userId) = 0;
    // The page of the application for this decoded path of the service's
    // web site ("/q/tag", "/someone").
    virtual void openWebPath(const QString& path) = 0;
    // Any other link: an in-app page when the router knows it, else outside.
    virtual void routeUrl(const QUrl& url) = 0;
};

} // namespace tavlo
