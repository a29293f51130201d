/*
 * Decides whether an archived settings record may be offered for a restore. A record is refused
 * when its recognized product is in a row of kRefusedArchives and its archived firmware major and
 * minor lie in that row's FirmwareRange; every other record is offered.
 */
#include "model/archive_rules.h"

#include "model/firmware_range.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct RefusedArchive {
  ProductSet<6> products;
  FirmwareRange firmware;
};

constexpr RefusedArchive kRefusedArchives[] = {
    {{0x4D35}, BelowFirmware(1, 2)},
    {{0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080}, BelowFirmware(4, 2)},
};
// The build stops unless HasUniqueProducts holds for these rows, because IsArchiveOffered acts on
// the first row whose products match.
static_assert(HasUniqueProducts(kRefusedArchives, &RefusedArchive::products));

}  // namespace

bool IsArchiveOffered(const CDeviceSettings& archived) {
  for (const RefusedArchive& row : kRefusedArchives) {
    if (row.products.Contains(archived.m_recognizedId) &&
        row.firmware.Contains(archived.m_firmware.major, archived.m_firmware.minor)) {
      return false;
    }
  }
  return true;
}

ProductTableView ArchiveRulesTable() {
  ProductTableView view{"archive rules"};
  view.AddRows(kRefusedArchives, &RefusedArchive::products);
  return view;
}
