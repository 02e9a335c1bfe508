#pragma once

#include "screens/browser/BrowserController.h"
#include "screens/browser/ExternalApps.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The in-app browser's state for a sample: it starts at `address`, and
// once the view has drawn that it can show another page's title, address
// and lock, or a link of a telephone number waiting for the user's answer.
// Nothing leaves the sample: the telephone application opens nothing.
class SampleBrowser : public QObject, public ExternalApps {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY browserChanged)
    Q_PROPERTY(tavlo::BrowserController* browser READ browser NOTIFY browserChanged)

public:
    using QObject::QObject;

    QString address() const { return m_address; }
    void setAddress(const QString& address);
    BrowserController* browser() const { return m_browser.get(); }

    // As the view reports a finished page.
    Q_INVOKABLE void showPage(const QUrl& url, const QString& title);
    // As a click on a telephone link.
    Q_INVOKABLE void clickTelephoneLink();

    QString handlerFor(const QString& scheme) const override;
    bool open(const QUrl&) override { return true; }

signals:
    void browserChanged();

private:
    QString m_address;
    std::unique_ptr<BrowserController> m_browser;
};

} // namespace tavlo::samples
