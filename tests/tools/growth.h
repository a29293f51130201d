// Whether a pass over a text grows with the text in proportion, told apart
// from the machine's speed and load:
// - the processor time over four times the input against the time over the
//   input: a linear pass gives about 4, a quadratic one 16, on a slow
//   sanitised build as on a quick one;
// - the most heap held while the passes run: a pass that looks at each line
//   where it stands holds next to nothing, one that first copies out every
//   line holds more than the text itself.
#pragma once

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARLO_TEST_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VARLO_TEST_SANITIZED_HEAP 1
#endif
#endif

#ifdef VARLO_TEST_SANITIZED_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test_tools {

// Above this a pass grows faster than its input: a linear pass measures
// about 4 on a quiet machine and up to 7 on a busy one (the caches it shares
// with other programs favour the smaller input); a quadratic one 16.
constexpr double kLinearGrowthBound = 10.0;

// text repeated up to at least chars characters.
inline std::wstring Repeated(const std::wstring& text, std::size_t chars) {
  std::wstring all;
  all.reserve(chars + text.size());
  while (all.size() < chars) all += text;
  return all;
}

// The processor time the calling thread has used, in nanoseconds: a pass
// measured by it does not count the time other programs on a busy machine
// took the processor away.
inline std::int64_t ThreadProcessorNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The bytes the program has allocated and not freed: the sanitiser's count
// in a sanitised build (its allocator replaces the C library's), else the C
// library's, over all its arenas.
inline std::size_t HeapBytesInUse() {
#ifdef VARLO_TEST_SANITIZED_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

struct PassGrowth {
  double timeRatio = 0;             // over four times the input against over the input
  std::size_t mostHeldBytes = 0;    // the most heap held beyond what was in use before
};

// make(scale) builds an input scale times the smallest (1 or 4); pass(input)
// runs the pass over it. The two sizes take turns and the quickest of `runs`
// passes of each counts; a thread of its own looks at the heap every half
// millisecond while they run.
template <class Make, class Pass>
PassGrowth MeasurePassGrowth(Make make, Pass pass, int runs = 5) {
  const auto small = make(1);
  const auto large = make(4);
  const std::size_t before = HeapBytesInUse();
  std::atomic<bool> done{false};
  std::atomic<std::size_t> most{before};
  std::thread watch([&] {
    while (!done.load()) {
      most = std::max(most.load(), HeapBytesInUse());
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  });
  auto quickest = [&](const auto& input, std::int64_t& best) {
    const std::int64_t start = ThreadProcessorNanoseconds();
    pass(input);
    best = std::min(best, ThreadProcessorNanoseconds() - start);
  };
  std::int64_t smallBest = INT64_MAX;
  std::int64_t largeBest = INT64_MAX;
  for (int run = 0; run < runs; ++run) {
    quickest(small, smallBest);
    quickest(large, largeBest);
  }
  done = true;
  watch.join();
  PassGrowth growth;
  growth.timeRatio = static_cast<double>(largeBest) / static_cast<double>(std::max<std::int64_t>(smallBest, 1));
  growth.mostHeldBytes = most.load() - before;
  return growth;
}

}  // namespace test_tools
