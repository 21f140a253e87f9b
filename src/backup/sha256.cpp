/*
 * Wraps nettle's SHA-256 context behind an opaque state, fed by add and read out as hex text.
 */
#include "backup/sha256.h"

#include <nettle/sha2.h>

namespace gpsu {

struct Sha256::State {
    sha256_ctx context;
};

Sha256::Sha256() : state_(std::make_unique<State>()) { sha256_init(&state_->context); }

// Defined here, where State is complete: unique_ptr cannot delete an incomplete type, which is
// what the header shows.
Sha256::~Sha256() = default;

void Sha256::add(std::span<const std::uint8_t> bytes) { sha256_update(&state_->context, bytes.size(), bytes.data()); }

std::string Sha256::hexDigest() {
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    // Nettle also resets the context in this call, ready for new input.
    sha256_digest(&state_->context, sizeof digest, digest);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (std::uint8_t byte : digest) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0F];
    }
    return hex;
}

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
    Sha256 hash;
    hash.add(bytes);
    return hash.hexDigest();
}

} // namespace gpsu
