#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace tavlo {

class CommonOverlays;
class DamagedFiles;

// Tells the user in a toast over whatever the window shows, once for each
// database file found damaged and mended, that what could not be read of it
// may be missing. What was found before it was made (while the files were
// opened at start-up) is told at once.
class StorageDamageNotice : public QObject {
    Q_OBJECT

public:
    // context: an item of the window to show the toast in.
    StorageDamageNotice(
        DamagedFiles& damaged, CommonOverlays& overlays, QQuickItem* context, QObject* parent = nullptr);

private:
    void tellUntold();

    DamagedFiles& m_damaged;
    CommonOverlays& m_overlays;
    QPointer<QQuickItem> m_context;
};

} // namespace tavlo
