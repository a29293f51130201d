// The settings archive as the FIRMWARE RESTORE page shows it: the archive
// read back, then the panel's six rows (or its speed-dial or FM block) and
// the archived settings list, with every text they put on screen, for any
// product, device state, speaker accessory, sub-page and language the
// wizard may hold, and any firmware the connected device reports.
//
// Input, from the front (past the end every choice reads 0):
//   byte    product source: odd takes a product the settings tables name
//   word    the product: an index into those products, or the id itself
//   byte    device state: below 0x80 3 or 4, up to 0xEF the byte less 0x80,
//           from 0xF0 any int that follows
//   byte    sub-page kind: the same, below 0x80 one of the kinds 0 to 3
//   byte    language: below 0xF0 0 to 13 (13 lies just outside the
//           languages), from 0xF0 any int that follows
//   int     speaker accessory code
//   4 ints  the connected device's firmware: major, minor, type, number
//   rest    the archive's bytes (ANSI)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "firmware/settings_archive_reader.h"
#include "fuzz/fuzz_input.h"
#include "model/archive_rules.h"
#include "model/archived_setting_rows.h"
#include "model/product_catalogue.h"
#include "model/product_tables.h"
#include "model/restore_panel_rows.h"
#include "model/settings/backup_rows.h"
#include "model/settings/grid_rows.h"
#include "pages/restore/archived_setting_texts.h"
#include "platform/ctime.h"
#include "text/common_words.h"
#include "text/text_lookup.h"
#include "text/text_scheme.h"

namespace {

// Products whose panel rows, list or grid take branches of their own (the
// headsets' FM block, the six-switch families, 0x5210's radio rows ...).
constexpr int kInterestingProducts[] = {0x4D10, 0x4D15, 0x2020, 0x3110, 0x3112, 0x3132,
                                        0x3211, 0x3340, 0x5210, 0x5510, 0x6042, 0x6811};

// Every product the restore panel's rules, the archived list and the grid name.
const std::vector<int>& NamedProducts() {
  static const std::vector<int> products = [] {
    std::vector<int> ids(std::begin(kInterestingProducts), std::end(kInterestingProducts));
    for (const ProductTableView& view : {GridRowsTable(), BackupRowsTable(), RestorePanelRowsTable()}) {
      ids.insert(ids.end(), view.ids.begin(), view.ids.end());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  }();
  return products;
}

int Product(fuzz::Input& in) {
  const bool named = in.Flag();
  const std::uint16_t choice = in.Word();
  if (!named) return choice;
  const std::vector<int>& products = NamedProducts();
  return products[choice % products.size()];
}

// Mostly one of the values the wizard holds, else another small value or
// any int.
int UsualOrAny(fuzz::Input& in, std::initializer_list<int> usual) {
  const std::uint8_t choice = in.Byte();
  if (choice >= 0xF0) return in.Int();
  if (choice >= 0x80) return choice - 0x80;
  return usual.begin()[choice % usual.size()];
}

int Language(fuzz::Input& in) {
  const std::uint8_t choice = in.Byte();
  return choice >= 0xF0 ? in.Int() : choice % (kUiLanguageCount + 1);
}

// Keeps a text alive to the end, so that its building is not dropped.
void Use(const CString& text) {
  volatile int length = text.GetLength();
  (void)length;
}

// The head of the panel: the date line and the speed dials.
void ShowHead(const CDeviceSettings& archived, int language) {
  Use(CTime(static_cast<std::time_t>(archived.m_archiveTime)).Format(TextDateTimeFormat(language)));
  Use(TextVersion(language));
  for (int i = 0; i < kSpeedDialCount; ++i) Use(archived.m_speedDial[i]);
}

void ShowRows(const SettingsContext& context, const CDeviceSettings& archived, const ArchivePresence& presence,
              int subPageKind, int language) {
  const ArchivedRows shown = ArchivedSettingRows(context, archived, presence, subPageKind);
  // The FM block's texts whatever the product: they read only the archive.
  Use(RadioRegionText(archived, presence, language));
  for (int n = 1; n <= kFmPresetCount; ++n) Use(FmPresetText(n, archived, presence, language));
  Use(RdsText(archived, presence, language));
  for (const ArchivedRow& row : shown.rows) {
    Use(ArchivedRowLabel(row, language));
    Use(ArchivedRowValue(row, language));
  }
}

void ShowList(const SettingsContext& context, const CDeviceSettings& archived, const ArchivePresence& presence,
              int subPageKind, const CDeviceSettings& connected, int language) {
  BackupShowsSpeedDials(context.productId);
  // The list as the sub-page shows it, and always as the basic page does,
  // whose rows are the ones that read the archive.
  for (const bool basic : {subPageKind == SUBPAGE_BASIC, true}) {
    for (const BackupRowModel& row : BuildBackupRows(context, archived, &presence, basic, &connected)) {
      Use(TextOf(row.label, language));
      if (row.value.kind == BackupText::Kind::Text) Use(TextOf(row.value.text, language));
    }
  }
}

// The grid of the archived product over the archived record, as the rows
// that read a setting the grid also shows consult it.
void ShowGrid(const SettingsContext& context, const CDeviceSettings& archived, int language) {
  for (const GridRowModel& row : BuildGridRows(context, archived)) {
    Use(TextOf(row.label, language));
    for (const TextRef& option : row.options) Use(TextOf(option, language));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  SettingsContext context;
  context.productId = Product(in);
  context.state = UsualOrAny(in, {3, 4});
  const int subPageKind = UsualOrAny(in, {SUBPAGE_NONE, SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND});
  const int language = Language(in);
  context.accessory = in.Int();
  CDeviceSettings connected;
  connected.m_firmware = {in.Int(), in.Int(), in.Int(), in.Int()};

  ArchivePresence presence;
  const CDeviceSettings archived = ParseSettingsArchive(fuzz::Text(in.Rest()), &presence);
  context.device = &archived;

  IsArchiveOffered(archived);
  RestorePanelRowsFor(context.productId, subPageKind, archived.m_firmware.major, archived.m_firmware.minor);
  ShowHead(archived, language);
  ShowRows(context, archived, presence, subPageKind, language);
  ShowList(context, archived, presence, subPageKind, connected, language);
  ShowGrid(context, archived, language);
  return 0;
}
