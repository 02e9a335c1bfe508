/*
 * Builds the object SettingsPage.qml is made with. It passes the page context's preferences,
 * router and clock to a new SettingsPageController, and makes the lock and storage controllers
 * from the context, all parented to this object.
 */
#include "screens/settings/SettingsPageObject.h"

#include <stdexcept>

namespace tavlo {
namespace {

Preferences& preferencesOf(const PageContext& context)
{
    // A context without preferences throws here, before any controller is created.
    if (!context.preferences)
        throw std::invalid_argument("The settings page needs the settings");
    return *context.preferences;
}

} // namespace

SettingsPageObject::SettingsPageObject(const PageContext& context)
    : m_router(context.router)
    , m_controller(new SettingsPageController(preferencesOf(context), context.router, context.clock, this))
    , m_activity(context.activity)
    , m_lock(SettingsLockController::fromContext(context, this))
    , m_storage(SettingsStorageController::fromContext(context, this))
{
}

SettingsPageObject::~SettingsPageObject() = default;

} // namespace tavlo
