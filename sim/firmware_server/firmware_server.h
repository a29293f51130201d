// A stand-in for the firmware server: a real HTTPS server on 127.0.0.1 with a
// throwaway certificate authority, serving the server's /zoltabluetoothmanager/
// folder from files set in memory or from a folder on disk.
//
//   sim::FirmwareServer server({.hostNames = {"firmware.example"}});
//   server.AddFile("Firmware", catalogue);
//   server.Start();
//   server.RouteClientsHere();   // https://firmware.example/... now reaches it
//
// Each path can also answer with an error status, an empty body, a slow body
// (which the server can let go at once) or a body cut off in the middle;
// Stop() makes the server unreachable (connections to its port are refused).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sim {

class FirmwareServer {
 public:
  static constexpr const char* kFolder = "/zoltabluetoothmanager/";

  struct Options {
    // Names the certificate is valid for (127.0.0.1 always is).
    std::vector<std::string> hostNames = {"localhost"};
  };

  // How one path answers.
  struct Answer {
    int status = 200;
    std::shared_ptr<const std::string> body = std::make_shared<const std::string>();
    // Send this many bytes of the body, then drop the connection (the
    // Content-Length header still announces the whole body).
    std::size_t cutOffAfter = SIZE_MAX;
    // With slowDelay: send the body in pieces of this size, pausing before each after the first.
    std::size_t slowStepBytes = 0;
    std::chrono::milliseconds slowDelay{0};
  };

  struct Request {
    std::string path;                            // as asked for, e.g. /zoltabluetoothmanager/Firmware
    std::map<std::string, std::string> headers;  // names in lower case
  };

  FirmwareServer();
  explicit FirmwareServer(Options options);
  // Stops the server, removes its temporary files, and removes the routes it installed.
  ~FirmwareServer();
  FirmwareServer(const FirmwareServer&) = delete;
  FirmwareServer& operator=(const FirmwareServer&) = delete;

  // Makes the certificates and starts listening on an ephemeral port.
  bool Start();
  // Closes the listening socket and ends every answer in progress.
  void Stop();
  bool IsRunning() const;

  int Port() const;
  // PEM file of the throwaway CA that signed the server's certificate.
  const std::string& CaFile() const;
  // "https://<host>/zoltabluetoothmanager/<relativePath>".
  static std::string Url(const std::string& host, const std::string& relativePath);

  // Content, by path relative to the folder ("Firmware", "x64/Software").
  void AddFile(const std::string& relativePath, std::string body);
  void SetAnswer(const std::string& relativePath, Answer answer);
  void Remove(const std::string& relativePath);
  // Paths without an answer of their own are read from this folder; "" stops that.
  void ServeDirectory(const std::string& folder);

  // Slow bodies send what is left of them without pausing, now and from now
  // on. Safe to call from a signal handler: it only sets a flag their pauses
  // look at.
  void ReleaseSlowAnswers();

  std::vector<Request> Requests() const;
  int RequestCount(const std::string& relativePath) const;

  // Installs the platform's test hooks: the CA is trusted and every host
  // name of the options leads to this server.
  void RouteClientsHere();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace sim
