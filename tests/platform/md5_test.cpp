// MD5 against the test suite of RFC 1321, whole and in pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/md5.h"

namespace {

// Lower-case hex, two digits per byte. pair holds the two digits plus the terminating NUL that
// snprintf writes.
std::string Hex(const Md5Digest& digest) {
  std::string text;
  char pair[3];
  for (BYTE b : digest) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    text += pair;
  }
  return text;
}

// A view of the string's bytes. The size is passed separately, so the empty string hashes as zero
// bytes.
const BYTE* Bytes(const std::string& text) { return reinterpret_cast<const BYTE*>(text.data()); }

TEST(Md5, TheTestSuiteOfRfc1321WholeAndInPieces) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(ComputeMd5(Bytes(c.input), c.input.size())), c.digest) << c.input;
    // Fed in uneven pieces, the same context used twice.
    MD5Context context;
    // The second round reuses the context after MD5Final, so MD5Init must reset it completely.
    for (int round = 0; round < 2; ++round) {
      MD5Init(&context);
      // Seven-byte pieces cross block edges unevenly: the 80-byte input goes in as 11 full pieces
      // and one of 3 bytes, and the empty input makes no MD5Update call at all.
      for (std::size_t at = 0; at < c.input.size(); at += 7) {
        MD5Update(&context, Bytes(c.input) + at, std::min<std::size_t>(7, c.input.size() - at));
      }
      Md5Digest digest{};
      MD5Final(digest.data(), &context);
      EXPECT_EQ(Hex(digest), c.digest) << c.input << " in pieces";
    }
  }
}

}  // namespace
