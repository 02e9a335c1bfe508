#include "logic/base/CubitBase.h"

#include "logic/base/CubitGuard.h"

namespace tavlo {

CubitBase::CubitBase(QObject* parent)
    : QObject(parent)
{
}

CubitBase::~CubitBase() = default;

void CubitBase::close()
{
    if (m_closed)
        return;
    m_closed = true;
    emit closedChanged();
}

CubitGuard CubitBase::guard()
{
    return CubitGuard(this);
}

} // namespace tavlo
