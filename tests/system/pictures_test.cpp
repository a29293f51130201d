#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/gdi_objects.h"
#include "res/picture_ids.h"
#include "res/pictures.h"
#include "res/pictures/picture_data.h"

namespace {

struct Size {
  int w;
  int h;
};

constexpr std::uint32_t kMask = 0xFF00FF;  // RGB(255,0,255) as 0xRRGGBB

std::uint32_t Pixel(const platform::BitmapImage& image, int x, int y) {
  return image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.w) + static_cast<std::size_t>(x)] &
         0xFFFFFF;
}

bool IsFlag(unsigned id) { return std::find(std::begin(kFlagPictureIds), std::end(kFlagPictureIds), id) != std::end(kFlagPictureIds); }

// Pictures shown in the wizard header's device place (the generic picture 186
// is the product logo, sized for the message box symbol, and is not one).
std::vector<unsigned> HeaderDevicePictureIds() {
  const std::set<unsigned> others = {IDI_APP_ICON,   IDB_WARNING,        IDB_PRODUCT_LOGO, IDB_HELP_BUTTON,
                                     IDB_PAGE_FRAME, IDB_CHECKBOX_STRIP, IDB_WELCOME,        IDB_BACKGROUND};
  std::vector<unsigned> ids;
  for (const unsigned id : AllPictureIds()) {
    if (!others.count(id) && !IsFlag(id)) ids.push_back(id);
  }
  return ids;
}

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { res::RegisterPictures(); }

  static std::shared_ptr<const platform::BitmapImage> Image(unsigned id) {
    auto image = platform::FindBitmap(id);
    EXPECT_NE(image, nullptr) << "picture " << id;
    return image;
  }
};

TEST_F(Pictures, EveryPictureIdLoadsAndNothingElseIsEmbedded) {
  const std::vector<unsigned> ids = AllPictureIds();
  std::set<unsigned> embedded;
  for (const auto& picture : res::pictures::Pictures()) embedded.insert(picture.id);
  EXPECT_EQ(embedded, std::set<unsigned>(ids.begin(), ids.end()));

  for (const unsigned id : ids) {
    HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCE(id));
    ASSERT_NE(bitmap, nullptr) << "picture " << id;
    BITMAP info{};
    CBitmap::FromHandle(bitmap)->GetBitmap(&info);
    EXPECT_GT(info.bmWidth, 0) << "picture " << id;
    EXPECT_GT(info.bmHeight, 0) << "picture " << id;
    DeleteObject(bitmap);
  }
}

TEST_F(Pictures, SizesFitThePlacesTheyAreDrawnIn) {
  struct Case {
    unsigned id;
    Size size;
  };
  const Case fixed[] = {
      {IDB_WELCOME, {551, 273}},        {IDB_CHECKBOX_STRIP, {80, 20}}, {IDB_HELP_BUTTON, {16, 16}},
      {IDB_WARNING, {64, 64}},          {IDB_PRODUCT_LOGO, {64, 64}}, {IDB_BACKGROUND, {834, 456}},
      {IDB_PAGE_FRAME, {634, 291}},     {IDI_APP_ICON, {32, 32}},
  };
  for (const Case& c : fixed) {
    auto image = Image(c.id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, c.size.w) << "picture " << c.id;
    EXPECT_EQ(image->h, c.size.h) << "picture " << c.id;
  }
  // The language flag static and the header's device place keep one size.
  for (const unsigned id : kFlagPictureIds) {
    auto image = Image(id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 18) << "flag " << id;
    EXPECT_EQ(image->h, 12) << "flag " << id;
  }
  for (const unsigned id : HeaderDevicePictureIds()) {
    auto image = Image(id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 66) << "device picture " << id;
    EXPECT_EQ(image->h, 37) << "device picture " << id;
  }
}

// The header draws a device picture with its top-left colour transparent, so
// that colour must be the picture's background all round and the device must
// be drawn in other colours.
TEST_F(Pictures, DevicePicturesHaveTheirBackgroundInTheTopLeftPixel) {
  std::vector<unsigned> ids = HeaderDevicePictureIds();
  ids.push_back(IDB_PRODUCT_LOGO);
  for (const unsigned id : ids) {
    auto image = Image(id);
    ASSERT_NE(image, nullptr);
    const std::uint32_t key = Pixel(*image, 0, 0);
    EXPECT_EQ(Pixel(*image, image->w - 1, 0), key) << "picture " << id;
    EXPECT_EQ(Pixel(*image, 0, image->h - 1), key) << "picture " << id;
    EXPECT_EQ(Pixel(*image, image->w - 1, image->h - 1), key) << "picture " << id;
    const auto drawn = std::count_if(image->argb.begin(), image->argb.end(),
                                     [key](std::uint32_t p) { return (p & 0xFFFFFF) != key; });
    EXPECT_GT(drawn, static_cast<long>(image->argb.size() / 10)) << "picture " << id;
  }
}

TEST_F(Pictures, CheckBoxStripHasFourImagesOnTheMaskColour) {
  auto strip = Image(IDB_CHECKBOX_STRIP);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->w, 80);
  for (int i = 0; i < 4; ++i) {
    const int left = 20 * i;
    for (const auto& [x, y] : {std::pair{left, 0}, {left + 19, 0}, {left, 19}, {left + 19, 19}}) {
      EXPECT_EQ(Pixel(*strip, x, y), kMask) << "image " << i << " at " << x << "," << y;
    }
    EXPECT_NE(Pixel(*strip, left + 10, 10), kMask) << "image " << i;
  }
  // A marked image differs from its unmarked neighbour in the middle only.
  EXPECT_NE(Pixel(*strip, 10, 10), Pixel(*strip, 30, 10));
  EXPECT_NE(Pixel(*strip, 50, 10), Pixel(*strip, 70, 10));
  EXPECT_NE(Pixel(*strip, 10, 10), Pixel(*strip, 50, 10));  // the greyed images look greyed
  // The mask is cut out exactly: no edge pixel is a blend of a grey ring
  // and the mask colour, which would show as a purple rim.
  for (int y = 0; y < strip->h; ++y) {
    for (int x = 0; x < strip->w; ++x) {
      const std::uint32_t p = Pixel(*strip, x, y);
      if (p == kMask) continue;
      const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      EXPECT_LE(std::min(r, b) - g, 16) << "a magenta tint at " << x << "," << y;
    }
  }
}

TEST_F(Pictures, EachLanguageHasItsOwnFlag) {
  std::set<std::vector<std::uint32_t>> flags;
  for (const unsigned id : kFlagPictureIds) {
    auto image = Image(id);
    ASSERT_NE(image, nullptr);
    flags.insert(image->argb);
  }
  EXPECT_EQ(flags.size(), std::size(kFlagPictureIds));
}

}  // namespace
