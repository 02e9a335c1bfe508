#pragma once

#include <QUrl>

#include <functional>

namespace tavlo {

// "fluttertavlo://x-callback-url/compose": Tavlo opens its compose card for
// it, from a launcher, another program or the widget. Built once.
const QUrl& composeURL();

// What the new-post control starts; one kind for now.
enum class ComposeTarget { NewPost };

// Starting a new post from outside Tavlo's window: the desktop entry's
// "compose" action, D-Bus ActivateAction("compose") and the widget's control.
struct ComposeIntent {
    ComposeTarget target = ComposeTarget::NewPost;

    // Hands composeURL() to openUrl, which brings it to Tavlo's router
    // (Tavlo's own link delivery, or the desktop's URL handler outside Tavlo).
    // Without a handler there is nothing to do.
    void perform(const std::function<void(const QUrl&)>& openUrl) const;
};

} // namespace tavlo
