#pragma once

namespace tavlo {

class ApplicationService;
struct LaunchRequest;

// One Tavlo per user session: the first start owns the application's name on
// the session bus; later starts hand their request to it and exit.
class SingleInstance {
public:
    enum class Role {
        Primary, // owns the name; service answers org.freedesktop.Application
        Secondary, // another instance owns the name
        Standalone, // no session bus: run on our own
    };

    // Exports service and tries to take the bus name.
    static Role claim(ApplicationService& service);

    // Hands request to the instance that owns the bus name. False when it
    // could not be reached in time.
    static bool forward(const LaunchRequest& request);
};

} // namespace tavlo
