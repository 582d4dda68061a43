#include "platform/app_folder_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace haldrix {

struct AppFolderHold::Lock {
    explicit Lock(int descriptor) : fd(descriptor) {}
    ~Lock() { ::close(fd); }  // closing the folder lets the lock go
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    int fd;
};

namespace {

// The folders this program holds, by the identity of the folder on its device, so that two
// spellings of one folder are one hold.
using FolderId = std::pair<dev_t, ino_t>;

std::mutex& holdsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<FolderId, std::weak_ptr<void>>& holds()
{
    static std::map<FolderId, std::weak_ptr<void>> held;
    return held;
}

}  // namespace

AppFolderHold AppFolderHold::take(const std::string& appPath)
{
    AppFolderHold hold;
    const int fd = ::open(appPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that cannot be opened cannot be worked in either: the program's own reading
        // of it tells what is missing.
        hold.unlockable_ = true;
        return hold;
    }
    struct stat folder {};
    if (::fstat(fd, &folder) != 0) {
        ::close(fd);
        hold.unlockable_ = true;
        return hold;
    }
    const FolderId id{folder.st_dev, folder.st_ino};
    std::lock_guard<std::mutex> guard(holdsMutex());
    auto& held = holds();
    if (auto it = held.find(id); it != held.end()) {
        if (std::shared_ptr<void> shared = it->second.lock()) {
            ::close(fd);
            hold.lock_ = std::static_pointer_cast<Lock>(shared);
            return hold;
        }
        held.erase(it);
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool another = errno == EWOULDBLOCK;
        ::close(fd);
        hold.unlockable_ = !another;
        return hold;
    }
    hold.lock_ = std::make_shared<Lock>(fd);
    held[id] = hold.lock_;
    return hold;
}

}  // namespace haldrix
