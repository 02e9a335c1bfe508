#pragma once

#include "data/http/ResponseTransformer.h"

namespace tavlo {

// The REST client's transformer. The service labels JSON answers
// "application/json; charset=utf-8;" (a trailing semicolon), which a strict
// media-type reader rejects; that value is repaired before decoding.
class AlwaysJSONTransformer : public ResponseTransformer {
public:
    void transform(Response& response) const override;
};

} // namespace tavlo
