/*
 * Looks up a product's intermediate-image row in a four-row table by linear scan; the returned
 * pointer points into the static table and stays valid for the program's life, and null means no
 * intermediate image.
 */
#include "model/pre_update_images.h"

#include "model/product_tables.h"

namespace {

constexpr PreUpdateImage kPreUpdateImages[] = {
    {0x3340, 1, 3, L"yrel3-v1.3-build0-lp1.img", L"yrel3-v1.3-build0-lp2.img"},
    {0x3341, 1, 3, L"yrel3hd-v1.3-build0-lp1.img", L"yrel3hd-v1.3-build0-lp2.img"},
    {0x3420, 1, 2, L"YREL6R-v1.2-build0-lp1.img", L"YREL6R-v1.2-build0-lp2.img"},
    {0x3430, 1, 2, L"YREL7R-v1.2-build0-lp1.img", L"YREL7R-v1.2-build0-lp2.img"},
};

}  // namespace

const PreUpdateImage* FindPreUpdateImage(int productId) {
  for (const PreUpdateImage& row : kPreUpdateImages) {
    if (row.productId == productId) return &row;
  }
  return nullptr;
}

ProductTableView PreUpdateImagesTable() {
  ProductTableView view{"pre-update images"};
  for (const PreUpdateImage& row : kPreUpdateImages) view.Add(row.productId);
  return view;
}
