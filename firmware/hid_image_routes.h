// The routes that write a container's images over the 1023-byte request
// channel: each image is begun (request 5), sent in data blocks of at most
// 1019 bytes (request 6, each block followed by a status read) and ended
// (request 7); finish requests (8) close the interfaces that need them.
#pragma once

#include <functional>
#include <optional>

#include "firmware/route_frame.h"

// The two-interface headsets: the image type chooses the interface (0 and 2
// the first, others the second); types 0 and 1 ask for the finish request.
void RunHidImageUpdate(RouteJob job);
// 0x4210: the same over the short table, behind a version gate on hardware
// variants 16 and 27 and a product test of NUL-padded containers.
void RunHidImageUpdateVersionGate(RouteJob job);
// The identity-checked products (0x5410 family, 0x60xx): the images on the
// wizard's handles, a ready poll (request 13), the finish on the first
// interface only, and 65 s while the device restarts.
void RunHidImageUpdateWithReboot(RouteJob job);
// The 0x3210 family: image 2 over the report channel of the 0x3220 loader
// interface, images 0 and 1 over the request channel, then the device's
// voice-prompt language back after it restarted.
void RunReportAndHidUpdate(RouteJob job);
// 0x6042: its own handle, each image finished on its own (the last block
// marked with request 14), the device restarted and asked for its status
// before the next.
void RunHidImageUpdateReopen(RouteJob job);

// The device's interfaces for a route: the wizard's handles, or when the
// wizard holds none, the product's own, opened here and closed with this.
struct RouteHandles {
  explicit RouteHandles(const RouteJob& job);
  ~RouteHandles();
  RouteHandles(const RouteHandles&) = delete;
  RouteHandles& operator=(const RouteHandles&) = delete;

  HANDLE first = nullptr;
  HANDLE second = nullptr;
  HANDLE ownFirst = nullptr;
  HANDLE ownSecond = nullptr;
};

// The stage of the two-interface routes on its own: every image of the
// table to its interface (begin, data blocks with their status reads, end),
// then the finish requests. False at the first failed exchange or once
// cancelled says so.
bool SendImagesToInterfaces(HANDLE* first, HANDLE* second, const FirmwareContainer& container, ImageTable table,
                            const std::function<bool()>& cancelled);

// The version a file name gives ("...-v1.7.5.img" gives 1.7.5), as the gate
// reads it; nothing when the name holds no '.' after its cuts.
struct FileNameVersion {
  int major = 0;
  int minor = 0;
  int third = 0;
};
std::optional<FileNameVersion> VersionOfImageFileName(const CString& path);
// The voice-prompt language code a file name ends with ("..._fr.img" gives
// "fr"), taken at the same cut; empty when the name has none.
CString LanguageCodeOfImageFileName(const CString& path);
