/*
 * Caps file sizes through the process's resource limit.
 */
#include "support/file_size_limit.h"

#include <sys/resource.h>

#include <csignal>

namespace gpsu::test {

bool fileSizeCanBeLimited() { return true; }

void limitFileSize(std::uint64_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // An unprivileged process cannot raise a lowered hard limit again.
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace gpsu::test
