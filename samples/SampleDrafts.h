#pragma once

#include "data/boxes/BoxWriter.h"
#include "data/boxes/Draft.h"
#include "data/boxes/RecordBox.h"
#include "screens/drafts/DraftListModel.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The drafts page's list over a box of its own: a new post with a photo, a
// reply whose posting failed, a repost being posted and a post whose photo
// is gone; or none. Nothing is deleted.
class SampleDrafts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY draftsChanged)
    Q_PROPERTY(tavlo::DraftListModel* drafts READ drafts NOTIFY draftsChanged)

public:
    explicit SampleDrafts(QObject* parent = nullptr);
    ~SampleDrafts() override;

    bool empty() const { return m_empty; }
    void setEmpty(bool empty);
    DraftListModel* drafts() const { return m_model.get(); }

signals:
    void draftsChanged();

private:
    void load();

    bool m_empty = false;
    QTemporaryDir m_dir;
    BoxWriter m_boxWriter {QStringLiteral("Sample draft box")};
    std::unique_ptr<RecordBox<Draft>> m_box;
    std::unique_ptr<DraftListModel> m_model;
};

} // namespace tavlo::samples
