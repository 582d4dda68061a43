#pragma once
// A disk that fills up after a few bytes, for the tests of failed saves: while a FullDisk lives,
// no file of the process may grow beyond `room` bytes (the write that would is refused, as on a
// full disk, for every user, root included). The limit and the signal it raises are restored when
// it goes; the tests of one process run one after the other, so nothing else writes meanwhile.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace haldrix::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t room)
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &before_), 0);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = room;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace haldrix::test
