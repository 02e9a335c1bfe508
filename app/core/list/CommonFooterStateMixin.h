#pragma once

#include "core/errors/Failure.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tavlo {

// What a list state tells the shared list footer: how many items it shows,
// whether more are loading, why the last load failed, and whether more exist.
// A gadget, so the footer reads the same properties from every list state.
class CommonFooterStateMixin {
    Q_GADGET
    Q_PROPERTY(int currentListCount READ currentListCount CONSTANT)
    Q_PROPERTY(bool isFooterLoading READ isFooterLoading CONSTANT)
    Q_PROPERTY(QString footerLoadErrorText READ footerLoadErrorText CONSTANT)
    Q_PROPERTY(bool footerHasMoreItems READ footerHasMoreItems CONSTANT)

public:
    virtual int currentListCount() const = 0;
    virtual bool isFooterLoading() const = 0;
    // The failure of the last load of more items; none when it succeeded.
    virtual const std::optional<Failure>& footerLoadError() const = 0;
    virtual bool footerHasMoreItems() const = 0;

    // The sentence the footer shows for footerLoadError(); empty without one.
    QString footerLoadErrorText() const
    {
        const std::optional<Failure>& error = footerLoadError();
        return error ? error->message : QString();
    }

protected:
    CommonFooterStateMixin() = default;
    CommonFooterStateMixin(const CommonFooterStateMixin&) = default;
    CommonFooterStateMixin& operator=(const CommonFooterStateMixin&) = default;
    ~CommonFooterStateMixin() = default;
};

} // namespace tavlo
