#include "platform/md5.h"

#include <openssl/evp.h>

#include <cstdlib>

namespace {

EVP_MD_CTX* State(void* state) { return static_cast<EVP_MD_CTX*>(state); }

// A digest that cannot even start means the crypto library is unusable.
void Require(int ok) {
  if (ok != 1) std::abort();
}

}  // namespace

MD5Context::MD5Context() : m_state(EVP_MD_CTX_new()) {
  if (m_state == nullptr) std::abort();
}

MD5Context::~MD5Context() { EVP_MD_CTX_free(State(m_state)); }

void MD5Init(MD5Context* context) { Require(EVP_DigestInit_ex(State(context->m_state), EVP_md5(), nullptr)); }

void MD5Update(MD5Context* context, const BYTE* data, std::size_t length) {
  if (length == 0) return;
  Require(EVP_DigestUpdate(State(context->m_state), data, length));
}

void MD5Final(BYTE digest[kMd5DigestSize], MD5Context* context) {
  unsigned int written = 0;
  Require(EVP_DigestFinal_ex(State(context->m_state), digest, &written));
}

Md5Digest ComputeMd5(const BYTE* data, std::size_t length) {
  MD5Context context;
  MD5Init(&context);
  MD5Update(&context, data, length);
  Md5Digest digest{};
  MD5Final(digest.data(), &context);
  return digest;
}
