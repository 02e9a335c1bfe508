/*
 * Tells on X11 whether a compositing manager is running. It asks the X server over xcb for the
 * screen's compositing selection atom, then for that selection's owner. Without an X11 connection
 * it answers true. Replies are held in ReplyPtr so FreeReply releases them on every return.
 */
#include "DesktopCompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace tavlo {

namespace {

// xcb replies are allocated with malloc and left to the caller to free, which this deleter does.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template<typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The screen DISPLAY names; the first when it names none.
int displayScreen()
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // A zero return means DISPLAY could not be parsed, and screen 0 is used. On success, host was
    // allocated and has to be freed.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return 0;
    std::free(host);
    return screen;
}

} // namespace

bool desktopComposites()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    xcb_connection_t* connection = x11->connection();
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(displayScreen());
    // only_if_exists is 1, so the atom is never created here; NONE means no client ever interned
    // it.
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 1, uint16_t(selection.size()), selection.constData()), nullptr));
    // The atom exists once any compositing manager has asked for it.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    // The atom can outlive its manager, so only a current owner counts as compositing.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace tavlo
