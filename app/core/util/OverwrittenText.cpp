#include "core/util/OverwrittenText.h"

#include <cstring>

namespace tavlo {

void overwriteText(QString& text)
{
    auto& data = text.data_ptr();
    // Not detached on purpose: detaching would wipe a fresh copy and leave
    // the shared characters in place.
    if (data.isMutable())
        explicit_bzero(const_cast<char16_t*>(data.data()), std::size_t(data.size) * sizeof(char16_t));
    text.clear();
}

} // namespace tavlo
