#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    // Close-on-exec: a program the game starts (a browser) must not keep the lock after the game.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            throw std::system_error(error, std::generic_category(),
                                    fmt::format("the folder {} cannot be written", dataFolder.string()));
        throw std::system_error(error, std::generic_category(),
                                "cannot create the lock file " + file.string());
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == ENOLCK || error == EOPNOTSUPP) {
            // A file system without locks (some network shares) must not keep the player out.
            engine::Debug::LogWarning(fmt::format(
                "The data folder {} cannot be locked ({}); a second game on it would not be stopped",
                dataFolder.string(), std::strerror(error)));
            return;
        }
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK)
            throw DataFolderInUse(fmt::format(
                "the game is already running on that folder ({}); quit it first, or give another folder "
                "with --data-dir",
                dataFolder.string()));
        throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
    }
    // The holder's process id, for a person who looks; nothing reads it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd_, pid.data(), pid.size());
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace platform
