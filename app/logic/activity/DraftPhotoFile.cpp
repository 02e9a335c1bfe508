#include "logic/activity/DraftPhotoFile.h"

#include "data/store/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace tavlo {

DraftPhotoFile::DraftPhotoFile(QString draftImagesFolder, QString path)
    : m_folder(std::move(draftImagesFolder))
    , m_path(std::move(path))
{
}

bool DraftPhotoFile::isInsideFolder() const
{
    if (m_path.isEmpty()
        || QDir::cleanPath(QFileInfo(m_path).absoluteFilePath())
            == QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()))
        return false;
    return AppDirectories::contains(m_folder, m_path);
}

bool DraftPhotoFile::isReadable() const
{
    const QFileInfo file(m_path);
    return isInsideFolder() && file.isFile() && file.size() > 0;
}

DraftPhotoFile::State DraftPhotoFile::state() const
{
    if (isReadable())
        return State::Readable;
    return QFileInfo::exists(m_path) ? State::Unreadable : State::Missing;
}

void DraftPhotoFile::remove() const
{
    if (!isInsideFolder())
        throw std::runtime_error("refused to delete a draft photo outside the draft images folder");
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.remove())
        throw std::runtime_error("the draft photo could not be deleted: " + file.errorString().toStdString());
}

} // namespace tavlo
