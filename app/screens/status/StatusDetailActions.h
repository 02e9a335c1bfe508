#pragma once

#include "logic/timeline/StatusListItem.h"

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// What the status detail page does with its status beyond the state holders:
// its link and its text to the clipboard, a screenshot of its card into the
// user's Downloads folder, and the web map of its location.
class StatusDetailActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The service's web host, which the status's link names.
    Q_PROPERTY(QString webHost MEMBER m_webHost NOTIFY webHostChanged)

public:
    using QObject::QObject;

    // "https://HOST/statuses/ID", the id percent-encoded.
    static QString statusLink(const QString& webHost, const QString& statusId);
    // The text of the status's HTML, without any markup.
    static QString plainText(const Status& status);
    // The web map at the status's coordinates; empty without them.
    Q_INVOKABLE static QString locationAddress(const tavlo::StatusListItem& item);

    // Each puts its text on the clipboard and answers the sentence that says so.
    Q_INVOKABLE QString copyLink(const tavlo::StatusListItem& item) const;
    Q_INVOKABLE QString copyText(const tavlo::StatusListItem& item) const;
    // Saves the card's picture as PNG; screenshotSaved tells how it went.
    Q_INVOKABLE void saveScreenshot(const QImage& image, const QString& statusId);
    QCoro::Task<bool> saveScreenshotNow(QImage image, QString statusId);

signals:
    void webHostChanged();
    // The sentence for the snackbar, an error one when the save failed.
    void screenshotSaved(bool success, const QString& message);

private:
    QString m_webHost;
};

} // namespace tavlo
