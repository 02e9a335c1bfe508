#pragma once

#include "screens/browser/BrowserAddress.h"
#include "shell/router/PageRequests.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class ExternalApps;

// Every decision the in-app browser takes: which address loads first, which navigation goes on, what the
// title, address, progress and lock show, and when another application
// may take a link (only one the user clicked, after asking). The web view
// only reports to it and obeys.
class BrowserController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the browser page")
    Q_PROPERTY(QUrl firstUrl READ firstUrl CONSTANT)
    Q_PROPERTY(QString addressError READ addressError CONSTANT)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool lockShown READ lockShown NOTIFY changed)
    Q_PROPERTY(bool lockClosed READ lockClosed NOTIFY changed)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY changed)

public:
    BrowserController(const BrowserPageRequest& request, ExternalApps& apps, QObject* parent = nullptr);

    QUrl firstUrl() const { return m_firstUrl; }
    QString addressError() const { return m_addressError; }
    QString address() const { return m_address.toString(); }
    QString title() const { return m_title; }
    double progress() const { return m_progress; }
    bool lockShown() const { return m_lock != LockSign::None; }
    bool lockClosed() const { return m_lock == LockSign::Closed; }
    bool hasAddress() const { return m_address.isValid() && !m_address.isEmpty(); }

    // Whether the web view may go on with a navigation. A main-frame http
    // address not yet raised loads again as https instead (loadRequested);
    // a main-frame file is refused; a scheme the view does not handle is
    // refused and, for a link the user clicked that another application
    // claims, offered to that application (externalOffered).
    Q_INVOKABLE bool acceptsNavigation(const QUrl& url, bool mainFrame, bool userClicked);

    // What the web view reports about its main frame.
    Q_INVOKABLE void pageStarted(const QUrl& url);
    Q_INVOKABLE void addressChanged(const QUrl& url);
    Q_INVOKABLE void pageFinished(const QUrl& url);
    Q_INVOKABLE void certificateFailed(const QUrl& url);
    Q_INVOKABLE void progressChanged(int percent);
    Q_INVOKABLE void showTitle(const QString& title);

    // The share menu and the open-outside button, on the current address.
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void openOutside();
    // The answer to externalOffered.
    Q_INVOKABLE void openExternal(const QUrl& url);

signals:
    void changed();
    void loadRequested(const QUrl& url);
    // Asks the user whether `application` may open `url`.
    void externalOffered(const QString& title, const QString& question, const QUrl& url);
    void snackBarShown(const QString& title);

private:
    void setAddress(const QUrl& url, LockSign lock);
    void offerExternal(const QUrl& url);

    ExternalApps& m_apps;
    HttpsRaise m_raise;
    QUrl m_firstUrl;
    QString m_addressError;
    QUrl m_address;
    QString m_title;
    double m_progress = 0.0;
    LockSign m_lock = LockSign::None;
    // Set when the certificate of the address now loading failed.
    QUrl m_failedCertificate;
};

} // namespace tavlo
