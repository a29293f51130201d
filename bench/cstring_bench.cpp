// Speed of CString::Format, which builds every text the wizard shows.
#include <benchmark/benchmark.h>

#include "platform/cstring.h"

namespace {

void BM_FormatThreePlaceholders(benchmark::State& state) {
  const CString file(L"firmware_v2.bin");
  const CString total(L"12");
  CString s;
  int n = 0;
  for (auto _ : state) {
    // Two CString arguments go to %s, and the number changes on every pass, so each call builds a
    // fresh string.
    s.Format(L"%s %d of %s", file, ++n, total);
    benchmark::DoNotOptimize(s.GetString());
  }
}
BENCHMARK(BM_FormatThreePlaceholders);

void BM_FormatNumbers(benchmark::State& state) {
  CString s;
  for (auto _ : state) {
    // Exercises zero-padded hex, two-decimal float, a literal percent and a left-justified width
    // of 8.
    s.Format(L"%04X:%02X %5.2f%% %-8s|", 0xBEEF, 7, 42.125, L"ok");
    benchmark::DoNotOptimize(s.GetString());
  }
}
BENCHMARK(BM_FormatNumbers);

void BM_FormatNarrowText(benchmark::State& state) {
  CString s;
  for (auto _ : state) {
    // %S takes a narrow char string inside a wide format, so the text must be widened.
    s.Format(L"Device %S on port %u", "VARLO headset", 3u);
    benchmark::DoNotOptimize(s.GetString());
  }
}
BENCHMARK(BM_FormatNarrowText);

}  // namespace
