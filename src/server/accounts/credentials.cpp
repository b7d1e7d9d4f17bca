/*
 * Makes new random UIds and turns a UId into the SHA-256 digest it is stored under, both written
 * in lower-case hex.
 */
#include "server/accounts/credentials.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>

namespace corvadine::server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::optional<std::string> NewUId() {
    std::array<unsigned char, 16> bytes;
    // RAND_bytes returns 1 on success; otherwise the array holds nothing fit for use. Sixteen
    // bytes become 32 characters.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) return std::nullopt;
    return Hex(bytes);
}

std::string DigestOf(std::string_view uid) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(uid.data()), uid.size(), digest.data());
    return Hex(digest);
}

}  // namespace corvadine::server
