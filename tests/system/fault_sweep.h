// What the fault sweeps go through: every kind of fault the simulated bus can
// inject, and the request numbers to inject it at.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "sim/usb_bus.h"

namespace wizard_test {

inline constexpr std::pair<sim::RequestFault, const char*> kSweptFaults[] = {
    {sim::RequestFault::WriteFails, "writes fail"}, {sim::RequestFault::ReadFails, "reads fail"},
    {sim::RequestFault::Silence, "silence"},        {sim::RequestFault::BusyForever, "busy forever"},
    {sim::RequestFault::Unplug, "unplugged"},
};

// Request numbers 1 to requests. VARLO_SWEEP_STRIDE=k (the slow sanitizer
// builds set it) takes every k-th of them, the first and the last always.
inline std::vector<int> SweptRequests(int requests) {
  const char* stride = std::getenv("VARLO_SWEEP_STRIDE");
  const int step = stride != nullptr && std::atoi(stride) > 1 ? std::atoi(stride) : 1;
  std::vector<int> numbers;
  for (int n = 1; n <= requests; n += step) numbers.push_back(n);
  if (!numbers.empty() && numbers.back() != requests) numbers.push_back(requests);
  return numbers;
}

}  // namespace wizard_test
