#pragma once
// What the fuzz targets share: a quiet log, a scratch folder in memory for the inputs that arrive as
// files, and a run of code that may fail only in the ways its contract names.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/Log.h"

namespace fuzzsupport {

// The game logs every refused input; at tens of thousands of inputs a second that is noise.
inline void QuietLog() {
    engine::Debug::SetStderrEnabled(false);
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Folders of fuzzing processes that have ended: libFuzzer ends some runs (a time limit, a killed
// fork worker) without running exit handlers.
inline void RemoveOrphanedFolders(const std::filesystem::path& base) {
    const std::string prefix = "gearloft-fuzz-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

// One folder for this process, on a memory file system when there is one, removed at exit.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
        RemoveOrphanedFolders(base);
        std::filesystem::path made = base / ("gearloft-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

// An empty folder below the scratch folder (emptied again on every call).
inline std::filesystem::path EmptyFolder(const std::string& name) {
    const std::filesystem::path folder = ScratchFolder() / name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs `body`; the exception types listed are the failures its contract allows, anything else
// escapes and libFuzzer reports it as a crash.
template <class... Allowed>
struct Allowing;
template <>
struct Allowing<> {
    template <class Body>
    static void Run(Body& body) {
        body();
    }
};
template <class First, class... Rest>
struct Allowing<First, Rest...> {
    template <class Body>
    static void Run(Body& body) {
        try {
            Allowing<Rest...>::Run(body);
        } catch (const First&) {
        }
    }
};
template <class... Allowed, class Body>
void Expecting(Body&& body) {
    Allowing<Allowed...>::Run(body);
}

}  // namespace fuzzsupport
