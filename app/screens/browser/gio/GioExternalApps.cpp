/*
 * Implements ExternalApps with GIO. The desktop's default application for a URI scheme gives the
 * handler's display name and is launched on one fully encoded address. GAppInfo references are
 * held in unique_ptr and released through g_object_unref, and one instance lives for the whole
 * program.
 */
#include "screens/browser/ExternalApps.h"

// GIO names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <memory>

namespace tavlo {
namespace {

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GAppInfo, ObjectUnref>;

AppInfo defaultFor(const QString& scheme)
{
    // The UTF-8 temporary lives until the end of the full expression, long enough for the call. A
    // null result, when no application claims the scheme, gives an empty AppInfo.
    return AppInfo(g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData()));
}

class GioExternalApps final : public ExternalApps {
public:
    QString handlerFor(const QString& scheme) const override
    {
        const AppInfo info = defaultFor(scheme);
        return info ? QString::fromUtf8(g_app_info_get_display_name(info.get())) : QString();
    }

    bool open(const QUrl& url) override
    {
        const AppInfo info = defaultFor(url.scheme());
        if (!info)
            return false;
        const QByteArray address = url.toString(QUrl::FullyEncoded).toUtf8();
        // A one-element list built on the stack. `address` outlives the launch call, which is its
        // only reader here.
        GList uris {.data = const_cast<char*>(address.constData()), .next = nullptr, .prev = nullptr};
        GError* error = nullptr;
        const bool started = g_app_info_launch_uris(info.get(), &uris, nullptr, &error);
        // The error's detail is dropped; only whether the application started is returned.
        if (error)
            g_error_free(error);
        return started;
    }
};

} // namespace

ExternalApps& ExternalApps::system()
{
    static GioExternalApps apps;
    return apps;
}

} // namespace tavlo
