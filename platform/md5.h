// MD5 message digests (RFC 1321), fed in pieces of any length. The digest of
// data given in pieces equals the digest of the whole.
#pragma once

#include <array>
#include <cstddef>

#include "platform/types.h"

constexpr std::size_t kMd5DigestSize = 16;
using Md5Digest = std::array<BYTE, kMd5DigestSize>;

// The working state of one digest; MD5Init starts it (again), MD5Final ends it.
class MD5Context {
 public:
  MD5Context();
  ~MD5Context();
  MD5Context(const MD5Context&) = delete;
  MD5Context& operator=(const MD5Context&) = delete;

 private:
  friend void MD5Init(MD5Context* context);
  friend void MD5Update(MD5Context* context, const BYTE* data, std::size_t length);
  friend void MD5Final(BYTE digest[kMd5DigestSize], MD5Context* context);
  void* m_state;
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const BYTE* data, std::size_t length);
void MD5Final(BYTE digest[kMd5DigestSize], MD5Context* context);

// The digest of one piece of memory.
Md5Digest ComputeMd5(const BYTE* data, std::size_t length);
