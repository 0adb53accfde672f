/*
 * Formats log messages and sends each finished line to up to three places: stderr, a size-limited
 * file and an in-memory capture. The three level-named calls funnel into Write, which adds the
 * prefix and then, under one mutex, hands the same line to whichever outputs are on. The file
 * object tracks its own byte count so it can decide before each append whether to move the old
 * file aside. No file is written until SetLogFile has opened one.
 */
#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// The log file: appended to, owner-only, and moved aside to "<name>.1" before it grows too large.
class LogFile {
public:
    ~LogFile() { Close(); }

    // Safe to repeat: the previous descriptor is closed first. An empty path returns with no
    // descriptor, which turns Append into a no-op.
    void Open(const std::filesystem::path& path, std::size_t maxBytes) {
        Close();
        path_ = path;
        maxBytes_ = maxBytes;
        if (path_.empty()) return;
        OpenFile();
        if (size_ >= maxBytes_) Rotate();  // a file left large by an earlier run
    }

    void Append(const std::string& line) {
        if (fd_ < 0) return;
        // The extra 1 is the newline. With a limit of 100 and 95 bytes on file, a 4-byte line fits
        // exactly, while a 5-byte line would make 101 and rotates first. An empty file is never
        // rotated here, so a single line above the limit is still written whole.
        if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) Rotate();
        // Rotate may have failed to reopen the file.
        if (fd_ < 0) return;
        WriteAll(line + '\n');
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        size_ = 0;
    }

private:
    void OpenFile() {
        // The 0600 mode applies only when the file is created; an existing file keeps its
        // permissions. O_CLOEXEC keeps the descriptor out of programs started with exec.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        struct stat info {};
        // Content from earlier runs counts towards the limit, hence the size comes from the file
        // and not from zero.
        size_ = fd_ >= 0 && ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    }

    void Rotate() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        std::error_code ignored;  // when it cannot be moved, the same file goes on growing
        // On POSIX, rename replaces an existing ".1", which is why just one old copy remains.
        std::filesystem::rename(path_, std::filesystem::path(path_.string() + ".1"), ignored);
        OpenFile();
    }

    void WriteAll(const std::string& text) {
        const char* data = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, left);
            // A signal interrupted the call before anything was written, so try again. Short
            // writes are handled by advancing below.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;  // a full disk: the line is lost, the game goes on
            data += written;
            left -= static_cast<std::size_t>(written);
            size_ += static_cast<std::size_t>(written);
        }
    }

    std::filesystem::path path_;
    std::size_t maxBytes_ = kLogFileMaxBytes;
    int fd_ = -1;
    std::size_t size_ = 0;
};

struct LogState {
    std::mutex mutex;
    LogFile file;
    bool toStderr = true;
    bool capturing = false;
    std::vector<std::string> captured;
};

// Built on first use, so logging works even from constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

// A UTF-8 continuation byte (10xxxxxx) never starts a character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[cut] is the first byte left out; while it is a continuation byte the cut lies inside a
    // character and moves back. "aé" is 3 bytes: with maxBytes 2 the cut drops to 1 and gives "a…
    // (3 bytes)". The suffix comes on top of maxBytes.
    std::size_t cut = maxBytes;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    return std::string(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::string line = std::string(Prefix(level)) + std::string(message);
    std::lock_guard lock(s.mutex);
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    s.file.Append(line);
    // Must stay last, since the move empties the line that the other two outputs read.
    if (s.capturing) s.captured.push_back(std::move(line));
}

void Debug::SetLogFile(const std::filesystem::path& path, std::size_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.Open(path, maxBytes);
}

void Debug::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

void Debug::BeginCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = true;
    State().captured.clear();
}

std::vector<std::string> Debug::EndCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = false;
    // The result is constructed before the lock is released, so a concurrent Write cannot touch
    // the lines while they move out.
    return std::move(State().captured);
}

const std::vector<std::string>& Debug::Captured() { return State().captured; }

// Matches within one line at a time, level prefix included.
bool Debug::CapturedContains(std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const auto& line : State().captured)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
