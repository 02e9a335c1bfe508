#pragma once

#include <functional>
#include <memory>

namespace tavlo {

// An object made by its factory the first time it is asked for, then kept:
// for holders a tree offers every page but few pages open.
template<class T> class OnFirstUse {
public:
    explicit OnFirstUse(std::function<std::unique_ptr<T>()> make)
        : m_make(std::move(make))
    {
    }

    // Null when the factory makes nothing.
    T* get()
    {
        if (!m_made && m_make)
            m_made = m_make();
        return m_made.get();
    }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_made;
};

} // namespace tavlo
