// What the fault sweeps go through: every kind of fault the simulated bus can
// inject, and the request numbers to inject it at.
#pragma once

#include <cstdio>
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

// One case of a sweep: a fault kind from a request number on.
struct SweptCase {
  sim::RequestFault fault;
  const char* faultName;
  int request;
};

// Every fault kind at every swept request number (SweptRequests), or this
// process's share of them: VARLO_SWEEP_SHARD=i/n (CTest runs a program's
// sweeps as n processes side by side) takes every n-th case from the i-th
// on, so each process takes a like share of every sweep.
inline std::vector<SweptCase> SweptCases(int requests) {
  int shard = 0;
  int shards = 1;
  if (const char* part = std::getenv("VARLO_SWEEP_SHARD");
      part == nullptr || std::sscanf(part, "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 ||
      shard >= shards) {
    shard = 0;
    shards = 1;
  }
  std::vector<SweptCase> cases;
  int index = 0;
  for (const auto& [fault, faultName] : kSweptFaults) {
    for (const int n : SweptRequests(requests)) {
      if (index++ % shards == shard) cases.push_back({fault, faultName, n});
    }
  }
  return cases;
}

}  // namespace wizard_test
