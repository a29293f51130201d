// A throwaway certificate authority and a server certificate signed by it,
// made afresh for each test server. Internal to the firmware server fixture.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sim {

struct TestCertificates {
  std::string caCertificatePem;
  std::string serverCertificatePem;
  std::string serverKeyPem;
};

// EC P-256 keys; the server certificate names hostNames and 127.0.0.1 and is
// valid from an hour ago for two days. nullopt when OpenSSL fails.
std::optional<TestCertificates> MakeTestCertificates(const std::vector<std::string>& hostNames);

}  // namespace sim
