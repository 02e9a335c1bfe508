#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tavlo {

// A multipart/form-data body: text fields in the order added, then at most
// one file part.
class MultipartForm {
public:
    explicit MultipartForm(QByteArray boundary = randomBoundary());

    void addField(const QString& name, const QString& value);
    void setFile(const QString& name, const QString& fileName, QByteArray bytes,
        const QByteArray& contentType = "application/octet-stream");

    QByteArray contentType() const;
    QByteArray body() const;
    bool hasFile() const { return m_file.has_value(); }

    // A file name as it may stand inside a quoted header parameter: CR, LF
    // and the double quote are percent-escaped (as browsers do), so a name
    // can neither end the parameter nor start a header of its own.
    static QByteArray quotedParameter(const QString& value);
    static QByteArray randomBoundary();

private:
    struct FilePart {
        QString name;
        QString fileName;
        QByteArray bytes;
        QByteArray contentType;
    };

    QByteArray m_boundary;
    QList<std::pair<QString, QString>> m_fields;
    std::optional<FilePart> m_file;
};

} // namespace tavlo
