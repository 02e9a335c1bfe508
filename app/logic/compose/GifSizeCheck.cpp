#include "logic/compose/GifSizeCheck.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {
namespace {

double mebibytes(qint64 bytes)
{
    return double(bytes) / 1024 / 1024;
}

} // namespace

GifSizeCheck::Verdict GifSizeCheck::verdict(qint64 bytes)
{
    if (bytes <= kLimitBytes)
        return Verdict::Fits;
    return mebibytes(bytes) >= 3.1 ? Verdict::TooLarge : Verdict::SlightlyOver;
}

QString GifSizeCheck::message(qint64 bytes)
{
    switch (verdict(bytes)) {
    case Verdict::Fits:
        break;
    case Verdict::SlightlyOver:
        return AppTexts::composeGifSlightlyOver(QStringLiteral("3"));
    case Verdict::TooLarge:
        return AppTexts::composeGifTooLargeSize(
            QString::number(mebibytes(bytes), 'f', 1), QStringLiteral("3"));
    }
    return {};
}

} // namespace tavlo
