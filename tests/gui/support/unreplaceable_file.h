#pragma once
// A file that no save can replace, for the tests of saves over it, made one of two ways:
// - OtherUsersFile: the file belongs to another user in a folder shared by all (a sticky folder):
//   the user of the save owns every other file of the folder (and of the tree it is told is the
//   user's) and may replace those, never this one. Every user may write the file (it is no
//   read-only file, which a save refuses before it tries), but only its owner may replace it. It needs root, which owns the file and runs the
//   save as that user (`asUser`); the folder's rights are restored when it goes.
// - Immutable: the file is made immutable, which every user respects, root included. It needs a
//   file system that keeps the flag and the right to set it; the flag is taken off when it goes.
// made() tells whether this process could make it so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix::test {

class UnreplaceableFile {
public:
    enum class Way { OtherUsersFile, Immutable };
    static constexpr Way ways[] = {Way::OtherUsersFile, Way::Immutable};
    static const char* nameOf(Way way) { return way == Way::Immutable ? "an immutable file" : "another user's file"; }

    // `usersTree`: the folder whose files the user of the save owns (by default the file's own).
    UnreplaceableFile(std::string path, Way way, const std::string& usersTree = {}) : path_(std::move(path)), way_(way)
    {
        namespace fs = std::filesystem;
        if (way_ == Way::Immutable) {
            made_ = setImmutable(true);
            return;
        }
        if (::geteuid() != 0)
            return;
        folder_ = fs::path(path_).parent_path().string();
        struct stat st {};
        if (::stat(folder_.c_str(), &st) != 0)
            return;
        folderMode_ = st.st_mode & 07777;
        // The folder is shared by all; the file stays root's, every other file is the user's.
        const fs::path tree = usersTree.empty() ? fs::path(folder_) : fs::path(usersTree);
        EXPECT_EQ(::lchown(tree.c_str(), otherUser, otherUser), 0) << tree;
        for (const auto& entry : fs::recursive_directory_iterator(tree))
            EXPECT_EQ(::lchown(entry.path().c_str(), otherUser, otherUser), 0) << entry.path();
        made_ = ::chown(folder_.c_str(), 0, 0) == 0 && ::chmod(folder_.c_str(), 01777) == 0 &&
                ::chown(path_.c_str(), 0, 0) == 0 && ::chmod(path_.c_str(), 0666) == 0;
    }
    ~UnreplaceableFile()
    {
        if (way_ == Way::Immutable && made_)
            setImmutable(false);
        if (!folder_.empty())
            ::chmod(folder_.c_str(), folderMode_);
    }
    UnreplaceableFile(const UnreplaceableFile&) = delete;
    UnreplaceableFile& operator=(const UnreplaceableFile&) = delete;

    bool made() const { return made_; }

    // Runs `save` as the user the file refuses.
    void asUser(const std::function<void()>& save) const
    {
        if (way_ == Way::Immutable) {
            save();
            return;
        }
        ASSERT_EQ(::setegid(otherUser), 0);
        ASSERT_EQ(::seteuid(otherUser), 0);
        struct Restore {
            ~Restore()
            {
                EXPECT_EQ(::seteuid(0), 0);
                EXPECT_EQ(::setegid(0), 0);
            }
        } restore;
        save();
    }

private:
    static constexpr uid_t otherUser = 65534;  // nobody

    bool setImmutable(bool on) const
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string path_;
    Way way_;
    bool made_ = false;
    std::string folder_;
    mode_t folderMode_ = 0;
};

// Every file below `folder` (its path from there) with its bytes.
inline std::map<std::string, std::string> filesWithBytes(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// The files that differ between two of those: "changed x", "added y", "gone z".
inline std::vector<std::string> filesChanged(const std::map<std::string, std::string>& before,
                                             const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end())
            changed.push_back("added " + name);
        else if (was->second != bytes)
            changed.push_back("changed " + name);
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name))
            changed.push_back("gone " + name);
    return changed;
}

}  // namespace haldrix::test
