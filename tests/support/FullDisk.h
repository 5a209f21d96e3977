#pragma once

#include <csignal>
#include <sys/resource.h>

namespace qor::test {

/// While it lives, a write that takes any file beyond `room` bytes fails, as on a disk that has filled up.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit full{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    void (*m_handler)(int);
    rlimit m_limit = {};
};

} // namespace qor::test
