#pragma once

#include "core/util/UrlOpener.h"

#include <QList>
#include <QUrl>

namespace tavlo {

// Keeps the pages it was asked to open instead of starting a browser.
class RecordingUrlOpener : public UrlOpener {
public:
    QList<QUrl> opened;
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};

} // namespace tavlo
