/*
 * Finds, for a fixed DEVICE SETTING row and a product, where that row's Enable/Disable value
 * lives, then reads or writes it there. kSwitches lists entries for each row, with
 * product-specific entries ahead of a catch-all that has an empty product set. FindLegacySwitch
 * takes the first entry that fits and returns a pointer into the static table.
 * IsLegacySwitchEnabled and SetLegacySwitch then interpret that entry by its Kind.
 */
#include "model/legacy_switches.h"

#include <algorithm>
#include <iterator>

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

using R = LegacyRow;
using K = LegacySwitch::Kind;
using S = CDeviceSettings;

// Each helper fills only the members its kind reads; the others stay null or 0.
constexpr LegacySwitch Flag(int S::*flag, int enableValue = 1) {
  return {K::Flag, flag, 0, nullptr, nullptr, enableValue};
}
constexpr LegacySwitch Word0Bit(int bit, int enableValue = 1) {
  return {K::Word0Bit, nullptr, bit, nullptr, nullptr, enableValue};
}
constexpr LegacySwitch Word(int word, int enableValue) {
  return {K::Word, nullptr, word, nullptr, nullptr, enableValue};
}
constexpr LegacySwitch Field(int (S::*get)() const, void (S::*set)(int)) { return {K::Field, nullptr, 0, get, set, 1}; }

constexpr ProductSet<10> kWord2Products{0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030};
constexpr ProductSet<10> kWord0Products{0x4D06, 0x4D16, 0x4D76, 0x4D86};
// This set is empty, so FindLegacySwitch treats it as holding every product.
constexpr ProductSet<10> kAnyProduct{};

// The first entry of the row whose products hold the product applies; an
// empty product list holds every product.
struct SwitchRow {
  LegacyRow row;
  ProductSet<10> products;
  LegacySwitch position;
};

// Within a row, a catch-all placed ahead of a specific entry would hide that entry. For VoxPhone,
// 0x4210 uses the word-2 field, 0x4D06 uses bit 0 of word 0, and any other product uses
// m_handsfreeVox. Rows with no entry here, such as EdrNote or RadioTransmitGain, get null.
constexpr SwitchRow kSwitches[] = {
    {R::VoxPhone, kWord2Products, Field(&S::GetVoxPhoneW2At15, &S::SetVoxPhoneW2At15)},
    {R::VoxPhone, kWord0Products, Word0Bit(0)},
    {R::VoxPhone, kAnyProduct, Flag(&S::m_handsfreeVox)},
    {R::VoxIntercom, {0x4D76}, Word0Bit(1)},
    {R::VoxIntercom, kAnyProduct, Flag(&S::m_intercomVox)},
    // A non-zero EDR flag, and a set bit 2, mean EDR off.
    {R::Edr, kWord0Products, Word0Bit(2, 0)},
    {R::Edr, kAnyProduct, Flag(&S::m_edr, 0)},
    {R::PacketLossConcealment, kAnyProduct, Flag(&S::m_plc)},
    {R::HighQualityA2dp, kWord0Products, Word0Bit(5)},
    {R::HighQualityA2dp, kAnyProduct, Flag(&S::m_bitpoolRate)},
    {R::MicrophoneBoosting, kAnyProduct, Flag(&S::m_microphoneBoost)},
    {R::Sidetone, kWord2Products, Field(&S::GetSidetoneW2At12, &S::SetSidetoneW2At12)},
    {R::Sidetone, kWord0Products, Word0Bit(8)},
    {R::Sidetone, kAnyProduct, Flag(&S::m_sidetone)},
    {R::HushmarkControl, kAnyProduct, Flag(&S::m_hushmarkControl, 0)},
    {R::AutoGainControl, kAnyProduct, Flag(&S::m_autoGainControl, 0)},
    {R::AudioBoost, kAnyProduct, Word(18, 0)},
    {R::AudioTandrel, kAnyProduct, Field(&S::GetAudioTandrelW2At11, &S::SetAudioTandrelW2At11)},
    {R::NavigationAppSupport, kAnyProduct, Field(&S::GetWord2Bit9, &S::SetWord2Bit9)},
};

}  // namespace

const LegacySwitch* FindLegacySwitch(LegacyRow row, int productId) {
  const auto it = std::find_if(std::begin(kSwitches), std::end(kSwitches), [&](const SwitchRow& entry) {
    return entry.row == row && (entry.products.size() == 0 || entry.products.Contains(productId));
  });
  return it != std::end(kSwitches) ? &it->position : nullptr;
}

bool IsLegacySwitchEnabled(const LegacySwitch& position, const CDeviceSettings& settings) {
  switch (position.kind) {
    case K::Flag:
      // Truth values are compared, so any non-zero flag counts as set. For m_edr, whose
      // enableValue is 0, Enable shows only while the flag is 0.
      return (settings.*position.flag != 0) == (position.enableValue != 0);
    case K::Word0Bit:
      return ((settings.m_words[0] >> position.index & 1) != 0) == (position.enableValue != 0);
    case K::Word:
      // This is an exact match: for AudioBoost (word 18, enableValue 0), any non-zero word shows
      // Disable, not only 1.
      return settings.m_words[position.index] == position.enableValue;
    case K::Field:
      // A non-zero getter result means Enable; enableValue is not read.
      return (settings.*position.get)() != 0;
  }
  return false;
}

void SetLegacySwitch(const LegacySwitch& position, CDeviceSettings& settings, bool enable) {
  // Disable stores 1 - enableValue, which is the opposite value only while enableValue is 0 or 1.
  // For AudioBoost, Enable writes 0 into word 18 and Disable writes 1.
  const int value = enable ? position.enableValue : 1 - position.enableValue;
  switch (position.kind) {
    case K::Flag:
      settings.*position.flag = value;
      break;
    case K::Word0Bit:
      // For Edr on 0x4D06, Word0Bit(2, 0), Enable gives a value of 0 and clears bit 2 of word 0
      // (mask 0x4), while Disable sets that bit.
      if (value != 0) {
        settings.m_words[0] |= 1 << position.index;
      } else {
        settings.m_words[0] &= ~(1 << position.index);
      }
      break;
    case K::Word:
      settings.m_words[position.index] = value;
      break;
    case K::Field:
      (settings.*position.set)(enable ? TRUE : FALSE);
      break;
  }
}

ProductTableView LegacySwitchesTable() {
  ProductTableView view{"legacy switches"};
  view.AddRows(kSwitches, &SwitchRow::products);
  return view;
}
