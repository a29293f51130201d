// Contexts of recognised devices, seeded working copies and a grid that
// keeps what the settings rules do to it, for the tests of those rules.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "model/settings/click_rules.h"
#include "model/settings/combo_rules.h"
#include "model/settings/grid_rows.h"

namespace settings_fixture {

inline FirmwareVersion Version(int major, int minor, int type = 0, int number = 0) {
  return FirmwareVersion{major, minor, type, number, 0};
}

// The recognised device of a context: its firmware only.
struct Device {
  CDeviceSettings record;
  SettingsContext base;
  Device(int productId, FirmwareVersion firmware, int variant = 0, int state = 3, int state2 = 5) {
    record.m_recognizedId = productId;
    record.m_firmware = firmware;
    base.productId = productId;
    base.variant = variant;
    base.state = state;
    base.state2 = state2;
  }
  // The context, reading this record.
  SettingsContext Context() const {
    SettingsContext context = base;
    context.device = &record;
    return context;
  }
};

// A recognised device with the speaker-accessory code recognition left.
inline Device Headset(int product, FirmwareVersion firmware, int code, int variant = 0, int state = 3, int state2 = 5) {
  Device device(product, firmware, variant, state, state2);
  device.base.accessory = code;
  return device;
}

// A grid as the page keeps it, built from the rows' model: each switch's
// box, each row's enabling.
class FakeGrid : public GridCells {
 public:
  FakeGrid(const SettingsContext& context, CDeviceSettings& working) : m_context(context), m_working(working) {
    Rebuild();
  }
  bool HasBox(int row) const override { return Valid(row) && !rows[static_cast<std::size_t>(row)].choice; }
  bool BoxChecked(int row) const override { return HasBox(row) && !rows[static_cast<std::size_t>(row)].switchOn; }
  void SetBoxChecked(int row, bool checked) override {
    if (HasBox(row)) rows[static_cast<std::size_t>(row)].switchOn = !checked;
  }
  void SetRowEnabled(int row, bool enabled) override {
    if (Valid(row)) rows[static_cast<std::size_t>(row)].enabled = enabled;
  }
  void ReplaceRow(int row, const GridRowModel& model) override {
    if (Valid(row)) rows[static_cast<std::size_t>(row)] = model;
  }
  void Repaint() override {}
  void Rebuild() override { rows = BuildGridRows(m_context, m_working); }

  std::vector<GridRowModel> rows;

 private:
  bool Valid(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
  SettingsContext m_context;
  CDeviceSettings& m_working;
};

// The values a rule's condition tells apart, gathered over every side that
// names the product: each firmware edge (and 0.0 below them all), and for a
// set of variants, states or codes its first member and first non-member.
struct Splits {
  std::vector<FirmwareVersion> firmware{FirmwareVersion{}};
  std::set<int> variants{0}, states{3, 4}, states2{5}, accessories{0}, languageSets{0};

  void Add(const Cond& cond) {
    for (const FirmwareRange& range : {cond.firmware, cond.fullFirmware}) {
      for (const FirmwareVersion& edge : range.Edges()) {
        const auto same = [&](const FirmwareVersion& v) {
          return v.major == edge.major && v.minor == edge.minor && v.secondaryType == edge.secondaryType &&
                 v.secondary == edge.secondary;
        };
        if (std::none_of(firmware.begin(), firmware.end(), same)) firmware.push_back(edge);
      }
    }
    AddSet(variants, cond.variants);
    AddSet(states, cond.states);
    AddSet(states2, cond.states2);
    AddSet(accessories, cond.accessories);
    AddSet(languageSets, cond.languageSets);
  }
  static void AddSet(std::set<int>& values, const ValueSet& set) {
    if (set.IsAny()) return;
    bool member = false, other = false;
    for (int v = 0; v <= 31 && !(member && other); ++v) {
      if (set.Contains(v) ? !std::exchange(member, true) : !std::exchange(other, true)) values.insert(v);
    }
  }
};

// Every context of the product that its grid, click and combo rules tell apart.
inline void AddProductContexts(std::vector<Device>& devices, int product) {
  Splits splits;
  for (const GridGroupRow& group : GridGroupChain()) {
    if (group.products.Contains(product)) splits.Add(group.cond);
  }
  for (const ClickGroup& group : ClickGroupChain()) {
    if (!group.products.Contains(product)) continue;
    for (const ClickCase& clickCase : group.cases) splits.Add(clickCase.cond);
  }
  for (const ComboGroup& group : ComboGroupChain()) {
    if (!group.products.Contains(product)) continue;
    for (const ComboCase& comboCase : group.cases) splits.Add(comboCase.cond);
  }
  for (const FirmwareVersion& firmware : splits.firmware) {
    for (const int variant : splits.variants) {
      for (const int state : splits.states) {
        for (const int state2 : splits.states2) {
          for (const int accessory : splits.accessories) {
            for (const int languageSet : splits.languageSets) {
              Device& device = devices.emplace_back(product, firmware, variant, state, state2);
              device.base.accessory = accessory;
              device.record.m_identityBytes[0] = languageSet;
            }
          }
        }
      }
    }
  }
}

// Every context the rules of 0x4210 tell apart, 0x6042's one, and those of
// the other products with click rules.
inline std::vector<Device> AllContexts() {
  std::vector<Device> devices;
  for (const FirmwareVersion& firmware :
       {Version(1, 0), Version(1, 1), Version(1, 2), Version(1, 5), Version(2, 0, 2, 2), Version(2, 0, 2, 3),
        Version(2, 4), Version(2, 5), Version(3, 0)}) {
    for (const int variant : {0, 1, 2, 6}) {
      for (const auto& [state, state2] : {std::pair{3, 5}, std::pair{4, 5}, std::pair{4, 6}, std::pair{3, 6}}) {
        devices.emplace_back(0x4210, firmware, variant, state, state2);
      }
    }
  }
  devices.emplace_back(0x6042, Version(1, 6));
  std::set<int> products;
  for (const ClickGroup& group : ClickGroupChain()) products.insert(group.products.begin(), group.products.end());
  for (const int product : products) {
    if (product != 0x4210 && product != 0x6042) AddProductContexts(devices, product);
  }
  return devices;
}

// AllContexts, and every other product with grid rows in every context its
// rules tell apart (for the sides they have so far).
inline std::vector<Device> GridProductContexts() {
  std::vector<Device> devices = AllContexts();
  std::set<int> products;
  for (const GridGroupRow& group : GridGroupChain()) products.insert(group.products.begin(), group.products.end());
  for (const ClickGroup& group : ClickGroupChain()) {
    for (const int product : group.products) products.erase(product);
  }
  for (const int product : products) {
    if (product != 0x4210 && product != 0x6042) AddProductContexts(devices, product);
  }
  return devices;
}

// Records with every bit of the words the rules use set, cleared or mixed,
// and with small values, which the choices name.
inline std::vector<CDeviceSettings> SeedRecords() {
  std::vector<CDeviceSettings> records(5);
  for (int w = 0; w < 30; ++w) {
    records[1].m_words[w] = 0xFFFF;
    records[2].m_words[w] = (w % 2 != 0) ? 0x5A5A : 0xA5A5;
    records[3].m_words[w] = 1;
    records[4].m_words[w] = 0x0523;
  }
  records[1].m_handsfreeVox = records[1].m_intercomVox = records[1].m_voicePrompt = records[1].m_sidetone = 1;
  records[2].m_intercomVox = 1;
  records[3].m_voicePrompt = 1;
  records[4].m_handsfreeVox = 1;
  return records;
}

// The seeds as a working copy of the device's record: its product and
// firmware, which some accessors read.
inline std::vector<CDeviceSettings> SeedRecords(const Device& device) {
  std::vector<CDeviceSettings> records = SeedRecords();
  for (CDeviceSettings& record : records) {
    record.m_recognizedId = device.record.m_recognizedId;
    record.m_firmware = device.record.m_firmware;
  }
  return records;
}

}  // namespace settings_fixture
