// Writing the settings archive: before new firmware goes into a device, its
// settings as last read are saved to "<model>.kvtprarch" in the IMG folder
// beside the program, one "key=value" line each, so that the restore page can
// show them next to the archived firmware.
#pragma once

#include "model/device_settings.h"
#include "platform/ctime.h"
#include "platform/cstring.h"
#include "platform/types.h"

// The archive of a product: the IMG folder beside the program, the model's
// file-form name and the extension; empty when the program's folder is unknown.
CString SettingsArchivePath(int productId);

// The file's text for record, dated when: every key in order, each line ending
// in "\n" (the text-mode file makes it CR LF). Text values lose their control
// characters, so no value can start a line of its own.
CString ComposeSettingsArchive(const CDeviceSettings& record, const CTime& when);

// Writes the archive of productId from record and dates the record with the
// time written; the date stays when the file cannot be created. FALSE when
// the program's folder is unknown or the file cannot be created or written.
BOOL WriteSettingsArchive(CDeviceSettings& record, int productId);
