#include "hashing/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace hashing {

struct Sha256::Context {
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> evp{EVP_MD_CTX_new()};
};

namespace {

void check(int status)
{
    // Fails only when the library is out of memory or broken.
    if (status != 1)
        throw std::runtime_error("SHA-256: ошибка библиотеки libcrypto");
}

Sha256Digest finalDigest(EVP_MD_CTX* context)
{
    Sha256Digest digest{};
    unsigned int size = 0;
    check(EVP_DigestFinal_ex(context, digest.data(), &size));
    return digest;
}

} // namespace

Sha256::Sha256() : m_context(std::make_unique<Context>())
{
    if (!m_context->evp)
        throw std::bad_alloc();
    check(EVP_DigestInit_ex(m_context->evp.get(), EVP_sha256(), nullptr));
}

Sha256::~Sha256() = default;

void Sha256::update(std::span<const std::uint8_t> bytes)
{
    check(EVP_DigestUpdate(m_context->evp.get(), bytes.data(), bytes.size()));
}

void Sha256::update(std::string_view text)
{
    update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Sha256Digest Sha256::finish()
{
    const Sha256Digest digest = finalDigest(m_context->evp.get());
    check(EVP_DigestInit_ex(m_context->evp.get(), EVP_sha256(), nullptr));
    return digest;
}

Sha256Digest Sha256::digestWith(std::string_view tail) const
{
    Context copy;
    if (!copy.evp)
        throw std::bad_alloc();
    check(EVP_MD_CTX_copy_ex(copy.evp.get(), m_context->evp.get()));
    check(EVP_DigestUpdate(copy.evp.get(), tail.data(), tail.size()));
    return finalDigest(copy.evp.get());
}

Sha256Digest sha256(std::span<const std::uint8_t> bytes)
{
    Sha256 hash;
    hash.update(bytes);
    return hash.finish();
}

Sha256Digest sha256(std::string_view text)
{
    Sha256 hash;
    hash.update(text);
    return hash.finish();
}

std::string hexText(std::span<const std::uint8_t> bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

} // namespace hashing
