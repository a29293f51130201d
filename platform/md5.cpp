/*
 * Computes MD5 through OpenSSL's EVP digest interface, with libcrypto loaded on first use. Each
 * MD5Context owns one EVP digest context for its lifetime. Init, Update and Final forward to the
 * matching EVP calls. Any failure from the library aborts the program instead of yielding a
 * digest.
 */
#include "platform/md5.h"

#include <openssl/evp.h>

#include <cstdlib>

#include "platform/lazy_library.h"

// Two levels so that OPENSSL_VERSION_MAJOR is expanded before it is stringized, naming the
// libcrypto whose major version matches the headers compiled against.
#define VARLO_TEXT(x) #x
#define VARLO_TEXT_OF(x) VARLO_TEXT(x)

namespace {

// OpenSSL's digests, loaded by the first check: a start that checks no
// firmware does not load the crypto library.
#define VARLO_EVP_FUNCTIONS(X)                                                                     \
  X(EVP_, MD_CTX_new) X(EVP_, MD_CTX_free) X(EVP_, md5) X(EVP_, DigestInit_ex) X(EVP_, DigestUpdate) \
  X(EVP_, DigestFinal_ex)
VARLO_LAZY_LIBRARY_API(EvpApi, LoadedEvp, "libcrypto.so." VARLO_TEXT_OF(OPENSSL_VERSION_MAJOR), VARLO_EVP_FUNCTIONS)

// A digest that cannot even start means the crypto library is unusable.
void Require(int ok) {
  if (ok != 1) std::abort();
}

const EvpApi& Evp() {
  const EvpApi* api = LoadedEvp();
  // A missing library or function aborts here, before the null table could be dereferenced.
  Require(api != nullptr ? 1 : 0);
  return *api;
}

EVP_MD_CTX* State(void* state) { return static_cast<EVP_MD_CTX*>(state); }

}  // namespace

MD5Context::MD5Context() : m_state(Evp().MD_CTX_new()) {
  // A context that cannot be allocated aborts as well, so m_state is never null afterwards.
  if (m_state == nullptr) std::abort();
}

MD5Context::~MD5Context() { Evp().MD_CTX_free(State(m_state)); }

void MD5Init(MD5Context* context) { Require(Evp().DigestInit_ex(State(context->m_state), Evp().md5(), nullptr)); }

void MD5Update(MD5Context* context, const BYTE* data, std::size_t length) {
  // Empty pieces are skipped without calling the library, so data may be null when length is 0.
  if (length == 0) return;
  Require(Evp().DigestUpdate(State(context->m_state), data, length));
}

void MD5Final(BYTE digest[kMd5DigestSize], MD5Context* context) {
  unsigned int written = 0;
  Require(Evp().DigestFinal_ex(State(context->m_state), digest, &written));
}

Md5Digest ComputeMd5(const BYTE* data, std::size_t length) {
  MD5Context context;
  MD5Init(&context);
  MD5Update(&context, data, length);
  // Zero-filled first; MD5Final then writes all kMd5DigestSize bytes.
  Md5Digest digest{};
  MD5Final(digest.data(), &context);
  return digest;
}
