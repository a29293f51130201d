// The container check as a program of its own, so it can be timed as a whole
// process against `openssl dgst -md5` on the same file:
//   container-check FILE PRODUCT        checks FILE as a firmware job does for
//                                       PRODUCT (hex): exit 0 when it passes
//   container-check --write FILE MB     writes a container of four images, MB
//                                       megabytes in all, for product 0x4310
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "firmware/container.h"
#include "platform/cstring.h"
#include "sim/firmware_container.h"

namespace {

constexpr int kImages = 4;
constexpr std::uint32_t kWrittenProduct = 0x4310;

int Write(const char* path, long megabytes) {
  if (megabytes <= 0) return 2;
  sim::ContainerSpec spec{.productId = kWrittenProduct, .images = {}};
  const std::size_t total = static_cast<std::size_t>(megabytes) << 20;
  const std::size_t tables = kContainerHeaderSize + kImages * (kShortImageEntrySize + kLongImageEntrySize);
  const std::size_t image = (total - tables) / kImages;
  for (int k = 0; k < kImages; ++k) {
    const std::size_t size = k + 1 < kImages ? image : total - tables - image * (kImages - 1);
    spec.images.push_back({.data = sim::PatternBytes(size, static_cast<BYTE>(k))});
  }
  const std::vector<BYTE> bytes = sim::BuildContainer(spec);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}

int Check(const char* path, int productId) {
  const CString file(platform::DecodeUtf8(path).c_str());
  FirmwareContainer container;
  const bool passed = container.Load(file, CountFileBytes(file)) &&
                      IsProductAccepted(container, ContainerProductRule::MustMatch, productId) &&
                      AreImagesIntact(container, ImageTable::Long);
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 4 && first == "--write") return Write(argv[2], std::strtol(argv[3], nullptr, 10));
  if (argc == 3) return Check(argv[1], static_cast<int>(std::strtol(argv[2], nullptr, 16)));
  std::fprintf(stderr, "usage: container-check FILE PRODUCT | container-check --write FILE MB\n");
  return 2;
}
