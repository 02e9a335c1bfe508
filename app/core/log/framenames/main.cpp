// Names code addresses of other programs' modules from their debug
// information. Each argument is "OFFSET:PATH": a hexadecimal offset from the
// load address of the module at PATH. For each argument, in order, prints one
// line "function<TAB>file<TAB>line"; a field it cannot tell is empty, and a
// function found only in the symbol table comes without file and line. Exits
// 0 once everything is printed.

#include <backtrace.h>
#include <cxxabi.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

void ignoreError(void*, const char*, int)
{
}

struct SourceLocation {
    std::string function;
    std::string file;
    int line = 0;
};

// Called innermost inlined function first; the last call is the function that
// actually holds the address, whose line is the one inside that function.
int takeSourceLocation(void* data, std::uintptr_t, const char* file, int line, const char* function)
{
    auto& location = *static_cast<SourceLocation*>(data);
    if (file)
        location.file = file;
    if (function)
        location.function = function;
    location.line = line;
    return 0;
}

void takeSymbolName(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t)
{
    // The symbol names the function with its full (mangled) signature,
    // where the debug information may hold a bare name.
    if (symbol)
        static_cast<SourceLocation*>(data)->function = symbol;
}

std::string demangled(const std::string& name)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? std::string(text.get()) : name;
}

// libbacktrace reads the file it is given as this program's own executable,
// at this program's load address.
std::uintptr_t ownLoadAddress()
{
    std::uintptr_t address = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            *static_cast<std::uintptr_t*>(data) = info->dlpi_addr;
            return 1;
        },
        &address);
    return address;
}

// Tabs and line breaks would break the output's lines.
std::string oneField(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

void printNames(int argc, char** argv)
{
    const std::uintptr_t base = ownLoadAddress();
    std::map<std::string, backtrace_state*> modules;
    for (int i = 1; i < argc; ++i) {
        SourceLocation location;
        char* path = nullptr;
        const std::uintptr_t offset = std::strtoull(argv[i], &path, 16);
        if (path && *path == ':' && path[1] != '\0') {
            ++path;
            auto found = modules.find(path);
            if (found == modules.end())
                found = modules.emplace(path, backtrace_create_state(path, 0, ignoreError, nullptr)).first;
            if (backtrace_state* state = found->second) {
                backtrace_pcinfo(state, base + offset, takeSourceLocation, ignoreError, &location);
                backtrace_syminfo(state, base + offset, takeSymbolName, ignoreError, &location);
            }
        }
        const std::string function = location.function.empty() ? std::string() : demangled(location.function);
        std::printf("%s\t%s\t%s\n", oneField(function).c_str(), oneField(location.file).c_str(),
            location.file.empty() ? "" : std::to_string(location.line).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        printNames(argc, argv);
    } catch (...) {
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
