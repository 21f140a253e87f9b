/*
 * Makes a uniquely named temporary folder and removes it with its contents on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gpsu::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gpsu-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace gpsu::test
