/*
 * Builds a multipart/form-data request body by hand. Text fields are kept in the order added, with
 * at most one file part after them, and body() writes each part between boundary lines and ends
 * with the closing boundary. contentType() carries the same boundary, so the header and the body
 * from one object must be sent together.
 */
#include "data/api/MultipartForm.h"

#include <QRandomGenerator>

namespace tavlo {

MultipartForm::MultipartForm(QByteArray boundary)
    : m_boundary(std::move(boundary))
{
}

QByteArray MultipartForm::randomBoundary()
{
    // The 24 bytes are filled as 24 / 4 = 6 random 32-bit words and hex-encoded to 48 characters
    // after the prefix.
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return "tavlo-boundary-" + random.toHex();
}

QByteArray MultipartForm::quotedParameter(const QString& value)
{
    QByteArray quoted = "\"";
    // Escaping runs over UTF-8 bytes, so multi-byte characters pass through unchanged and only the
    // three single-byte characters listed are replaced.
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '\r':
            quoted += "%0D";
            break;
        case '\n':
            quoted += "%0A";
            break;
        case '"':
            quoted += "%22";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

void MultipartForm::addField(const QString& name, const QString& value)
{
    m_fields.append({name, value});
}

void MultipartForm::setFile(
    const QString& name, const QString& fileName, QByteArray bytes, const QByteArray& contentType)
{
    // A second call replaces the first file, so at most one file part is written.
    m_file = FilePart {name, fileName, std::move(bytes), contentType};
}

QByteArray MultipartForm::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray MultipartForm::body() const
{
    QByteArray body;
    for (const auto& [name, value] : m_fields) {
        body += "--" + m_boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quotedParameter(name) + "\r\n\r\n";
        body += value.toUtf8() + "\r\n";
    }
    if (m_file) {
        body += "--" + m_boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quotedParameter(m_file->name)
            + "; filename=" + quotedParameter(m_file->fileName) + "\r\n";
        body += "Content-Type: " + m_file->contentType + "\r\n\r\n";
        body += m_file->bytes + "\r\n";
    }
    // The closing boundary has two trailing dashes and is written even when no field or file was
    // added.
    body += "--" + m_boundary + "--\r\n";
    return body;
}

} // namespace tavlo
