/*
 * Repairs the service's malformed JSON content-type value, then hands the response to the base
 * transformer to decode.
 */
#include "data/http/AlwaysJSONTransformer.h"

namespace tavlo {

void AlwaysJSONTransformer::transform(Response& response) const
{
    for (auto& [name, value] : response.headers) {
        // Only this exact name and value are rewritten; other headers pass unchanged.
        if (name == "content-type" && value == "application/json; charset=utf-8;")
            value = "application/json; charset=utf-8";
    }
    ResponseTransformer::transform(response);
}

} // namespace tavlo
