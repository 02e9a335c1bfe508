/*
 * Declares the QML type that gives the sample search and paged timeline controllers, and the
 * timelines under them, to pages as constant properties. Three sample timelines back all five
 * timeline properties: m_statuses serves filters, publicTimeline and results; m_ownStatuses serves
 * ownResults and userTimeline; and m_pagedStatuses serves the paged page. Members are declared so
 * that each is built before whatever uses it, and so destruction runs the other way, from the
 * controllers back to the directory.
 */
#pragma once

#include "SampleTimeline.h"

#include "data/boxes/BoxWriter.h"
#include "data/boxes/FavUser.h"
#include "data/boxes/RecordBox.h"
#include "data/http/NetworkTransport.h"
#include "data/store/Preferences.h"
#include "logic/search/SearchCubit.h"
#include "screens/paged/PagedTimelineController.h"
#include "screens/search/SearchPageController.h"
#include "screens/search/SearchResultPageController.h"
#include "screens/search/SearchUserTimelineController.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The search pages' and the paged timeline's controllers over fixture
// holders that never load: the service's recorded saved searches and trends,
// a history and two starred users, fixture statuses for every list, the
// results of "Tavlo" (a saved search, so its star is filled), a search in
// Ann's posts, and page 3 of a user's 700 statuses.
class SampleSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::FilterCubit* filters READ filters CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* publicTimeline READ publicTimeline CONSTANT)
    Q_PROPERTY(tavlo::SearchPageController* searchController READ searchController CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* results READ results CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* ownResults READ ownResults CONSTANT)
    Q_PROPERTY(tavlo::SearchResultPageController* resultsController READ resultsController CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* userTimeline READ userTimeline CONSTANT)
    Q_PROPERTY(tavlo::SearchUserTimelineController* userController READ userController CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* pagedTimeline READ pagedTimeline CONSTANT)
    Q_PROPERTY(tavlo::PagedTimelineController* pagedController READ pagedController CONSTANT)

public:
    explicit SampleSearch(QObject* parent = nullptr);
    ~SampleSearch() override;

    FilterCubit* filters() const { return m_statuses.filters(); }
    TimelineCubit* publicTimeline() const { return m_statuses.timeline(); }
    SearchPageController* searchController() const { return m_searchController.get(); }
    // The same timeline as publicTimeline.
    TimelineCubit* results() const { return m_statuses.timeline(); }
    TimelineCubit* ownResults() const { return m_ownStatuses.timeline(); }
    SearchResultPageController* resultsController() const { return m_resultsController.get(); }
    // The same timeline as ownResults.
    TimelineCubit* userTimeline() const { return m_ownStatuses.timeline(); }
    SearchUserTimelineController* userController() const { return m_userController.get(); }
    TimelineCubit* pagedTimeline() const { return m_pagedStatuses.timeline(); }
    PagedTimelineController* pagedController() const { return m_pagedController.get(); }

private:
    // Declared first, so the directory exists before the box and settings files are opened in it
    // and is removed only after both are gone.
    QTemporaryDir m_dir;
    NetworkTransport m_network;
    // Declared before the box so it is built first and outlives it.
    BoxWriter m_boxWriter {QStringLiteral("Sample starred users")};
    std::unique_ptr<RecordBox<FavUser>> m_favUsers;
    std::unique_ptr<Preferences> m_preferences;
    // Used by both the search page and the results controller.
    std::unique_ptr<SearchCubit> m_search;
    SampleTimeline m_statuses;
    SampleTimeline m_ownStatuses;
    SampleTimeline m_pagedStatuses;
    // The controllers are declared last and so destroyed first, while the cubits and timelines
    // they point to still exist. The properties can be CONSTANT because the constructor sets every
    // pointer and nothing replaces them.
    std::unique_ptr<SearchPageController> m_searchController;
    std::unique_ptr<SearchResultPageController> m_resultsController;
    std::unique_ptr<SearchUserTimelineController> m_userController;
    std::unique_ptr<PagedTimelineController> m_pagedController;
};

} // namespace tavlo::samples
