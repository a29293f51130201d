/*
 * Maps a product id to the id its loader reports by a linear scan of a three-row table; the table
 * view lists only the product column, not the loader ids.
 */
#include "model/loader_devices.h"

#include "model/product_tables.h"

namespace {

struct LoaderDevice {
  int productId;
  int loaderProductId;
};

constexpr LoaderDevice kLoaderDevices[] = {
    {0x6500, 0x6501},
    {0x6510, 0x6511},
    {0x3150, 0x3160},
};

}  // namespace

int LoaderProductIdOf(int productId) {
  for (const LoaderDevice& row : kLoaderDevices) {
    if (row.productId == productId) return row.loaderProductId;
  }
  return 0;
}

ProductTableView LoaderDevicesTable() {
  ProductTableView view{"loader devices"};
  for (const LoaderDevice& row : kLoaderDevices) view.Add(row.productId);
  return view;
}
