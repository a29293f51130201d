// The product catalogue: what the program knows of each product id besides
// its settings. Model names (display and file form), the device picture, the
// settings sub-pages a device offers, and which recognised ids count as the
// product the user chose.
//
// A device in boot or firmware-download mode reports its id with bit 15 set;
// no catalogue table holds such an id, so it has no name, the generic picture
// and no settings pages.
#pragma once

#include <functional>
#include <span>

#include "platform/cstring.h"
#include "platform/types.h"

// --- model names ----------------------------------------------------------

// One catalogue entry's names. The display form names the device in the
// wizard and in messages; the file form names files (the settings archive,
// firmware files on the server and on disk) and never holds a blank.
struct ModelNames {
  WORD productId;
  const wchar_t* display;
  const wchar_t* file;
};

// Every catalogue id with its names, in ascending id order.
std::span<const ModelNames> CatalogueModelNames();

// out = the id's file name when fileForm is non-zero, else its display name;
// empty for an id outside the catalogue (bit-15 ids included).
CString& GetModelName(CString& out, int productId, BOOL fileForm);

// --- device picture ---------------------------------------------------------

// The picture of a device. One product's picture depends on its hardware
// variant: for that product alone queryHardwareVariant is called (once), and
// it returns 0 when the device does not answer. Every other catalogue id has a
// fixed picture; any other id shows the generic picture.
// The wizard's GetDevicePictureId calls this with its recognised id and its
// device query.
unsigned DevicePictureIdFor(int productId, const std::function<int()>& queryHardwareVariant);

// True for the product whose picture needs the hardware-variant query.
bool PictureDependsOnHardwareVariant(int productId);

// --- settings sub-pages -------------------------------------------------------

// The kinds of settings sub-pages; 0 where a list holds no entry.
enum SubPageKind : int {
  SUBPAGE_NONE = 0,
  SUBPAGE_BASIC = 1,
  SUBPAGE_SPEED_DIAL = 2,
  SUBPAGE_SECOND = 3,  // the FM radio presets page
};
constexpr int kMaxSubPages = 3;

// The device state code for which some products lose their last sub-page.
constexpr int kDeviceStateReduced = 4;

// *count = 0, the three kinds 0, *selected = 0.
void ClearSettingsPages(int* count, int kinds[kMaxSubPages], int* selected);

// The sub-pages of a product at a firmware (major, minor) and device state:
// count, kinds in order, and selected = 0. A product without settings pages
// gets an empty list (count 0, all kinds 0). Entries at and beyond count are 0.
void GetSettingsPages(int productId, int fwMajor, int fwMinor, int* count, int kinds[kMaxSubPages],
                      int* selected, int deviceState);

// --- target product ---------------------------------------------------------

// TRUE when recognizedId is the target or one of the target's variant ids.
// The relation is one way: a variant as target does not accept its base id.
// The wizard's IsTargetProduct calls this with its target m_productId.
BOOL IsTargetProductFor(int targetId, int recognizedId);
