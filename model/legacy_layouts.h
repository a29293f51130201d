// The DEVICE SETTING page of the older products: which fixed rows (a label,
// a help button, an Enable/Disable pair) each product shows at its firmware,
// and where they go; and, for the products that show the settings grid
// instead, where the page's DEFAULT and CANCEL buttons go.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "model/device_settings.h"
#include "model/firmware_range.h"
#include "model/product_set.h"

// The fixed rows of the page, each a group of controls.
enum class LegacyRow {
  VoxPhone,
  VoxIntercom,
  Edr,
  EdrNote,
  PacketLossConcealment,
  HighQualityA2dp,
  MicrophoneBoosting,
  Sidetone,
  HushmarkControl,
  AutoGainControl,
  RadioTransmitGain,
  AudioChannelTimeout,
  AudioBoost,
  MotionSensorSensitivity,
  AudioTandrel,
  VeilmixSensitivity,
  NavigationAppSupport,
};
constexpr int kLegacyRowCount = 17;

// A row at its place in the band; rows may sit between two rows.
struct LegacyPlacement {
  LegacyRow row;
  float position;  // kNotMoved: shown where the dialog template put it
};
constexpr float kNotMoved = -1.0F;

class LegacyPlacements {
 public:
  static constexpr std::size_t kCapacity = 7;
  consteval LegacyPlacements(std::initializer_list<LegacyPlacement> list) {
    for (const LegacyPlacement& placement : list) {
      if (m_count == kCapacity) throw "more rows than a layout holds";
      m_items[m_count++] = placement;
    }
  }
  constexpr const LegacyPlacement* begin() const { return m_items; }
  constexpr const LegacyPlacement* end() const { return m_items + m_count; }

 private:
  LegacyPlacement m_items[kCapacity] = {};
  std::size_t m_count = 0;
};

// The layout of one product family in one firmware band: the band divided
// into rowCount rows (at least 8) less margin at the top and the bottom; the
// buttons in row 0, the rows, and the restart note at noteRow.
struct LegacyLayout {
  ProductSet<11> products;
  FirmwareRange firmware;
  float rowCount;
  int margin;
  LegacyPlacements rows;
  float noteRow;
};

// The layout of the product at the record's firmware, or null for a product
// that shows the settings grid (or nothing).
const LegacyLayout* FindLegacyLayout(int productId, const CDeviceSettings& device);
// Every layout, in the order they are looked up.
std::span<const LegacyLayout> LegacyLayoutList();
bool ShowsLegacyRow(const LegacyLayout& layout, LegacyRow row);

// The products whose page is the settings grid.
bool IsSettingsGridProduct(int productId);

// Where DEFAULT and CANCEL go (row 0) on a grid product's page; false where
// they stay as they are.
struct ButtonBand {
  float rowCount;
  int margin;
};
bool FindGridButtonBand(int productId, const CDeviceSettings& device, ButtonBand* band);
