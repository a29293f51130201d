// The program's check for a newer version of itself: the update list on the
// server, the version rule, the installer name the list may offer, and the
// installer download that runs on its own thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "net/http_download.h"
#include "platform/cstring.h"
#include "platform/types.h"

// The first field of this program's lines in the update list.
constexpr const wchar_t* kManagerProductKey = L"VARLOHelmetsDeviceManagerForWindows";
// The update list, in the server's x64 folder.
constexpr const wchar_t* kManagerUpdateListName = L"Software";

// What the update list offers. Without a version line of this program the
// version stays 1.0 (a build line may still set the build).
struct ManagerUpdateOffer {
  BOOL hasVersionLine = 0;
  int major = 1;
  int minor = 0;
  int build = 0;
  // The third field of the accepted version line (before one is accepted:
  // of the last line with three fields), trimmed and not yet checked.
  CString installerName;
};

// Reads the list: lines split as the settings file splits them, fields
// separated by colons. The first version line "key:v<major>.<minor>:<installer>"
// of this program counts; a build line "key:<build>" counts before it or
// directly after it, and the line after the version line ends the list.
ManagerUpdateOffer ParseManagerUpdateList(const CString& text);

// TRUE when major.minor.build is above the running 1.0.0.
BOOL IsNewerManagerVersion(int major, int minor, int build);

// True for a bare file name: not empty, not only dots, no "/" or "\", no
// "..", no control characters. The name becomes a URL path and the Save As
// dialog's proposed name, so nothing else is accepted.
bool IsAcceptableInstallerName(const CString& name);

// True when the list offers an update the user may be asked about: a version
// line of this program, newer than the running one, with an acceptable name.
bool OffersManagerUpdate(const ManagerUpdateOffer& offer);

// The name as one URL path segment: its UTF-8 bytes, every byte other than
// letters, digits and "-._~" written as %XX.
CString EncodeUrlPathSegment(const CString& name);

// One installer download. The page and the download thread share it, so the
// thread never touches the page and may even outlive it safely.
struct InstallerDownload {
  CString url;
  CString name;  // on the server: says what format the installer has
  CString path;
  CDownloadProgress progress;
  std::atomic<int> result{0};         // HttpDownload's result, valid once finished
  std::atomic<bool> finished{false};  // set last, after the file is closed
};

// Thread routine: downloads download.url into download.path with progress,
// stores a negative result in progress.m_done too, then raises finished. A
// body that is not the installer its name says fails as an empty one does,
// and leaves no file.
void DownloadUpdateThread(InstallerDownload& download);

// The percentage to show while the download runs: done of total, at most 99
// (100 is shown only once the thread reports the end); -1 while nothing is
// known yet (no total, or a failure code in done).
int DownloadPercent(std::int32_t total, std::int32_t done);
