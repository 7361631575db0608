#pragma once

// SHA-256 from the system's cryptographic library (OpenSSL's libcrypto): the course word's variants and the
// signatures are built on it, so it must be the standard function, the same on every machine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hashing {

using Sha256Digest = std::array<std::uint8_t, 32>;

// A digest over bytes that arrive in pieces.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(std::span<const std::uint8_t> bytes);
    void update(std::string_view text);
    // The digest of everything given so far; the object is then empty again.
    Sha256Digest finish();
    // The digest of everything given so far followed by `tail`; the object keeps what it was given, so texts that
    // share a long beginning are hashed at the cost of their ends.
    Sha256Digest digestWith(std::string_view tail) const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

Sha256Digest sha256(std::span<const std::uint8_t> bytes);
Sha256Digest sha256(std::string_view text);

// Lower-case hexadecimal, two digits per byte.
std::string hexText(std::span<const std::uint8_t> bytes);

} // namespace hashing
