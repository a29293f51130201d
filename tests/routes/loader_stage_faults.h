// The faults of the stages the 0x3120-loader routes share (the loader stage,
// then the main images through the device and its restart), each with the
// tag its failure text carries; a route adds its own cases and the suffix
// of its tags.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/camera_device.h"

namespace wizard_test {

struct LoaderRouteFault {
  std::string name;
  sim::CameraDeviceParams params;
  std::function<void(sim::CameraDevice&)> fault;
  std::wstring tag;  // empty: the job succeeds
  int failed;
};

inline std::vector<LoaderRouteFault> LoaderRouteFaults(const std::wstring& suffix) {
  const auto none = [](sim::CameraDevice&) {};
  // The loader mode request of the device, and the loader's image requests.
  constexpr int kLoaderMode = 0x50;
  enum : int { kBegin = 5, kBlockStatus = 6, kEnd = 7, kFinish = 8 };
  return {
      {"loader mode refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kLoaderMode, 1); }, L"[6]" + suffix, 1},
      {"no loader", {.loaderAppears = false}, none, L"[7]" + suffix, 1},
      {"loader begin refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(kBegin, 1); }, L"[8]" + suffix, 0},
      {"a checked block not written", {}, [](auto& d) { d.LoaderCollection().FailAfter(sim::HidOp::Write, 2); },
       L"[9][2]" + suffix, 0},
      {"a checked block's status refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(kBlockStatus, 1); },
       L"[10][2]" + suffix, 0},
      {"six image checks refused", {.refusedVerifies = 6}, none, L"[10][3]" + suffix, 0},
      {"loader end refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(kEnd, 1); }, L"[11]" + suffix, 0},
      {"loader finish refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(kFinish, 1); },
       L"[12]" + suffix, 1},
      {"second loader mode refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kLoaderMode, 2); },
       L"[13]" + suffix, 1},
      {"main begin refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kBegin, 1); }, L"[0]" + suffix, 0},
      {"a main block's status refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kBlockStatus, 1); },
       L"[2]" + suffix, 0},
      {"main end refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kEnd, 1); }, L"[3]" + suffix, 0},
      {"main finish refused", {}, [](auto& d) { d.Collection().RefuseNthUse(kFinish, 1); }, L"[4]" + suffix, 1},
      {"never back", {.restartReturnMs = 3600000}, none, L"[5]" + suffix, 1},
  };
}

}  // namespace wizard_test
