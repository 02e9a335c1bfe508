/*
 * Shows an account box and a source box filled from AccountOptions and SourceOptions. Both stay in
 * step with a private copy of the configuration, which configuration() returns. The account box is
 * filled first and the account it shows is copied in; then the source list is built for that
 * account. Each later account choice calls chooseAccount and refills the sources, and each source
 * choice stores the value shown.
 */
#include "EditWidgetDialog.h"

#include "HostTexts.h"

#include "common/OptionKey.h"
#include "common/WidgetOptions.h"
#include "common/WidgetTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

namespace tavlo {

namespace {

// Fills a box with the sections' choices (a titled section under a heading
// that cannot be chosen) and shows the one whose hidden key is chosen's, or
// the first choice.
void fill(QComboBox* box, const QList<OptionSection>& sections, const std::optional<QString>& chosen)
{
    // Signals stay off while refilling, so clear, addItem and setCurrentIndex never run the
    // dialog's change handlers partway through.
    const QSignalBlocker quiet(box);
    box->clear();
    int shown = -1;
    int first = -1;
    for (const OptionSection& section : sections) {
        if (!section.title.isEmpty()) {
            // A heading gets a separator and an item with no data, disabled so it cannot be
            // chosen.
            box->insertSeparator(box->count());
            box->addItem(section.title);
            // Relies on the combo box's default model, a QStandardItemModel, since this code never
            // replaces it.
            auto* model = qobject_cast<QStandardItemModel*>(box->model());
            model->item(box->count() - 1)->setEnabled(false);
        }
        for (const OptionItem& item : section.items) {
            if (first < 0)
                first = box->count();
            // Comparing decoded keys lets a stored bare id select the entry whose option value
            // wraps it.
            if (shown < 0 && chosen && decodeOptionKey(item.value) == decodeOptionKey(*chosen))
                shown = box->count();
            box->addItem(item.title, item.value);
        }
    }
    // With no items, first stays -1 and the box shows nothing.
    box->setCurrentIndex(shown < 0 ? first : shown);
    box->setEnabled(box->count() > 0);
}

std::optional<QString> current(const QComboBox* box)
{
    const QVariant value = box->currentData();
    // Invalid when the box shows no item, giving no choice.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace

EditWidgetDialog::EditWidgetDialog(const SelectFeedIntent& configuration, QWidget* parent)
    : QDialog(parent)
    , m_configuration(configuration)
    , m_accounts(new QComboBox(this))
    , m_sources(new QComboBox(this))
{
    setWindowTitle(hostTexts::editWidgetTitle());
    // Wide enough for a saved search's words.
    m_accounts->setMinimumWidth(260);
    m_sources->setMinimumWidth(260);
    auto* form = new QFormLayout(this);
    form->addRow(widgetTexts::accountChoice(), m_accounts);
    form->addRow(widgetTexts::sourceChoice(), m_sources);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(hostTexts::ok());
    buttons->button(QDialogButtonBox::Cancel)->setText(hostTexts::cancel());
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    fill(m_accounts, AccountOptions::results(), m_configuration.accountId);
    // The account shown is written back. A missing or unlisted stored account thus becomes the
    // first listed one before sources are built for it.
    if (const std::optional<QString> account = current(m_accounts))
        m_configuration.accountId = account;
    fillSources();
    // Empty lists alone would leave the user guessing.
    if (m_accounts->count() == 0) {
        auto* notice = new QLabel(hostTexts::signInToChoose(), this);
        notice->setWordWrap(true);
        form->insertRow(0, notice);
        // With no account there is nothing to save, so OK stays disabled.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
    connect(m_accounts, &QComboBox::currentIndexChanged, this, [this] {
        if (const std::optional<QString> account = current(m_accounts))
            m_configuration.chooseAccount(*account);
        fillSources();
    });
    connect(m_sources, &QComboBox::currentIndexChanged, this,
        [this] { m_configuration.sourceKey = current(m_sources); });
}

void EditWidgetDialog::fillSources()
{
    fill(m_sources, SourceOptions {.configuration = m_configuration}.results(), m_configuration.sourceKey);
    // Writes back what is shown. A source the list no longer offers becomes its first choice, or
    // nothing when the list is empty.
    m_configuration.sourceKey = current(m_sources);
}

} // namespace tavlo
