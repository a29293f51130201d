/*
 * Generates an in-memory CA and a server certificate with OpenSSL. MakeCertificate fills in the
 * serial, validity, names, key and extensions, then signs. MakeTestCertificates makes two P-256
 * keys, a self-signed CA, and a server certificate issued by that CA for the host names and
 * 127.0.0.1. It then turns both certificates and the server key into PEM text. Any OpenSSL failure
 * along the way gives nullopt, and the unique_ptr aliases with Free release the OpenSSL objects on
 * every return path.
 */
#include "sim/firmware_server/test_certificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace sim {

namespace {

// One deleter overloaded for each OpenSSL type, so each smart pointer alias calls the matching
// free function.
struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Free>;
using CertPtr = std::unique_ptr<X509, Free>;
using BioPtr = std::unique_ptr<BIO, Free>;

struct Extension {
  int nid;
  std::string value;
};

bool AddExtensions(X509* cert, X509* issuer, const std::vector<Extension>& extensions) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // With issuer and subject set in the context, the "hash" and "keyid:always" extensions can
  // derive key identifiers; for the CA the certificate is passed as its own issuer.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  for (const Extension& e : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, e.nid, e.value.c_str());
    if (!ext) return false;
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores its own copy, so the extension is freed here whether or not adding
    // succeeded.
    X509_EXTENSION_free(ext);
    if (!added) return false;
  }
  return true;
}

// A certificate for key named commonName; issuer null makes it self-signed.
CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                        const std::vector<Extension>& extensions) {
  CertPtr cert(X509_new());
  if (!cert) return nullptr;
  unsigned char serial[8];
  if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
  // Clearing the top bit keeps the DER integer from reading as negative, since serials must be
  // positive.
  serial[0] &= 0x7F;  // positive
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  const bool serialSet = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  if (!serialSet) return nullptr;

  X509_NAME* name = X509_get_subject_name(cert.get());
  // Version value 2 means X.509 v3, which extensions require; validity starts an hour back and
  // ends two days ahead.
  if (!X509_set_version(cert.get(), 2) || !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
      !X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 86400) ||
      !X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                                  -1, 0) ||
      !X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name) ||
      !X509_set_pubkey(cert.get(), key) || !AddExtensions(cert.get(), issuer ? issuer : cert.get(), extensions) ||
      !X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256())) {
    return nullptr;
  }
  return cert;
}

template <class Write>
std::string Pem(Write write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // An empty string stands for failure, which MakeTestCertificates checks for all three outputs.
  if (!bio || !write(bio.get())) return {};
  char* data = nullptr;
  // BIO_get_mem_data points into the BIO's own buffer, so the string copies it before bio is
  // freed.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

std::optional<TestCertificates> MakeTestCertificates(const std::vector<std::string>& hostNames) {
  KeyPtr caKey(EVP_EC_gen("P-256"));
  KeyPtr serverKey(EVP_EC_gen("P-256"));
  if (!caKey || !serverKey) return std::nullopt;

  // A null issuer and issuer key make the CA self-signed; its key usage limits it to signing
  // certificates and CRLs.
  CertPtr ca = MakeCertificate(caKey.get(), "Firmware server test CA", nullptr, nullptr,
                               {{NID_basic_constraints, "critical,CA:TRUE"},
                                {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                {NID_subject_key_identifier, "hash"}});
  if (!ca) return std::nullopt;

  std::string altNames = "IP:127.0.0.1";
  for (const std::string& host : hostNames) altNames += ",DNS:" + host;
  // The common name is the first host, or "localhost" when the list is empty.
  const char* commonName = hostNames.empty() ? "localhost" : hostNames.front().c_str();
  CertPtr server = MakeCertificate(serverKey.get(), commonName, ca.get(), caKey.get(),
                                   {{NID_basic_constraints, "critical,CA:FALSE"},
                                    {NID_key_usage, "critical,digitalSignature"},
                                    {NID_ext_key_usage, "serverAuth"},
                                    {NID_subject_alt_name, altNames},
                                    {NID_subject_key_identifier, "hash"},
                                    {NID_authority_key_identifier, "keyid:always"}});
  if (!server) return std::nullopt;

  TestCertificates out;
  out.caCertificatePem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, ca.get()) == 1; });
  out.serverCertificatePem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, server.get()) == 1; });
  // No cipher is passed, so the server key is written unencrypted for the server to load without a
  // password.
  out.serverKeyPem = Pem([&](BIO* b) {
    return PEM_write_bio_PrivateKey(b, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
  // One failed PEM conversion fails the whole set.
  if (out.caCertificatePem.empty() || out.serverCertificatePem.empty() || out.serverKeyPem.empty()) {
    return std::nullopt;
  }
  return out;
}

}  // namespace sim
