/*
 * Backs UrlOpener::system() with one function-local static object that hands each link to
 * QDesktopServices.
 */
#include "core/util/UrlOpener.h"

#include <QDesktopServices>

namespace tavlo {

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

UrlOpener& UrlOpener::system()
{
    static DesktopUrlOpener opener;
    return opener;
}

} // namespace tavlo
