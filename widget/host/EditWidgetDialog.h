#pragma once

#include "common/SelectFeedIntent.h"

#include <QDialog>

class QComboBox;

namespace tavlo {

// A placed widget's two choices, from the same account and source lists the
// command line prints (common/WidgetOptions.h). Choosing another account
// lists that account's sources and starts at its public timeline. Without an
// account it asks the user to sign in to Tavlo and has nothing to save.
class EditWidgetDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditWidgetDialog(const SelectFeedIntent& configuration, QWidget* parent = nullptr);

    // The choices shown, as the lists store them.
    SelectFeedIntent configuration() const { return m_configuration; }

    QComboBox* accountBox() const { return m_accounts; }
    QComboBox* sourceBox() const { return m_sources; }

private:
    void fillSources();

    SelectFeedIntent m_configuration;
    QComboBox* m_accounts;
    QComboBox* m_sources;
};

} // namespace tavlo
