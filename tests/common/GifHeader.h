#pragma once

#include <QByteArray>

namespace tavlo::test {

// A GIF whose header and only picture claim the given size, with no pixels:
// all a reader of the header needs, however large the size.
inline QByteArray gifHeader(quint16 width, quint16 height)
{
    const auto size = [&] {
        const char bytes[] {char(width & 0xff), char(width >> 8), char(height & 0xff), char(height >> 8)};
        return QByteArray(bytes, sizeof bytes);
    };
    return "GIF89a" + size() + QByteArray("\x00\x00\x00,\x00\x00\x00\x00", 8) + size()
        + QByteArray("\x80\x00\x00\x00\xff\xff\xff\x02\x02\x44\x01\x00;", 14);
}

} // namespace tavlo::test
