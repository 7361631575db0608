#include "hashing/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test vectors of FIPS 180-2, and the same text given in pieces.
TEST(Sha256, StandardVectors)
{
    EXPECT_EQ(hashing::hexText(hashing::sha256(std::string_view{})),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hashing::hexText(hashing::sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string long_ = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(hashing::hexText(hashing::sha256(long_)),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");

    hashing::Sha256 pieces;
    for (std::size_t at = 0; at < long_.size(); at += 5)
        pieces.update(std::string_view(long_).substr(at, 5));
    EXPECT_EQ(pieces.finish(), hashing::sha256(long_));
    EXPECT_EQ(pieces.finish(), hashing::sha256(std::string_view{})) << "finish() starts a new digest";
}

TEST(Sha256, DigestWithATailLeavesTheBeginningForTheNext)
{
    hashing::Sha256 beginning;
    beginning.update("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    for (const std::string_view tail : {"", "x", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123456789"})
        EXPECT_EQ(beginning.digestWith(tail),
                  hashing::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq" + std::string(tail)))
            << tail;
    EXPECT_EQ(hashing::hexText(beginning.finish()), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

} // namespace
