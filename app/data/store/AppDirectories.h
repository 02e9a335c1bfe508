#pragma once

#include <QString>

namespace tavlo {

// The application's private folders. Every folder made here is 0700; the
// files that the stores put inside them are 0600.
class AppDirectories {
public:
    // The name of the documents folder inside application support.
    static constexpr auto kDocumentsFolder = "Documents";
    // The documents' folders of the GIF maker's output and of picked photos,
    // which clearing the caches empties.
    static constexpr auto kTrimmerFolder = "Trimmer";
    static constexpr auto kPickedImagesFolder = "picked_images";

    // $XDG_DATA_HOME/me.orvane/Tavlo, created when missing.
    static QString applicationSupport();
    // The application's own documents folder inside application support,
    // never the user's shared ~/Documents.
    static QString documents();
    // The "draft_images" folder of the documents, where drafts keep their photos.
    static QString draftImages();
    // The cache folder of downloaded files ($XDG_CACHE_HOME/me.orvane/Tavlo).
    static QString cache();

    // The preferences file in QSettings' own place for the application
    // ($XDG_CONFIG_HOME/me.orvane/Tavlo.conf). Its folder (0700) and the
    // empty file (0600) are created when missing, before QSettings would
    // create them with the modes the umask leaves. Throws StoreFailure.
    static QString settingsFile();

    // Creates the folder and its missing parents, each 0700 from the start.
    // Throws StoreFailure when it cannot be made.
    static void ensurePrivate(const QString& path);

    // True when path names parent itself or lies below it, both lexically and,
    // for an existing path, after resolving links.
    static bool contains(const QString& parent, const QString& path);
};

} // namespace tavlo
