#pragma once
// A full disk, as the tests make one: a limit on the size of any file this process writes.
// POSIX systems have it (RLIMIT_FSIZE); Windows has nothing like it.

#include <cstdint>

namespace gpsu::test {

bool fileSizeCanBeLimited();
// For this process and for good: call it in a death test's child. Writes beyond the limit
// fail with EFBIG instead of killing the process.
void limitFileSize(std::uint64_t bytes);

} // namespace gpsu::test
