#include "cipher_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <unistd.h>
#include <utility>

namespace testing_support {

namespace {

std::filesystem::path scratchRoot()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

bool isPrimeByTrialDivision(std::uint64_t n)
{
    if (n < 2)
        return false;
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

std::uint64_t randomPrime(std::mt19937_64& random, std::uint64_t excluded)
{
    std::uniform_int_distribution<std::uint64_t> draw(4097, 65535);
    for (;;)
        if (const std::uint64_t n = draw(random); n != excluded && isPrimeByTrialDivision(n))
            return n;
}

// a^-1 mod m for coprime a and m, by the extended Euclidean algorithm.
std::uint64_t inverseMod(std::uint64_t a, std::uint64_t m)
{
    std::int64_t oldR = static_cast<std::int64_t>(a), r = static_cast<std::int64_t>(m);
    std::int64_t oldS = 1, s = 0;
    while (r != 0) {
        const std::int64_t q = oldR / r;
        oldR = std::exchange(r, oldR - q * r);
        oldS = std::exchange(s, oldS - q * s);
    }
    const auto modulus = static_cast<std::int64_t>(m);
    return static_cast<std::uint64_t>((oldS % modulus + modulus) % modulus);
}

} // namespace

ScratchDir::ScratchDir()
{
    std::random_device device;
    do
        m_path = scratchRoot() / ("rsadesk-cipher-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    while (!std::filesystem::create_directory(m_path));
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::permissions(
        m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchDir::names() const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

Bytes readBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes randomBytes(std::mt19937_64& random, std::size_t count)
{
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

std::uint64_t plainPowMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus)
{
    __extension__ using Wide = unsigned __int128;
    std::uint64_t result = 1 % modulus;
    std::uint64_t square = value % modulus;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = static_cast<std::uint64_t>(Wide{result} * square % modulus);
        square = static_cast<std::uint64_t>(Wide{square} * square % modulus);
    }
    return result;
}

RsaKey randomRsaKey(std::mt19937_64& random)
{
    const std::uint64_t p = randomPrime(random, 0);
    const std::uint64_t q = randomPrime(random, p);
    const std::uint64_t phi = (p - 1) * (q - 1);
    std::uniform_int_distribution<std::uint64_t> draw(3, phi - 1);
    std::uint64_t s = random() % 2 == 0 ? 65537 : draw(random);
    while (std::gcd(s, phi) != 1)
        s = draw(random);
    return {{p * q, s}, {p * q, inverseMod(s, phi)}};
}

} // namespace testing_support
