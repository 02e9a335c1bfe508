#pragma once

#include <QObject>
#include <QPointer>

namespace tavlo {

// Keeps the last object a view let go of until the next one is retired or
// this goes: a view's bindings may read it once more while the view takes
// its items down, and must not find it deleted.
class RetiredObject {
public:
    RetiredObject() = default;
    RetiredObject(const RetiredObject&) = delete;
    RetiredObject& operator=(const RetiredObject&) = delete;
    ~RetiredObject() { delete m_object; }

    void retire(QObject* object)
    {
        delete m_object;
        m_object = object;
    }

private:
    QPointer<QObject> m_object;
};

} // namespace tavlo
