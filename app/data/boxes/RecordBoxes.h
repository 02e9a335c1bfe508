#pragma once

#include "data/boxes/Draft.h"
#include "data/boxes/FavUser.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"

namespace tavlo {

// The three application-wide boxes, open for the life of the process (the
// application services hold them). They share one writer thread.
class RecordBoxes {
public:
    static constexpr auto kDraftBox = "draft_box";
    static constexpr auto kFilterBox = "filter_box";
    static constexpr auto kFavUserBox = "fav_user_box";

    // Opens "draft_box", "filter_box" and "fav_user_box", in this order, as
    // files in directory. damaged, when given, hears of each file found
    // damaged. Throws StoreFailure.
    explicit RecordBoxes(const QString& directory, DamagedFiles* damaged = nullptr);

    RecordBox<Draft>& drafts() { return m_drafts; }
    RecordBox<Filter>& filters() { return m_filters; }
    RecordBox<FavUser>& favUsers() { return m_favUsers; }

    // Has the writer check each file and replace a damaged one.
    void checkInBackground();

private:
    // Declared first: the boxes hand it their last changes as they close.
    BoxWriter m_writer;
    RecordBox<Draft> m_drafts;
    RecordBox<Filter> m_filters;
    RecordBox<FavUser> m_favUsers;
};

} // namespace tavlo
