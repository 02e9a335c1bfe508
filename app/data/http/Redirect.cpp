/*
 * Decides whether a redirect answer is followed and builds the next hop. The target is resolved
 * against the URL actually sent and checked against the request's policy. The method and body are
 * then rewritten as the status demands.
 */
#include "data/http/Redirect.h"

#include "data/http/HttpError.h"
#include "data/http/SameOrigin.h"

namespace tavlo {
namespace {

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool allows(RedirectPolicy policy, const QUrl& from, const QUrl& to)
{
    switch (policy) {
    case RedirectPolicy::Never:
        return false;
    case RedirectPolicy::SameOrigin:
        return isSameOrigin(from, to);
    // An https target is always allowed, an http one only when coming from a scheme other than
    // https; anything else is refused.
    case RedirectPolicy::NoLessSafe:
        return to.scheme() == QLatin1String("https")
            || (to.scheme() == QLatin1String("http") && from.scheme() != QLatin1String("https"));
    }
    return false;
}

} // namespace

std::optional<RequestOptions> redirectedRequest(
    const RequestOptions& request, const RequestOptions& sent, const Response& response)
{
    const QList<QByteArray> locations = response.headerValues("location");
    if (request.redirects == RedirectPolicy::Never || !response.statusCode
        || !isRedirectStatus(*response.statusCode) || locations.isEmpty())
        return std::nullopt;
    const QUrl from = sent.uri();
    // Only the first Location header counts; a relative one resolves against the sent URL.
    const QUrl target = from.resolved(QUrl::fromEncoded(locations.first()));
    if (!target.isValid() || !allows(request.redirects, from, target))
        throw HttpError(HttpError::Kind::BadResponse, sent,
            request.redirects == RedirectPolicy::SameOrigin
                ? QStringLiteral("Refused a redirect to another origin")
                : QStringLiteral("Refused a redirect to a less safe address"),
            response);

    RequestOptions next = request;
    // The target exactly as the server wrote it; its query is signed from the URL.
    next.baseUrl = target;
    // With path and query cleared, uri() returns the target unchanged instead of re-encoding it.
    next.path.clear();
    next.queryParameters = {};
    const int status = *response.statusCode;
    // For example, a 303 to a PUT becomes a bodyless GET, a 302 to a DELETE keeps its method and
    // body, and 307 or 308 never change either.
    if ((status == 303 && request.method != "HEAD")
        || ((status == 301 || status == 302) && request.method == "POST")) {
        next.method = "GET";
        next.body.clear();
    }
    return next;
}

} // namespace tavlo
