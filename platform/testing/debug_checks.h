// Test helper: debug-check reports made during its lifetime are collected
// instead of stopping the program, so a test can walk a failure path on
// purpose and see that it was reported.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics.h"

namespace platform::testing {

class CaptureDebugChecks {
 public:
  CaptureDebugChecks()
      : m_previous(SetDebugCheckHandler([this](std::string_view what) {
          std::lock_guard lock(m_mutex);
          m_reports.emplace_back(what);
        })) {}
  ~CaptureDebugChecks() { SetDebugCheckHandler(std::move(m_previous)); }
  CaptureDebugChecks(const CaptureDebugChecks&) = delete;
  CaptureDebugChecks& operator=(const CaptureDebugChecks&) = delete;

  std::vector<std::string> Reports() const {
    std::lock_guard lock(m_mutex);
    return m_reports;
  }
  // True when some report contains the text.
  bool Reported(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    for (const std::string& report : m_reports) {
      if (report.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_reports;
  DebugCheckHandler m_previous;
};

}  // namespace platform::testing
