// The program's pictures (bitmaps and the application icon), registered
// with the platform under their resource ids.
#pragma once

namespace res {

// Registers every picture; LoadBitmap and LoadImage then find them by id.
// Calling it again registers the same data again.
void RegisterPictures();

}  // namespace res
