#pragma once

#include <QByteArray>
#include <QString>

namespace tavlo {

// Writes files that another process reads while they change: the bytes go to
// a temporary file beside the target, which is then renamed over it, so a
// reader sees the old file or the new one, never half of one.
class AtomicFile {
public:
    // A temporary file that a writer left behind is removed once its last
    // change is this old.
    static constexpr int kAbandonedAfterSeconds = 60;

    // Creates the target's folder (0700) with its parents, removes the
    // abandoned temporary files in it, writes the bytes to
    // "<target>.<pid>-<microseconds since 1970>-<random 32-bit>.writing"
    // (0600), flushes and renames it over the target. Throws
    // std::runtime_error; the temporary file is gone then.
    static void write(const QString& target, const QByteArray& bytes);

    static bool isTemporaryName(const QString& name);
};

} // namespace tavlo
