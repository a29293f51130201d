// What the server offers the recognised device: the model the catalogue
// lists it under, and whether the offer is newer than the device's firmware.
#include "firmware/dfu_detection.h"
#include "model/device_scan_rules.h"
#include "model/offer_rules.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"

namespace {

// The 0x5060 of an address batch is listed as 0x5011.

bool IsBatchLap(const CString& lap) { return !lap.IsEmpty() && IsLapInBatchRange5060(kAddressBatchProduct, lap); }

}  // namespace

CString CDialogFirmwareUpdate::CatalogueModelName() {
  const int productId = GetMainDialog(this)->m_productId;
  CString model;
  if (productId != kAddressBatchProduct) return GetModelName(model, productId, TRUE);
  // Without a device to ask, no line of the catalogue is the device's.
  const CString lap = ReadFirstDfuDeviceLap();
  if (lap.IsEmpty()) return CString();
  return GetModelName(model, IsBatchLap(lap) ? kAddressBatchIdentity : kAddressBatchProduct, TRUE);
}

BOOL CDialogFirmwareUpdate::IsOfferedFirmwareNewer() {
  const CWizard* wizard = GetMainDialog(this);
  const int productId = wizard->m_productId;
  const OfferRule rule = OfferRuleFor(productId);
  if (rule == OfferRule::Batch5060 && IsBatchLap(ReadFirstDfuDeviceLap())) return TRUE;
  const OfferedVersion offered{m_job.m_offeredMajor, m_job.m_offeredMinor, m_job.m_offeredType,
                               m_job.m_offeredNumber};
  return IsOfferNewer(rule, wizard->m_deviceSettings.m_firmware, offered, productId) ? TRUE : FALSE;
}
