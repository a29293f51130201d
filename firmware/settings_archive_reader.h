// Reading the settings archive back for the FIRMWARE RESTORE page: lines of
// "key=value" (CR LF or LF), each key as the writer's table names it; the
// first '=' divides, white space around key and value goes. Every read starts
// from a fresh record, so nothing of an earlier archive survives one that
// lacks a key. Numbered keys whose number lies outside their group, unknown
// keys and lines without a key are ignored; a date that does not read whole
// leaves the record undated; an FM region outside 0 to 5 reads as 0.
#pragma once

#include "model/device_settings.h"
#include "model/settings_archive_keys.h"
#include "platform/cstring.h"

// The archive's text into a fresh record; presence, when given, learns which
// words and flags the archive held.
CDeviceSettings ParseSettingsArchive(const CString& text, ArchivePresence* presence = nullptr);

// An archive is a few kilobytes (the writer's longest, every number at its
// widest and every text at the most a device can send, is about 3 KB): a
// file beyond this is no archive and is not read.
constexpr unsigned long long kLargestSettingsArchiveBytes = 64 * 1024;

// The file's text (ANSI) into record; false, with record fresh, when the
// file cannot be read or is larger than an archive can be.
bool ReadSettingsArchiveFile(const CString& path, CDeviceSettings& record, ArchivePresence* presence = nullptr);
