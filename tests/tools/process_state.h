// Whether a process of the tests' own still runs, and a bounded real-time
// wait for it to end: the loaders the tests start run in real time whatever
// clock the test keeps.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace test_tools {

// Running: neither gone nor a zombie waiting to be collected. A process
// that ends between the open and the read fails the read (ESRCH): gone too.
inline bool ProcessRunning(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  char text[1024];
  const std::size_t size = std::fread(text, 1, sizeof text, file);
  std::fclose(file);
  const std::string stat(text, size);
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

inline bool WaitForProcessEnd(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (ProcessRunning(pid) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !ProcessRunning(pid);
}

// The number a program wrote to a file, once it is there (0 when it never is).
inline pid_t WaitForPidFile(const std::string& path, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pid_t pid = 0;
  while (pid <= 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(path) >> pid;
  }
  return pid;
}

}  // namespace test_tools
