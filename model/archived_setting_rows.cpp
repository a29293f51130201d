/*
 * Builds the rows the restore page shows for an archived settings record. ArchivedSettingRows
 * finds the first kGroups entry that holds the product and then does one of three things: it names
 * a block for the speed-dial or FM sub-page, adds the two fixed radio rows, or walks the group's
 * Line list. In that walk it keeps each line whose firmware band holds the archived firmware and
 * which passes the microphone-boost filter. SwitchRow turns each kept line into a row. It uses the
 * product grid's reading when the grid has a switch of the same label, and otherwise the line's
 * own position and test. A setting the archive did not hold reads Absent.
 */
#include "model/archived_setting_rows.h"

#include <cstring>
#include <optional>
#include <span>

#include "model/product_catalogue.h"
#include "model/product_set.h"
#include "model/settings/grid_rows.h"

namespace {

// One on/off row: the label, where the archive keeps the setting and when it
// reads Enabled; the firmware band and the products of the group it is
// limited to.
struct Line {
  // The page row this line fills, from 1 to 6. Several lines of one list may share a number and
  // differ only in firmware band.
  int row;
  const char* label;
  Pos pos;
  // Applied by Passes to the value that pos reads from the archive. It is used only when the grid
  // has no switch of this label.
  Test enabledWhen;
  FirmwareRange firmware = AnyFirmware();
  // When set, the line is dropped for any product outside kMicrophoneBoostHeadsets, even if its
  // group lists the line.
  bool onlyMicrophoneBoostHeadsets = false;
};

// Of the twelve products that share kHeadsets4D10, only these three get a microphone-boost row.
constexpr ProductSet<3> kMicrophoneBoostHeadsets{0x4D10, 0x4D30, 0x4D40};

// Enabled for any non-zero value, or (the inverted ones) for 0, or for any
// value but 1.
constexpr Line VoxPhone(int row) { return {row, "g_textVoxPhone", SETTING_FLAG(m_handsfreeVox), Test::NonZero}; }
constexpr Line VoxIntercom(int row) { return {row, "g_textVoxIntercom", SETTING_FLAG(m_intercomVox), Test::NonZero}; }
constexpr Line Edr(int row, FirmwareRange firmware = AnyFirmware()) {
  return {row, "g_textEdrLong", SETTING_FLAG(m_edr), Test::Zero, firmware};
}
constexpr Line EdrAsSet(int row, FirmwareRange firmware) {
  return {row, "g_textEdrLong", SETTING_FLAG(m_edr), Test::NonZero, firmware};
}
constexpr Line Plc(int row, FirmwareRange firmware) {
  return {row, "g_textPacketLossConcealment", SETTING_FLAG(m_plc), Test::NonZero, firmware};
}
constexpr Line HighQualityA2dp(int row, FirmwareRange firmware = AnyFirmware()) {
  return {row, "g_textHighQualityA2dp", SETTING_FLAG(m_bitpoolRate), Test::NonZero, firmware};
}
constexpr Line MicrophoneBoost(int row, FirmwareRange firmware) {
  return {row, "g_textMicrophoneBoosting", SETTING_FLAG(m_microphoneBoost), Test::NonZero, firmware, true};
}
constexpr Line Sidetone(int row, FirmwareRange firmware = AnyFirmware()) {
  return {row, "g_textSidetone", SETTING_FLAG(m_sidetone), Test::NonZero, firmware};
}
constexpr Line Hushmark(int row, FirmwareRange firmware = AnyFirmware()) {
  return {row, "g_textNoiseReduction", SETTING_FLAG(m_hushmarkControl), Test::NotOne, firmware};
}
constexpr Line AutoGainControl(int row) {
  return {row, "g_textAutoGainControl", SETTING_FLAG(m_autoGainControl), Test::NotOne};
}
constexpr Line AudioBoost(int row) { return {row, "g_textAudioBoost", Word(kWordAudioBoost), Test::NotOne}; }

// Rows 3 to 6 each carry more than one line with different firmware bands, so the archived
// firmware picks the label that fills the row. For example, row 5 can be high-quality A2DP,
// microphone boost or sidetone, depending on whether the firmware lies between 4.1 and 4.2,
// between 4.2 and 5.0, or from 5.0 on.
constexpr Line kHeadsets4D10[] = {
    VoxPhone(1),
    VoxIntercom(2),
    EdrAsSet(3, BelowFirmware(4, 0)),
    Edr(3, FromFirmware(4, 0)),
    Plc(4, BetweenFirmware(4, 0, 4, 2)),
    HighQualityA2dp(4, FromFirmware(4, 2)),
    HighQualityA2dp(5, BetweenFirmware(4, 1, 4, 2)),
    MicrophoneBoost(5, BetweenFirmware(4, 2, 5, 0)),
    Sidetone(5, FromFirmware(5, 0)),
    MicrophoneBoost(6, BetweenFirmware(4, 1, 4, 2)),
    MicrophoneBoost(6, FromFirmware(5, 0)),
};
// Has the same first seven lines as kHeadsets4D10 but no microphone-boost or sidetone lines, so at
// most five rows appear.
constexpr Line kHeadsets5020[] = {
    VoxPhone(1),
    VoxIntercom(2),
    EdrAsSet(3, BelowFirmware(4, 0)),
    Edr(3, FromFirmware(4, 0)),
    Plc(4, BetweenFirmware(4, 0, 4, 2)),
    HighQualityA2dp(4, FromFirmware(4, 2)),
    HighQualityA2dp(5, BetweenFirmware(4, 1, 4, 2)),
};
constexpr Line k6000[] = {VoxPhone(1), Edr(2), HighQualityA2dp(3), Sidetone(4)};
constexpr Line kSidetoneOnly[] = {Sidetone(1)};
constexpr Line k4D75[] = {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5)};
constexpr Line k2020[] = {VoxPhone(1),        VoxIntercom(2), Edr(3),
                          HighQualityA2dp(4), Sidetone(5),    Hushmark(6, FromFirmware(1, 1))};
constexpr Line k6110[] = {Edr(1), HighQualityA2dp(2), Sidetone(3), Hushmark(4)};
constexpr Line k4110[] = {Edr(1), HighQualityA2dp(2)};
constexpr Line k4120[] = {Edr(1), HighQualityA2dp(2), Sidetone(3), Hushmark(4), AutoGainControl(5)};
constexpr Line kSixSwitches[] = {AudioBoost(1),      VoxPhone(2), VoxIntercom(3),
                                 HighQualityA2dp(4), Sidetone(5), Hushmark(6)};
constexpr Line k6420[] = {VoxPhone(1), Edr(2)};
constexpr Line kVoxPhoneOnly[] = {VoxPhone(1)};
// Row 3 is packet-loss concealment below firmware 1.2 and high-quality A2DP from 1.2 on. Row 4
// appears only from firmware 2.0.
constexpr Line k4D05[] = {VoxPhone(1), Edr(2), Plc(3, BelowFirmware(1, 2)), HighQualityA2dp(3, FromFirmware(1, 2)),
                          Sidetone(4, FromFirmware(2, 0))};
constexpr Line k4D85[] = {VoxPhone(1), Edr(2), HighQualityA2dp(3), Sidetone(4)};
constexpr Line k2010[] = {VoxPhone(1), Edr(2), HighQualityA2dp(3)};

using Block = ArchivedRows::Block;

// A group's rows by page: the Basic page's lines, what the Speed Dial and
// FM pages show; a group without a page test shows its lines on any page.
struct Group {
  // Products are looked up in list order, so a product placed in two groups gets only the earlier
  // group.
  ProductSet<96> products;
  // An empty span gives no on/off rows on the Basic page; the page keeps its texts apart from any
  // block.
  std::span<const Line> basic;
  // Both block fields default so that a group written as products and lines alone shows speed
  // dials on the Speed Dial page and no FM block.
  Block speedDial = Block::SpeedDials;
  Block fm = Block::None;
  // When set, the Basic page's reading is used whatever sub-page is selected, so speedDial and fm
  // are never consulted.
  bool anyPage = false;
  bool radio = false;  // 0x5210: the transmit gain and the channel time-out
};

const Group kGroups[] = {
    {{0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080},
     kHeadsets4D10,
     Block::SpeedDials,
     Block::Fm},
    {{0x6000}, k6000},
    {{0x4D21}, kSidetoneOnly, Block::SpeedDials, Block::Fm},
    {{0x4D75, 0x5011}, k4D75},
    {{0x5020, 0x5070}, kHeadsets5020},
    {{0x4040}, kSidetoneOnly, Block::None},
    {{0x2020}, k2020},
    {{0x6110, 0x6111, 0x6120, 0x6121}, k6110},
    {{0x4110, 0x4111, 0x4112, 0x4113}, k4110},
    {{0x4120}, k4120},
    {{0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610},
     {},
     Block::SpeedDials,
     Block::Fm},
    {{0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134,
      0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,
      0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240,
      0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
      0x5520, 0x5526, 0x5530, 0x5532, 0x5534, 0x5538, 0x5550, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
      0x5624, 0x5710, 0x5720, 0x6112, 0x6114, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340},
     kSixSwitches,
     Block::SpeedDials,
     Block::Fm},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x5510, 0x5522, 0x5524, 0x5536, 0x5570, 0x5576, 0x5580, 0x5910, 0x5920,
      0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6210, 0x6400},
     kSixSwitches,
     Block::SpeedDials,
     Block::Fm},
    {{0x4050, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5560, 0x5562, 0x5564},
     {},
     Block::SpeedDials,
     Block::Fm},
    {{0x6020, 0x6022, 0x6024}, {}},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, k6420},
    {{0x6430}, kVoxPhoneOnly},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}, k4D05, Block::SpeedDials, Block::Fm},
    {{0x4D85}, k4D85, Block::SpeedDials, Block::Fm},
    {{0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, k2010, Block::None, Block::None, true},
    {{0x2120, 0x4021}, kVoxPhoneOnly, Block::None, Block::None, true},
    {{0x5210}, {}, Block::None, Block::None, true, true},
};

// Linear scan returning the first group whose product set holds the id, or null when none does.
const Group* FindGroup(int productId) {
  for (const Group& group : kGroups) {
    if (group.products.Contains(productId)) return &group;
  }
  return nullptr;
}

// A flag position counts as held when the presence record holds that flag. A word position counts
// as held when its word is marked present. An index outside 0 to kConfigWordCount minus 1 also
// counts as held.
bool Holds(const Pos& pos, const ArchivePresence& presence) {
  if (pos.kind == Pos::Kind::Flag) return presence.HoldsFlag(pos.flag);
  const int word = pos.WordIndex();
  return word < 0 || word >= kConfigWordCount || presence.words[word];
}

// The grid's switch of the same label, where the archived product shows one.
std::optional<std::pair<Pos, bool>> GridSwitch(const SettingsContext& context, const CDeviceSettings& archived,
                                               const char* label) {
  const GridTable* table = FindGridTable(context);
  if (table == nullptr) return std::nullopt;
  for (const RowSpec& spec : table->rows) {
    // Choice rows never match, so only an on/off grid row can stand in for a Line. The first row
    // whose label text equals the line's label is the one used.
    if (spec.IsChoice() || std::strcmp(spec.label.name, label) != 0) continue;
    // The switch state comes from building the full grid row against the archived record, so the
    // row shows the value in the grid's sense.
    return std::pair{spec.pos, BuildGridRow(spec, context, archived).switchOn};
  }
  return std::nullopt;
}

ArchivedRow SwitchRow(const Line& line, const SettingsContext& context, const CDeviceSettings& archived,
                      const ArchivePresence& presence) {
  ArchivedRow row{line.row, line.label};
  // When the grid has a matching switch, presence is checked at the grid's position rather than at
  // line.pos. The line's own test is then ignored.
  if (const auto grid = GridSwitch(context, archived, line.label)) {
    row.value = !Holds(grid->first, presence) ? ArchivedRow::Value::Absent
                : grid->second                ? ArchivedRow::Value::Enabled
                                              : ArchivedRow::Value::Disabled;
    return row;
  }
  row.value = !Holds(line.pos, presence)                          ? ArchivedRow::Value::Absent
              : Passes(line.enabledWhen, line.pos.Read(archived)) ? ArchivedRow::Value::Enabled
                                                                  : ArchivedRow::Value::Disabled;
  return row;
}

// Adds both rows every time. A row whose setting the archive lacks keeps the default Absent value
// and a number of 0.
void AddRadioRows(ArchivedRows& shown, const CDeviceSettings& archived, const ArchivePresence& presence) {
  ArchivedRow gain{1, "g_textRadioTransmitGain"};
  if (presence.HoldsFlag(&CDeviceSettings::m_radioTransmitGain)) {
    gain.value = ArchivedRow::Value::Gain;
    // Stored as a choice index rather than the raw gain, matching the Gain value's 0 to 2 meaning.
    gain.number = RadioGainToIndex(archived.m_radioTransmitGain);
  }
  // The third initializer sets spaceBeforeColon, so this label is drawn as "%s :".
  ArchivedRow timeout{2, "g_textAudioChannelTimeout", true};
  if (presence.HoldsFlag(&CDeviceSettings::m_audioChannelTimeout)) {
    timeout.value = ArchivedRow::Value::Seconds;
    timeout.number = archived.m_audioChannelTimeout;
  }
  shown.rows.push_back(gain);
  shown.rows.push_back(timeout);
}

}  // namespace

ArchivedRows ArchivedSettingRows(const SettingsContext& context, const CDeviceSettings& archived,
                                 const ArchivePresence& presence, int subPageKind) {
  ArchivedRows shown;
  const Group* group = FindGroup(context.productId);
  // An unknown product gets no rows and Block::None.
  if (group == nullptr) return shown;
  const bool basic = group->anyPage || subPageKind == SUBPAGE_BASIC;
  if (!basic) {
    // Any sub-page kind other than the speed-dial one is treated as the FM page.
    shown.block = subPageKind == SUBPAGE_SPEED_DIAL ? group->speedDial : group->fm;
    return shown;
  }
  // Radio groups are also anyPage, so they reach here on every sub-page and never walk their empty
  // line list.
  if (group->radio) {
    AddRadioRows(shown, archived, presence);
    return shown;
  }
  for (const Line& line : group->basic) {
    // Lines are filtered before SwitchRow, so a line outside its firmware band adds no row, not
    // even an Absent one.
    if (!archived.IsFirmwareIn(line.firmware)) continue;
    if (line.onlyMicrophoneBoostHeadsets && !kMicrophoneBoostHeadsets.Contains(context.productId)) continue;
    shown.rows.push_back(SwitchRow(line, context, archived, presence));
  }
  return shown;
}
