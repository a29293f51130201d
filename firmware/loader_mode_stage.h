// The loader-mode stage of the camera-and-loader route: request 80 on the
// device's interface brings up a loader interface (product id 0x3120),
// which takes two images in blocks of at most 58 bytes over the 1023-byte
// request channel, each block checked by its CRC-16 (request 90) and the
// whole image by its running CRC (request 91, up to six attempts). A loader
// older than 1.0 type 2 number 1 takes the first image without the checks.
#pragma once

#include "firmware/route_frame.h"

// The tags of the steps up to the second loader session.
struct LoaderModeTags {
  const wchar_t* mode;
  const wchar_t* search;
  const wchar_t* begin;
  const wchar_t* plainWrite;
  const wchar_t* plainStatus;
  const wchar_t* checkedWrite;
  const wchar_t* checkedStatus;
  const wchar_t* verify;
  const wchar_t* end;
  const wchar_t* finish;
  const wchar_t* secondMode;
  const wchar_t* secondSearch;
};

// Loader mode, one image through the loader, its end (request 82 on the
// device between end and finish) and finish; then loader mode again (83 and
// 80). True with the second session's handle in loader; false after the
// job's failure texts were written.
bool WriteLoaderImage(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const ContainerImage& image,
                      const LoaderModeTags& tags);

// The camera-and-loader stage: the first image as above, the second through
// the second session, then request 71. True to go on, with the loader's
// handle in loader.
bool RunLoaderModeStage(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const ContainerImage& first,
                        const ContainerImage& second);
