/*
 * Maps a camera product to the three file names it keeps on its storage card. CameraDriveFilesOf
 * returns a pointer into the static table kCameraFiles, so the pointer stays valid for the
 * program's life, and it returns null for any other product. CameraDriveFilesTable exposes the
 * rows' product sets through a named ProductTableView.
 */
#include "model/camera_drive_files.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct CameraFilesRow {
  ProductSet<2> products;
  CameraDriveFiles files;
};

constexpr CameraFilesRow kCameraFiles[] = {
    {{0x5510}, {L"QX4.VER", L"__qx4_firmware__.bin", L"FWCARCAM.bin"}},
    {{0x5580}, {L"qx4pro.bin", L"__qx4_pro_firmware__.bin", L"SD_QX4PRO.bin"}},
    {{0x5570}, {L"MISC/version.conf", L"__qx4_vav_firmware__.bin", L"AmbaSysFW_QX4VAV.bin"}},
    {{0x5576}, {L"MISC/version.conf", L"__tmv_qz3r_firmware__.bin", L"AmbaSysFW_TMV-QZ3R.bin"}},
    {{0x3060}, {L"MISC/version.conf", L"__yw6_pro_firmware__.bin", L"AmbaSysFW_YW6Pro.bin"}},
    {{0x3232, 0x3233}, {L"MISC/version.conf", L"__jq8_firmware__.bin", L"AmbaSysFW_JQ8.bin"}},
    {{0x3240}, {L"MISC/version.conf", L"__pxjq8_firmware__.bin", L"AmbaSysFW_PXJQ8.bin"}},
};
// Because lookup stops at the first match, the build is made to fail unless HasUniqueProducts
// holds for the rows.
static_assert(HasUniqueProducts(kCameraFiles, &CameraFilesRow::products));

}  // namespace

const CameraDriveFiles* CameraDriveFilesOf(int productId) {
  for (const CameraFilesRow& row : kCameraFiles) {
    if (row.products.Contains(productId)) return &row.files;
  }
  return nullptr;
}

ProductTableView CameraDriveFilesTable() {
  ProductTableView view{"camera drive files"};
  view.AddRows(kCameraFiles, &CameraFilesRow::products);
  return view;
}
