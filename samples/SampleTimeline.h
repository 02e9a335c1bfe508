#pragma once

#include "data/boxes/BoxWriter.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "data/events/EventStreamService.h"
#include "data/http/NetworkTransport.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// A home timeline that holds the statuses of a fixture file and never
// loads: photos named "sample:WIDTHxHEIGHT" are drawn here and stored as
// local files, an item with "gap": true becomes a gap row.
class SampleTimeline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fixture READ fixture WRITE setFixture NOTIFY timelineChanged)
    // The fixture's statuses from this one on, to show the lower part of a
    // fixture in one picture.
    Q_PROPERTY(int firstItem READ firstItem WRITE setFirstItem NOTIFY timelineChanged)
    // The fixture is all there is (a whole conversation): the holder has
    // nothing more to load and asks the service for nothing.
    Q_PROPERTY(bool whole READ whole WRITE setWhole NOTIFY timelineChanged)
    Q_PROPERTY(tavlo::TimelineCubit* timeline READ timeline NOTIFY timelineChanged)
    // Rules that fold the fixture's statuses mentioning "spoiler".
    Q_PROPERTY(tavlo::FilterCubit* filters READ filters NOTIFY timelineChanged)

public:
    explicit SampleTimeline(QObject* parent = nullptr);
    ~SampleTimeline() override;

    QString fixture() const { return m_fixture; }
    void setFixture(const QString& file);
    int firstItem() const { return m_firstItem; }
    void setFirstItem(int first);
    bool whole() const { return m_whole; }
    void setWhole(bool whole);
    TimelineCubit* timeline() const { return m_timeline.get(); }
    FilterCubit* filters() const { return m_filters.get(); }

signals:
    void timelineChanged();

private:
    QString photoFile(const QString& name);
    void load();

    QString m_fixture;
    int m_firstItem = 0;
    bool m_whole = false;
    QTemporaryDir m_photos;
    NetworkTransport m_network;
    EventStreamService m_events;
    BoxWriter m_boxWriter {QStringLiteral("Sample filter box")};
    std::unique_ptr<RecordBox<Filter>> m_filterBox;
    std::unique_ptr<FilterCubit> m_filters;
    std::unique_ptr<TimelineCubit> m_timeline;
};

} // namespace tavlo::samples
