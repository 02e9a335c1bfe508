#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <zip.h>

#include <list>

namespace tavlo {

// Writes a zip archive entry by entry, names taken as given, as an outside
// archiver might write it: hostile names and links included.
class ZipBuilder {
public:
    explicit ZipBuilder(const QString& path)
    {
        int error = 0;
        m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    }
    ~ZipBuilder()
    {
        if (m_archive)
            zip_discard(m_archive);
    }
    ZipBuilder(const ZipBuilder&) = delete;
    ZipBuilder& operator=(const ZipBuilder&) = delete;

    ZipBuilder& file(const QString& name, const QByteArray& bytes, mode_t mode = S_IFREG | 0644)
    {
        // libzip reads the bytes when the archive is written.
        const QByteArray& kept = m_contents.emplace_back(bytes);
        zip_source_t* source = zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0);
        const zip_int64_t index
            = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            zip_source_free(source);
        else
            zip_file_set_external_attributes(
                m_archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(mode) << 16);
        m_complete = m_complete && index >= 0;
        return *this;
    }

    ZipBuilder& folder(const QString& name)
    {
        m_complete = m_complete && zip_dir_add(m_archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
        return *this;
    }

    // A Unix symbolic link: the link's target is the entry's content.
    ZipBuilder& link(const QString& name, const QByteArray& target)
    {
        return file(name, target, S_IFLNK | 0777);
    }

    // Writes the archive; whether every entry made it.
    bool write()
    {
        const bool written = m_archive && zip_close(m_archive) == 0;
        if (written)
            m_archive = nullptr;
        return written && m_complete;
    }

private:
    zip_t* m_archive = nullptr;
    std::list<QByteArray> m_contents;
    bool m_complete = true;
};

} // namespace tavlo
