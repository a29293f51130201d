/*
 * Hands each embedded picture's id, size and pixels to the platform, in the order Pictures() lists
 * them.
 */
#include "res/pictures.h"

#include "platform/gdi/bitmaps.h"
#include "res/pictures/picture_data.h"

namespace res {

void RegisterPictures() {
  for (const pictures::PictureData& picture : pictures::Pictures()) {
    platform::RegisterBitmapPixels(picture.id, picture.width, picture.height, picture.pixels);
  }
}

}  // namespace res
