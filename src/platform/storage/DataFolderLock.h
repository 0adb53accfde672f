#pragma once
// One game per data folder: a lock on <data folder>/gearloft.lock, held for as long as this object
// lives (the life of the process). Two games on one folder would write the same save over each
// other. The lock is the kernel's (flock), so it ends with the process however it ends; the file
// itself stays behind and means nothing while nobody holds it.
#include <filesystem>
#include <stdexcept>

namespace platform {

// Another process holds the lock on the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* kFileName = "gearloft.lock";

    // Takes the lock without waiting. Throws DataFolderInUse when another process holds it, and
    // std::system_error when the lock file cannot be created. On a file system without locks it
    // logs a warning and goes on unlocked.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace platform
