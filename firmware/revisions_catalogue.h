// The server's catalogue of archived firmware, "Revisions": one image a
// line, "model:vVERSION:path" or "model:vVERSION:language:path" (fields
// trimmed; the path keeps any further ':'). The first line of the model and
// the archived version decides: a three-field line offers one image, a
// four-field line opens a run of consecutive lines of that model and version,
// one edition per language, which ends at the first line outside it.
#pragma once

#include "firmware/job_context.h"
#include "model/device_settings.h"
#include "platform/cstring.h"

struct RevisionLine {
  int fields = 0;  // 3 or 4 for a catalogue entry
  CString model;
  CString version;  // without its leading letter
  CString language;
  CString path;
};

// A line cut into its fields; an empty model, version or language ends the
// cut there (the line then has fewer fields).
RevisionLine SplitRevisionLine(const CString& line);

// The offer of the archived version in the catalogue's text: into the job the
// offered version, its image path and, for four-field lines, one edition per
// language (the one of firmwareLanguage selected when the run holds it, else
// the first). The job's restore readiness and finished flag become 1 when an
// image of that version exists. Returns the selected edition, -1 for none.
int ScanRevisionsCatalogue(const CString& text, const CString& model, bool fourPartVersions,
                           const CDeviceSettings& archived, const CString& firmwareLanguage,
                           CFirmwareJobContext& job);
