#include "data/archive/ZipExtraction.h"

#include "common/LibraryBesideProgram.h"
#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"

namespace tavlo {

void ZipExtraction::extract(const QString& archivePath, const QString& folder)
{
    // libzip and the TLS library it links are loaded with the first archive.
    using Extract = void (*)(const QString&, const QString&);
    static const auto extractZip
        = reinterpret_cast<Extract>(resolveBesideProgram(QStringLiteral("Zip"), "tavloExtractZip"));
    if (!extractZip)
        throw AppError(Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importArchiveUnreadable(),
            QStringLiteral("the zip library could not be loaded")));
    extractZip(archivePath, folder);
}

} // namespace tavlo
