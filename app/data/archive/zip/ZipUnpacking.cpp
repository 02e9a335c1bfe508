// The libzip part of the archive import, in a library of its own that
// ZipExtraction loads on first use: libzip with the TLS library it links
// stays out of every start.

#include "data/archive/ZipExtraction.h"

#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"
#include "data/store/AppDirectories.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace tavlo {

namespace {

// zip_discard closes the archive without writing anything back, which suits one opened read-only;
// the unique_ptr runs it on every exit, including each throw below.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Closes an entry's reader when writeEntry returns or throws.
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchiveFile = std::unique_ptr<zip_file_t, FileCloser>;

// What checkedEntries records for one entry: its index for reopening, its name as stored, whether
// that name ends in '/', and its declared unpacked size.
struct Entry {
    zip_uint64_t index = 0;
    QString name;
    bool isFolder = false;
    qint64 size = 0;
};

// The three failures differ in kind and user text: unreadable and refused are InvalidInput with
// the unreadable or unsafe archive text, writeFailed is Storage; the detail says what failed and
// where.
[[noreturn]] void unreadable(const QString& detail)
{
    throw AppError(
        Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importArchiveUnreadable(), detail));
}

[[noreturn]] void refused(const QString& detail)
{
    throw AppError(
        Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importArchiveUnsafe(), detail));
}

[[noreturn]] void writeFailed(const QString& detail)
{
    throw AppError(Failure::withMessage(Failure::Kind::Storage, AppTexts::errorStorage(), detail));
}

// Names that stay inside the folder: relative, without "." or ".." steps
// and without backslashes, which some unpackers take for separators.
bool isContainedName(const QString& name)
{
    // A leading slash makes the name absolute, and any backslash is refused outright rather than
    // interpreted.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    // Empty steps from doubled or trailing slashes are dropped, so "a//b/" is checked as the steps
    // a and b, while "a/../b" is refused for its ".." step.
    const QStringList steps = name.split(u'/', Qt::SkipEmptyParts);
    return !steps.isEmpty() && std::none_of(steps.cbegin(), steps.cend(), [](const QString& step) {
        return step == u"." || step == u"..";
    });
}

// Only plain files and folders; a Unix entry may say it is a link, a device
// or a pipe.
bool isPlainEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // If the attributes cannot be read, the entry counts as not plain and is refused.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Only Unix entries carry a file type in their attributes; entries from other systems are
    // taken as plain.
    if (system != ZIP_OPSYS_UNIX)
        return true;
    // The Unix mode sits in the upper 16 bits; for a symbolic link its type bits give S_IFLNK,
    // which fails the test below.
    const mode_t mode = attributes >> 16;
    const mode_t type = mode & S_IFMT;
    // A type of 0, permissions stored without a type, is accepted.
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Each path below the folder names one thing: a file written twice, or a
// file where a folder must go, would leave the archive's meaning ambiguous.
void refuseClashingNames(const QList<Entry>& entries)
{
    QSet<QString> files;
    QSet<QString> folders;
    for (const Entry& entry : entries) {
        const QStringList steps = entry.name.split(u'/', Qt::SkipEmptyParts);
        // Every proper prefix of an entry's steps is a folder whether or not the archive lists it:
        // for "a/b/c.txt", depths 1 and 2 add "a" and "a/b".
        for (qsizetype depth = 1; depth < steps.size(); ++depth)
            folders.insert(steps.first(depth).join(u'/'));
        // Rejoined without a trailing slash, so folder "a/" and file "a" meet at the same path.
        const QString path = steps.join(u'/');
        if (entry.isFolder)
            folders.insert(path);
        else if (files.contains(path))
            refused(QStringLiteral("entry name used twice: %1").arg(entry.name));
        else
            files.insert(path);
    }
    // This check runs after every entry is seen, since a file may come before the entry that makes
    // its path a folder; one folder listed twice is accepted.
    for (const QString& path : std::as_const(files)) {
        if (folders.contains(path))
            refused(QStringLiteral("entry name both a file and a folder: %1").arg(path));
    }
}

// Reads every entry's name, type and size and refuses the whole archive before anything is
// written.
QList<Entry> checkedEntries(zip_t* archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        unreadable(QStringLiteral("no entry count"));
    // The count is checked before the loop, so an archive with too many entries is refused without
    // reading any entry.
    if (count > ZipExtraction::kMaxEntries)
        refused(QStringLiteral("%1 entries, more than %2").arg(count).arg(ZipExtraction::kMaxEntries));
    QList<Entry> entries;
    qint64 total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // stat.valid tells which fields libzip filled; name and size are both needed.
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE))
            unreadable(QStringLiteral("entry %1 has no name or size").arg(index));
        Entry entry {zip_uint64_t(index), QString::fromUtf8(stat.name), false, qint64(stat.size)};
        if (!isContainedName(entry.name))
            refused(QStringLiteral("entry name outside the folder: %1").arg(entry.name));
        if (!isPlainEntry(archive, entry.index))
            refused(QStringLiteral("entry is a link or special file: %1").arg(entry.name));
        // Whether an entry is a folder comes from the trailing slash in its stored name, not from
        // its attributes.
        entry.isFolder = entry.name.endsWith(u'/');
        // Comparing with the room left instead of adding first keeps total from overflowing: with
        // total at kMaxUnpackedBytes - 10, an entry of 11 bytes is refused and one of 10 fits. A
        // declared size past qint64 turns negative in the cast and is refused as well.
        if (entry.size < 0 || entry.size > ZipExtraction::kMaxUnpackedBytes - total)
            refused(QStringLiteral("more than %1 bytes unpacked").arg(ZipExtraction::kMaxUnpackedBytes));
        total += entry.size;
        entries.append(std::move(entry));
    }
    refuseClashingNames(entries);
    return entries;
}

// Copies the entry's bytes, stopping at more than it declared: the limit
// checked before holds for what is written.
void writeEntry(zip_t* archive, const Entry& entry, const QString& path)
{
    const ArchiveFile source(zip_fopen_index(archive, entry.index, 0));
    if (!source)
        unreadable(QStringLiteral("cannot open entry %1: %2")
                       .arg(entry.name, QString::fromUtf8(zip_strerror(archive))));
    QFile target(path);
    // NewOnly makes the open fail when anything already exists at the path, so no entry overwrites
    // an earlier file; the file is created readable and writable by the owner only.
    if (!target.open(
            QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        writeFailed(QStringLiteral("cannot create %1: %2").arg(path, target.errorString()));
    // Reads may return less than a full buffer; 0 marks the end of the entry.
    char buffer[64 * 1024];
    qint64 written = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(source.get(), buffer, sizeof buffer);
        if (read < 0)
            unreadable(QStringLiteral("cannot read entry %1").arg(entry.name));
        if (read == 0)
            break;
        written += read;
        // The count is checked before writing, so no more than the declared size reaches the disk:
        // an entry declaring 100 bytes that yields 150 is refused after the read that passes 100,
        // with that chunk unwritten.
        if (written > entry.size)
            refused(QStringLiteral("entry %1 is larger than it says").arg(entry.name));
        if (target.write(buffer, read) != read)
            writeFailed(QStringLiteral("cannot write %1: %2").arg(path, target.errorString()));
    }
    // Buffered bytes are pushed out here so a failed last write is reported; the file closes when
    // target leaves scope.
    if (!target.flush())
        writeFailed(QStringLiteral("cannot write %1: %2").arg(path, target.errorString()));
}

void unpack(const QString& archivePath, const QString& folder)
{
    int error = 0;
    // The path is converted with the local file-name encoding; on failure only an error code comes
    // back, which is turned into text through a zip_error_t that must be finalized.
    const Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        unreadable(QStringLiteral("cannot open %1 as a zip archive: %2").arg(archivePath, text));
    }
    // Every check finishes before the first folder is created.
    const QList<Entry> entries = checkedEntries(archive.get());
    for (const Entry& entry : entries) {
        const QString path = folder + u'/' + entry.name;
        // Each joined path is checked against the folder again, besides the name checks.
        if (!AppDirectories::contains(folder, path))
            refused(QStringLiteral("entry path outside the folder: %1").arg(entry.name));
        // Whatever ensurePrivate throws is rethrown wrapped in an AppError, the one error type
        // extract promises.
        try {
            // A folder entry creates itself; a file entry creates its parent folders, since an
            // archive need not list them.
            AppDirectories::ensurePrivate(entry.isFolder ? path : QFileInfo(path).path());
        } catch (...) {
            throw AppError(std::current_exception());
        }
        if (!entry.isFolder)
            writeEntry(archive.get(), entry, path);
    }
}

} // namespace

} // namespace tavlo

// The C-linkage symbol that ZipExtraction::extract looks up by name in this library; it passes
// both paths straight to unpack, and its exceptions propagate to that caller.
extern "C" Q_DECL_EXPORT void tavloExtractZip(const QString& archivePath, const QString& folder)
{
    tavlo::unpack(archivePath, folder);
}
