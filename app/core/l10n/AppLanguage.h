#pragma once

namespace tavlo {

// The four languages every text of the application exists in.
enum class AppLanguage {
    English,
    Japanese,
    SimplifiedChinese,
    TraditionalChinese,
};

} // namespace tavlo
