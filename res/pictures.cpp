#include "res/pictures.h"

#include "platform/gdi/bitmaps.h"
#include "res/pictures/picture_data.h"

namespace res {

void RegisterPictures() {
  for (const pictures::PictureData& picture : pictures::Pictures()) {
    platform::RegisterBitmapPng(picture.id, picture.png, picture.size);
  }
}

}  // namespace res
