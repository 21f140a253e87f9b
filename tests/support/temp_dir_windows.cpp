/*
 * Makes a folder with a random name under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "support/temp_dir.h"

#include <windows.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gpsu::test {

// No mkdtemp here: a random name, taken only if no other folder holds it yet.
TempDir::TempDir() {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random(std::random_device{}() ^ std::uint32_t(GetCurrentProcessId()));
    // sizeof counts the closing null: 37 bytes, so the last letter's index is 35.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof LETTERS - 2);
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "gpsu-test-XXXXXX";
        for (std::size_t i = 10; i < name.size(); ++i) name[i] = LETTERS[letter(random)];
        std::error_code error;
        // A name already taken by a folder returns false without an error, and another is tried; a
        // real error ends the loop.
        if (std::filesystem::create_directory(base / name, error)) {
            path_ = base / name;
            return;
        }
        if (error) break;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace gpsu::test
