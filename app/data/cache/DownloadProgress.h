#pragma once

#include <QObject>

namespace tavlo {

// How far the download of one URL of a cache has come: one object per URL,
// shared by every view that shows that URL, so that a step of a download
// reaches its own views only.
class DownloadProgress : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool downloading() const { return m_downloading; }
    qint64 received() const { return m_received; }
    // -1 while the size is unknown.
    qint64 total() const { return m_total; }

    void advance(qint64 received, qint64 total);
    // Back to no download, whether it ended well or not.
    void finish();

signals:
    void changed();

private:
    bool m_downloading = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
};

} // namespace tavlo
