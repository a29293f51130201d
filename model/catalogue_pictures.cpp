// The device picture of each catalogue product.
#include <iterator>

#include "model/product_catalogue.h"
#include "model/product_set.h"
#include "model/product_tables.h"
#include "res/picture_ids.h"

namespace {

// The product whose picture follows its hardware variant.
constexpr int kProductPictureByVariant = 0x4210;

// The picture resource id and the products that share it.
struct PictureRow {
  unsigned pictureId;
  ProductSet<11> products;
};

// Indexed by product through a linear scan. 0x4210 is absent here because its picture depends on
// the hardware variant, and PicturesTable adds it separately.
constexpr PictureRow kPictures[] = {
    {IDB_DEVICE_177, {0x4D05, 0x4D06, 0x4D35, 0x4D55}},
    {IDB_DEVICE_178, {0x4D10, 0x4D30, 0x4D40}},
    {IDB_DEVICE_179, {0x5010, 0x5011, 0x5060, 0x5061}},
    {IDB_DEVICE_180, {0x5020, 0x5070}},
    {IDB_DEVICE_181, {0x5210}},
    {IDB_DEVICE_192, {0x5030, 0x5080}},
    {IDB_DEVICE_193, {0x5310}},
    {IDB_DEVICE_195, {0x4D15, 0x4D16, 0x4D45, 0x4D65}},
    {IDB_DEVICE_199, {0x5040, 0x5050}},
    {IDB_DEVICE_200, {0x4D20, 0x4D50}},
    {IDB_DEVICE_211, {0x4020}},
    {IDB_DEVICE_215, {0x4010}},
    {IDB_DEVICE_216, {0x4110, 0x4111}},
    {IDB_DEVICE_219, {0x4030}},
    {IDB_DEVICE_222, {0x2010, 0x2110}},
    {IDB_DEVICE_223, {0x2020}},
    {IDB_DEVICE_224, {0x3010}},
    {IDB_DEVICE_230, {0x4120}},
    {IDB_DEVICE_286, {0x3020}},
    {IDB_DEVICE_288, {0x4021, 0x4023}},
    {IDB_DEVICE_289, {0x4040, 0x6815, 0x6822}},
    {IDB_DEVICE_294, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
    {IDB_DEVICE_295, {0x5510}},
    {IDB_DEVICE_296, {0x5520}},
    {IDB_DEVICE_297, {0x4D85, 0x4D86}},
    {IDB_DEVICE_304, {0x3380, 0x5530, 0x5532}},
    {IDB_DEVICE_312, {0x2011}},
    {IDB_DEVICE_313, {0x5710, 0x5720}},
    {IDB_DEVICE_314, {0x5910, 0x5920}},
    {IDB_DEVICE_318, {0x6110, 0x6111}},
    {IDB_DEVICE_319, {0x5320}},
    {IDB_DEVICE_320, {0x5330}},
    {IDB_DEVICE_322, {0x6120}},
    {IDB_DEVICE_329, {0x6014}},
    {IDB_DEVICE_331, {0x6010}},
    {IDB_DEVICE_332, {0x6016}},
    {IDB_DEVICE_333, {0x6012}},
    {IDB_DEVICE_342, {0x6210}},
    {IDB_DEVICE_345, {0x2210}},
    {IDB_DEVICE_346, {0x5522, 0x5524, 0x5536}},
    {IDB_DEVICE_350, {0x5623}},
    {IDB_DEVICE_353, {0x5622, 0x5624}},
    {IDB_DEVICE_354, {0x3030, 0x3032, 0x3040}},
    {IDB_DEVICE_355, {0x5345}},
    {IDB_DEVICE_356, {0x4D75, 0x4D76}},
    {IDB_DEVICE_357, {0x6018}},
    {IDB_DEVICE_360, {0x3114, 0x3116, 0x4310, 0x4350, 0x4410, 0x5526}},
    {IDB_DEVICE_361, {0x4330, 0x4430}},
    {IDB_DEVICE_364, {0x2310}},
    {IDB_DEVICE_365, {0x6121}},
    {IDB_DEVICE_366, {0x3110, 0x3112, 0x3127, 0x3211}},
    {IDB_DEVICE_367, {0x4510, 0x4530}},
    {IDB_DEVICE_368, {0x3350, 0x5410}},
    {IDB_DEVICE_369, {0x3360, 0x5412}},
    {IDB_DEVICE_370, {0x3370, 0x5414, 0x5418}},
    {IDB_DEVICE_371, {0x5416}},
    {IDB_DEVICE_375, {0x6020}},
    {IDB_DEVICE_376, {0x6022}},
    {IDB_DEVICE_377, {0x6024}},
    {IDB_DEVICE_378, {0x5550}},
    {IDB_DEVICE_379, {0x3050, 0x3052, 0x3124, 0x3126, 0x3128, 0x6801, 0x6807}},
    {IDB_DEVICE_380, {0x5580}},
    {IDB_DEVICE_381, {0x6026, 0x6032}},
    {IDB_DEVICE_382, {0x3060}},
    {IDB_DEVICE_383, {0x5570}},
    {IDB_DEVICE_384, {0x6420, 0x6430}},
    {IDB_DEVICE_385, {0x6400}},
    {IDB_DEVICE_386, {0x2030}},
    {IDB_DEVICE_387, {0x3500, 0x3540, 0x3550}},
    {IDB_DEVICE_388, {0x4D21}},
    {IDB_DEVICE_390, {0x5420}},
    {IDB_DEVICE_391, {0x3118, 0x3130, 0x3136}},
    {IDB_DEVICE_394, {0x2120}},
    {IDB_DEVICE_397, {0x4610}},
    {IDB_DEVICE_398, {0x6000}},
    {IDB_DEVICE_399, {0x5560, 0x5562, 0x5564}},
    {IDB_DEVICE_400, {0x6112}},
    {IDB_DEVICE_401, {0x3132, 0x3210, 0x321C, 0x3264}},
    {IDB_DEVICE_402, {0x3134, 0x3162, 0x3218, 0x3223}},
    {IDB_DEVICE_403, {0x5430, 0x5432, 0x6440}},
    {IDB_DEVICE_404, {0x6450}},
    {IDB_DEVICE_405, {0x6470}},
    {IDB_DEVICE_406, {0x6460, 0x6461}},
    {IDB_DEVICE_407, {0x5442, 0x5443, 0x5444, 0x5445, 0x5534, 0x5538, 0x5590}},
    {IDB_DEVICE_408, {0x3140}},
    {IDB_DEVICE_409, {0x5576}},
    {IDB_DEVICE_416, {0x4112, 0x4113}},
    {IDB_DEVICE_417, {0x3560}},
    {IDB_DEVICE_418, {0x3570}},
    {IDB_DEVICE_419, {0x3070, 0x3072, 0x3144, 0x6802}},
    {IDB_DEVICE_420, {0x6320, 0x6335}},
    {IDB_DEVICE_421, {0x4050}},
    {IDB_DEVICE_422, {0x6034}},
    {IDB_DEVICE_423, {0x6030}},
    {IDB_DEVICE_424, {0x6028}},
    {IDB_DEVICE_425, {0x6322, 0x6330}},
    {IDB_DEVICE_426, {0x6114}},
    {IDB_DEVICE_428, {0x6310, 0x6340, 0x6805, 0x6817}},
    {IDB_DEVICE_429, {0x3146, 0x3215}},
    {IDB_DEVICE_430, {0x5424, 0x5434}},
    {IDB_DEVICE_431, {0x5426}},
    {IDB_DEVICE_434, {0x3320}},
    {IDB_DEVICE_435, {0x3310}},
    {IDB_DEVICE_436, {0x3330}},
    {IDB_DEVICE_437, {0x0068, 0x6510, 0x6828}},
    {IDB_DEVICE_438, {0x6500, 0x6810}},
    {IDB_DEVICE_441, {0x3142}},
    {IDB_DEVICE_442, {0x3080, 0x3082, 0x3152, 0x6803}},
    {IDB_DEVICE_443, {0x3148, 0x3154, 0x3221}},
    {IDB_DEVICE_444, {0x6480, 0x6481}},
    {IDB_DEVICE_445, {0x6490, 0x6491, 0x6600, 0x6610}},
    {IDB_DEVICE_446, {0x3232, 0x3233}},
    {IDB_DEVICE_447, {0x6036}},
    {IDB_DEVICE_448, {0x3300}},
    {IDB_DEVICE_449, {0x5428}},
    {IDB_DEVICE_450, {0x3156, 0x3213}},
    {IDB_DEVICE_451, {0x3240}},
    {IDB_DEVICE_452, {0x6700}},
    {IDB_DEVICE_453, {0x3170, 0x3217, 0x321B, 0x321D}},
    {IDB_DEVICE_454, {0x3340, 0x3341}},
    {IDB_DEVICE_455, {0x3400}},
    {IDB_DEVICE_456, {0x3216}},
    {IDB_DEVICE_457, {0x3212}},
    {IDB_DEVICE_458, {0x3150}},
    {IDB_DEVICE_459, {0x3260}},
    {IDB_DEVICE_460, {0x3214}},
    {IDB_DEVICE_461, {0x6900}},
    {IDB_DEVICE_462, {0x5591, 0x5593, 0x5597}},
    {IDB_DEVICE_463, {0x5592, 0x5594}},
    {IDB_DEVICE_464, {0x3085}},
    {IDB_DEVICE_465, {0x5552}},
    {IDB_DEVICE_466, {0x5553}},
    {IDB_DEVICE_468, {0x6038}},
    {IDB_DEVICE_469, {0x6039}},
    {IDB_DEVICE_470, {0x6812}},
    {IDB_DEVICE_471, {0x3900}},
    {IDB_DEVICE_472, {0x6811}},
    {IDB_DEVICE_473, {0x6804}},
    {IDB_DEVICE_478, {0x5595, 0x5596, 0x5598}},
    {IDB_DEVICE_479, {0x6808}},
    {IDB_DEVICE_480, {0x5440, 0x5441, 0x5451}},
    {IDB_DEVICE_481, {0x6910}},
    {IDB_DEVICE_482, {0x5600}},
    {IDB_DEVICE_483, {0x3420}},
    {IDB_DEVICE_484, {0x3430}},
    {IDB_DEVICE_485, {0x3219}},
    {IDB_DEVICE_486, {0x5630, 0x5632}},
    {IDB_DEVICE_487, {0x3800}},
    {IDB_DEVICE_488, {0x6806}},
    {IDB_DEVICE_489, {0x6814}},
    {IDB_DEVICE_490, {0x6620}},
    {IDB_DEVICE_491, {0x6821}},
    {IDB_DEVICE_492, {0x6825}},
    {IDB_DEVICE_494, {0x3701}},
    {IDB_DEVICE_495, {0x321A, 0x3410}},
    {IDB_DEVICE_496, {0x6824}},
    {IDB_DEVICE_497, {0x683A}},
    {IDB_DEVICE_506, {0x6042}},
    {IDB_DEVICE_507, {0x6838}},
    {IDB_DEVICE_508, {0x6816, 0x6831, 0x6839, 0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04}},
};
// Pins the row count, so adding or removing a picture row means updating this number too.
static_assert(std::size(kPictures) == 160);
// Fails the build if HasUniqueProducts does not hold, since DevicePictureIdFor takes the first row
// containing the product.
static_assert(HasUniqueProducts(kPictures, &PictureRow::products));

// Pictures of the hardware variants of kProductPictureByVariant; any variant
// not listed shows kOtherVariantPicture. Variant 0 is also what a failed query
// returns.
struct VariantPicture {
  int variant;
  unsigned pictureId;
};
// Variants 0 and 11 share one picture, and variants 16 and 27 share another.
constexpr VariantPicture kVariantPictures[] = {
    {0, IDB_DEVICE_284},
    {11, IDB_DEVICE_284},
    {16, IDB_DEVICE_358},
    {27, IDB_DEVICE_358},
};
constexpr unsigned kOtherVariantPicture = IDB_DEVICE_360;

// Exact match on the variant. For example, 16 gives IDB_DEVICE_358, while 5 matches no row and
// gives IDB_DEVICE_360.
unsigned PictureOfVariant(int variant) {
  for (const VariantPicture& row : kVariantPictures) {
    if (row.variant == variant) return row.pictureId;
  }
  return kOtherVariantPicture;
}

}  // namespace

ProductTableView PicturesTable() {
  // Adds 0x4210 by itself, because it has no row in kPictures but still has a picture.
  return ProductTableView{"device pictures"}.AddRows(kPictures, &PictureRow::products).Add(kProductPictureByVariant);
}

bool PictureDependsOnHardwareVariant(int productId) {
  return productId == kProductPictureByVariant;
}

// The variant check comes before the table scan, so only 0x4210 calls the query. An empty query
// function counts as variant 0, giving IDB_DEVICE_284. A product in neither place gets
// IDB_PRODUCT_LOGO.
unsigned DevicePictureIdFor(int productId, const std::function<int()>& queryHardwareVariant) {
  if (PictureDependsOnHardwareVariant(productId)) {
    return PictureOfVariant(queryHardwareVariant ? queryHardwareVariant() : 0);
  }
  for (const PictureRow& row : kPictures) {
    if (row.products.Contains(productId)) return row.pictureId;
  }
  return IDB_PRODUCT_LOGO;
}
