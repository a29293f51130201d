// A firmware container as a route checks it: loaded from its file, tested
// against the connected product and a route's check (table, product rule,
// images asked for), then its images read as the routes read them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "firmware/container.h"
#include "firmware/route_frame.h"
#include "fuzz/fuzz_input.h"
#include "model/update_routes.h"

namespace {

constexpr ContainerProductRule kRules[] = {
    ContainerProductRule::Any, ContainerProductRule::MustMatch, ContainerProductRule::MustMatchOrShared,
    ContainerProductRule::VersionGate4210, ContainerProductRule::MustMatchOrNewer3232};

ContainerCheck CheckOf(fuzz::Input& in) {
  const std::uint8_t choice = in.Byte();
  ContainerCheck check;
  check.table = (choice & 0x80) != 0 ? ImageTable::Short : ImageTable::Long;
  check.rule = kRules[(choice & 0x7F) % std::size(kRules)];
  check.minImages = in.Byte() % 8;
  return check;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int productId = fuzz::ProductId(in);
  const ContainerCheck check = CheckOf(in);
  UpdateRouteFor(productId);

  const fuzz::ScratchFile file(in.Rest(), "container");
  FirmwareContainer container;
  if (!container.Load(file.Path(), CountFileBytes(file.Path()))) return 0;
  container.HeaderText(24);
  if (!IsContainerIntact(container, check, productId)) return 0;
  // What the routes take for granted once the check passed: every image
  // asked for is there, inside the file.
  for (int k = 0; k < check.minImages; ++k) {
    const std::optional<ContainerImage> image = container.Image(check.table, k);
    if (!image || image->dataOffset + static_cast<std::uint64_t>(image->dataSize) > container.Bytes().size()) {
      std::abort();
    }
  }
  return 0;
}
