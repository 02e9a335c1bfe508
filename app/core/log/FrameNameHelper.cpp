/*
 * Turns each address into a module-relative offset and a module path, passes these in batches as
 * arguments to a helper program beside the running one, and reads one tab-separated line per
 * argument from its standard output. The helper is started with posix_spawn and its output comes
 * back on a pipe. The read is bounded in time and in bytes, and a run that overruns either is
 * killed and reaped. A failed batch fails the whole lookup; an address outside every module just
 * keeps an empty name.
 */
#include "core/log/FrameNameHelper.h"

#include <QByteArray>
#include <QList>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

// Passed to posix_spawn so the helper runs with this process's environment.
extern char** environ;

namespace tavlo {

namespace {

constexpr auto answerTimeout = std::chrono::seconds(10);
// Output that reaches this size counts as a failed run.
constexpr std::size_t maxOutputBytes = 16 * 1024 * 1024;
// Keeps one run's command line well under the system's limit.
constexpr std::size_t maxAddressesPerRun = 2000;

std::string realPath(const char* path)
{
    char resolved[PATH_MAX];
    // Empty when the path cannot be resolved, which leaves the helper path empty and every lookup
    // failing.
    return realpath(path, resolved) ? std::string(resolved) : std::string();
}

const std::string& programPath()
{
    static const std::string path = realPath("/proc/self/exe");
    return path;
}

const std::string& helperPath()
{
    static const std::string path = [] {
        const std::string& program = programPath();
        const auto slash = program.rfind('/');
        // Worked out once: the program's directory plus the helper's name, or empty when the
        // program path has no slash.
        return slash == std::string::npos ? std::string()
                                          : program.substr(0, slash + 1) + "tavlo-frame-names";
    }();
    return path;
}

// "OFFSET:PATH" for the helper: the offset from the module's load address,
// which is what its debug information counts in. Empty outside any module.
std::string helperArgument(const void* address)
{
    Dl_info info {};
    link_map* module = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 || !module)
        return {};
    // The program itself has no name in the loader's list.
    const std::string path
        = module->l_name && module->l_name[0] ? std::string(module->l_name) : programPath();
    if (path.empty())
        return {};
    // l_addr is how far the module lies from the addresses its file records, so 0x7f0000001234
    // with l_addr 0x7f0000000000 gives 0x1234, written as "1234:" followed by the module path.
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - module->l_addr;
    // Two hex digits per byte of the offset plus the terminating NUL.
    char hex[2 * sizeof(offset) + 1];
    std::snprintf(hex, sizeof(hex), "%zx", std::size_t(offset));
    return std::string(hex) + ':' + path;
}

// Runs the helper with the arguments and returns what it printed, or nothing
// when it could not start, failed or took too long (then it is killed).
std::optional<QByteArray> helperOutput(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    // Both pipe ends close on exec; the dup2 onto standard output gives the child a copy without
    // that flag, so the child keeps only that end.
    if (helperPath().empty() || pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(helperPath().c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, helperPath().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must close as well, or the read below would never see end of file
    // once the helper exits.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }

    QByteArray output;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    while (output.size() < qsizetype(maxOutputBytes)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd readable {pipeEnds[0], POLLIN, 0};
        // Waits only for what is left before the deadline, so many short reads cannot stretch the
        // ten seconds.
        const int ready = poll(&readable, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[16384];
        const ssize_t read = ::read(pipeEnds[0], buffer, sizeof(buffer));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            // End of file means the helper closed its output; a read error leaves the run
            // incomplete.
            complete = read == 0;
            break;
        }
        output.append(buffer, read);
    }
    close(pipeEnds[0]);
    // A run cut short by the deadline, the byte limit or a read error is killed before it is
    // reaped.
    if (!complete)
        kill(child, SIGKILL);
    int status = 0;
    // The child is always reaped; the loop repeats only when a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

QString frameName(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    // A line must hold exactly three tab-separated fields with a non-empty name, else the name
    // stays empty. "main\tmain.cpp\t42" becomes "main (main.cpp:42)", and "main\t\t0" becomes just
    // "main".
    if (fields.size() != 3 || fields[0].isEmpty())
        return {};
    QString name = QString::fromUtf8(fields[0]);
    if (!fields[1].isEmpty())
        name += QStringLiteral(" (%1:%2)").arg(QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]));
    return name;
}

} // namespace

std::optional<std::vector<QString>> namesFromHelperProgram(const std::vector<const void*>& codeAddresses)
{
    std::vector<std::string> arguments;
    // asked[i] is the index in codeAddresses of the i-th argument, since an address outside any
    // module gets no argument.
    std::vector<std::size_t> asked;
    for (std::size_t i = 0; i < codeAddresses.size(); ++i) {
        std::string argument = helperArgument(codeAddresses[i]);
        if (argument.empty())
            continue;
        arguments.push_back(std::move(argument));
        asked.push_back(i);
    }
    std::vector<QString> names(codeAddresses.size());
    // Batches of maxAddressesPerRun: 4500 arguments go out as runs of 2000, 2000 and 500.
    for (std::size_t first = 0; first < arguments.size(); first += maxAddressesPerRun) {
        const std::size_t end = std::min(arguments.size(), first + maxAddressesPerRun);
        const std::optional<QByteArray> output
            = helperOutput({arguments.begin() + qsizetype(first), arguments.begin() + qsizetype(end)});
        if (!output)
            return std::nullopt;
        const QList<QByteArray> lines = output->split('\n');
        // Output that ends in a newline splits into one more, empty element than the lines
        // printed, so only fewer elements than arguments counts as a short answer.
        if (lines.size() < qsizetype(end - first))
            return std::nullopt;
        for (std::size_t i = first; i < end; ++i)
            names[asked[i]] = frameName(lines[qsizetype(i - first)]);
    }
    return names;
}

} // namespace tavlo
