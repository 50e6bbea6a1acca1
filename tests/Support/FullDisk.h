#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, writing a file past maxBytes fails as on a full disk: the
// process's file size limit is lowered (writes beyond it fail with EFBIG, and
// the signal that would end the process is ignored). Needs no privileges, so
// it stands in for a full disk on any machine; only regular files are
// limited, not the test's own output to a pipe or terminal.
class FullDisk {
public:
    explicit FullDisk(rlim_t maxBytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = maxBytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};
