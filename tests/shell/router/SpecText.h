#pragma once

#include "shell/router/PageSpec.h"

#include <QStringList>

// A page spec as one line: "Page a=1 b=x | Holder c=2 | ...", arguments in
// name order; a list argument shows its length.
inline QString specText(const tavlo::PageSpec& spec)
{
    const auto arguments = [](const QVariantMap& map) {
        QStringList parts;
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QVariant& value = it.value();
            if (!value.isValid())
                continue;
            const QString text = value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString
                ? QStringLiteral("[%1]").arg(value.value<QVariantList>().size())
                : value.toString();
            parts.append(it.key() + u'=' + text);
        }
        return parts;
    };
    QStringList parts {
        (QStringList {spec.page.isEmpty() ? QStringLiteral("-") : spec.page} + arguments(spec.arguments))
            .join(u' ')};
    for (const tavlo::HolderSpec& holder : spec.holders)
        parts.append((QStringList {holder.type} + arguments(holder.arguments)).join(u' '));
    return parts.join(QStringLiteral(" | "));
}
