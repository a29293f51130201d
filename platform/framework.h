// Everything the system's code uses of the platform layer, in one include:
// strings, files, time, threads, the clock, drawing, windows, dialogs and the
// standard controls.
#pragma once

#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/ctime.h"
#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/file_find.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/thread.h"
#include "platform/types.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/message_map.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
