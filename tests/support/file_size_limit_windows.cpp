/*
 * Reports that no limit is available and ignores requests for one.
 */
#include "support/file_size_limit.h"

namespace gpsu::test {

bool fileSizeCanBeLimited() { return false; }

void limitFileSize(std::uint64_t) {}

} // namespace gpsu::test
