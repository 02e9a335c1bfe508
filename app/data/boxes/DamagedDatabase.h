#pragma once

#include "core/errors/StoreFailure.h"

namespace tavlo {

// SQLite found the file malformed or no database at all: its content cannot be
// trusted, unlike a failure of the disk or of a lock.
class DamagedDatabase : public StoreFailure {
public:
    using StoreFailure::StoreFailure;
};

} // namespace tavlo
