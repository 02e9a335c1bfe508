#pragma once

#include "data/boxes/BoxWriter.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "logic/filter/FilterCubit.h"
#include "screens/filter/FilterPageController.h"
#include "screens/filter/FilterSheetController.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The filter screens over a box of their own: the page with two filtered
// posts (one a repost), two users and two keywords, or none; and the sheet
// for a status that mentions two users, one whose profile came and one
// whose profile failed. Nothing is fetched.
class SampleFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY changed)
    Q_PROPERTY(tavlo::FilterPageController* page READ page NOTIFY changed)
    Q_PROPERTY(tavlo::FilterSheetController* sheet READ sheet NOTIFY changed)

public:
    explicit SampleFilters(QObject* parent = nullptr);
    ~SampleFilters() override;

    bool empty() const { return m_empty; }
    void setEmpty(bool empty);
    FilterPageController* page() const { return m_page.get(); }
    FilterSheetController* sheet() const { return m_sheet.get(); }

signals:
    void changed();

private:
    void load();

    bool m_empty = false;
    QTemporaryDir m_dir;
    BoxWriter m_boxWriter {QStringLiteral("Sample filter box")};
    std::unique_ptr<RecordBox<Filter>> m_box;
    std::unique_ptr<FilterCubit> m_filters;
    std::unique_ptr<FilterPageController> m_page;
    std::unique_ptr<FilterSheetController> m_sheet;
};

} // namespace tavlo::samples
