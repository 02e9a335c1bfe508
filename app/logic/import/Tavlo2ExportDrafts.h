#pragma once

#include "core/errors/Failure.h"
#include "data/boxes/Draft.h"
#include "data/store/UserAccount.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// The drafts of an unpacked export folder, made for the draft box, with the
// images they use copied into the draft images folder.
struct Tavlo2ExportDrafts {
    static constexpr auto kDraftPrefix = "draft_";
    static constexpr auto kImagePrefix = "image_";
    // A draft file larger than this is not a draft.
    static constexpr qint64 kMaxDraftBytes = 1024 * 1024;

    QList<Draft> drafts;
    // The last draft file that could not be imported, and the last image
    // that could not be copied or that a draft named but may not use; each
    // was logged and the others went on.
    std::optional<Failure> lastDraftFailure;
    std::optional<Failure> lastImageFailure;

    // Copies every "image_" file of the folder's first level, under a fresh
    // name when a file of the images folder has its name, then reads every
    // "draft_" file whose account is among accounts (keyed by the previous
    // generation's account id); drafts of other accounts are left out
    // silently. A draft's "imagePath" becomes its photo, the copy, only when
    // it is the bare name of an image copied here. Blocking: run it on a
    // worker.
    static Tavlo2ExportDrafts collect(const QString& exportFolder, const QString& imagesFolder,
        const QHash<QString, UserAccount>& accounts);
};

} // namespace tavlo
