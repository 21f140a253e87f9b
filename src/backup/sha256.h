#pragma once
// SHA-256 of bytes fed in pieces, as lower-case hex: what a backup's manifest keeps of
// each area, so that a damaged file is found before anything is erased.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gpsu {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(std::span<const std::uint8_t> bytes);
    // The digest of everything added, as 64 lower-case hex digits; starts over after.
    std::string hexDigest();

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace gpsu
