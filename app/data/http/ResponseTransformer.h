#pragma once

#include "data/http/Response.h"

namespace tavlo {

// Decodes a response body into Response::data. Throws DecodingFailure for a
// body that does not match its declared content type.
class ResponseTransformer {
public:
    virtual ~ResponseTransformer() = default;
    virtual void transform(Response& response) const;
};

} // namespace tavlo
