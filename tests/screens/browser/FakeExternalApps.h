/*
 * Stands in for the platform's external applications: handlerFor names the app for a scheme from
 * handlers, and open records a URL only when its scheme has a handler, returning whether it did.
 */
#pragma once

#include "screens/browser/ExternalApps.h"

#include <QHash>
#include <QList>

// Applications by scheme that record what they were asked to open.
class FakeExternalApps final : public tavlo::ExternalApps {
public:
    // Tests add schemes such as file or data to this table when they need them.
    QHash<QString, QString> handlers {{QStringLiteral("tel"), QStringLiteral("Phone")},
        {QStringLiteral("mailto"), QStringLiteral("Mail")}, {QStringLiteral("https"), QStringLiteral("Web")}};
    QList<QUrl> opened;

    QString handlerFor(const QString& scheme) const override { return handlers.value(scheme); }

    bool open(const QUrl& url) override
    {
        if (!handlers.contains(url.scheme()))
            return false;
        opened.append(url);
        return true;
    }
};
