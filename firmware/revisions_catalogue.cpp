/*
 * Reads the text catalogue of archived firmware line by line and records in the job which image
 * restores the archived version. SplitRevisionLine cuts a line at up to three colons into model,
 * version, optional language and path. ScanRevisionsCatalogue compares each line's model and
 * parsed version with the archived settings. On a match, Offer stores the offered version and
 * path. Four-field lines add one file choice per language; a matching three-field line offers its
 * single image and ends the scan.
 */
#include "firmware/revisions_catalogue.h"

#include "model/firmware_version.h"
#include "text/language_names.h"

namespace {

constexpr int kSeparatedFields = 3;

CString Trimmed(CString text) {
  text.Trim(L" \t\r\n");
  return text;
}

// The version of a line, and whether it is the archived one.
bool IsArchivedVersion(const RevisionLine& line, bool fourPartVersions, const CDeviceSettings& archived,
                       FirmwareVersion* version) {
  if (fourPartVersions) {
    // Four-part versions must match in type, number, major and minor; two-part versions only in
    // major and minor.
    ParseVersion4(line.version, &version->secondaryType, &version->secondary, &version->major, &version->minor);
    return archived.CompareFirmwareVersion4(version->major, version->minor, version->secondaryType,
                                            version->secondary) == 0;
  }
  ParseVersion2(line.version, &version->major, &version->minor);
  return archived.CompareFirmwareVersion2(version->major, version->minor) == 0;
}

void Offer(CFirmwareJobContext& job, const FirmwareVersion& version, const CString& path) {
  job.m_restoreReady = 1;
  job.m_finished = 1;
  job.m_offeredMajor = version.major;
  job.m_offeredMinor = version.minor;
  job.m_offeredType = version.secondaryType;
  job.m_offeredNumber = version.secondary;
  job.m_serverImagePath = path;
}

}  // namespace

RevisionLine SplitRevisionLine(const CString& line) {
  RevisionLine split;
  CString fields[kSeparatedFields];
  CString rest = line;
  int cut = 0;
  // "M:v1.2:en:a:b" cuts three times into M, v1.2 and en, and the rest "a:b" becomes the path with
  // its colon kept (4 fields). "M:v1.2:p" stops after two cuts and gives 3 fields with path p.
  for (; cut < kSeparatedFields; ++cut) {
    const int separator = rest.Find(L':');
    if (separator < 0) break;
    // An empty field ends the cut: the line has the fields found so far.
    if (separator == 0) {
      // Such a line counts 0 to 2 fields, so the scan never takes it for an entry.
      split.fields = cut;
      return split;
    }
    fields[cut] = Trimmed(rest.Left(separator));
    rest = rest.Mid(separator + 1);
  }
  split.fields = cut + 1;
  split.model = fields[0];
  // Drops the first character, the v of "v1.2".
  split.version = fields[1].Mid(1);
  if (cut == kSeparatedFields) split.language = fields[2];
  if (cut >= kSeparatedFields - 1) split.path = Trimmed(rest);
  return split;
}

int ScanRevisionsCatalogue(const CString& text, const CString& model, bool fourPartVersions,
                           const CDeviceSettings& archived, const CString& firmwareLanguage,
                           CFirmwareJobContext& job) {
  bool matched = false;
  int selected = -1;
  int start = 0;
  while (start < text.GetLength()) {
    const int end = text.Find(L'\n', start);
    // A last line without a newline runs to the end of the text.
    const RevisionLine line = SplitRevisionLine(end < 0 ? text.Mid(start) : text.Mid(start, end - start));
    start = end < 0 ? text.GetLength() : end + 1;
    FirmwareVersion version;
    if (line.fields == 4) {
      if (line.model != model || !IsArchivedVersion(line, fourPartVersions, archived, &version)) {
        // Once a run has matched, the first line of another model or version ends it.
        if (matched) break;
        continue;
      }
      // No firmware comes in more editions than there are languages.
      if (job.m_choiceCount >= kLanguageIdCount || job.FindLanguageCode(line.language) >= 0) continue;
      job.AddFileChoice(line.path, line.language);
      if (!matched) {
        matched = true;
        Offer(job, version, line.path);
        selected = 0;
      } else if (line.language.CompareNoCase(firmwareLanguage) == 0) {
        selected = job.m_choiceCount - 1;
        job.m_serverImagePath = line.path;
      }
    } else if (line.fields == 3) {
      // After a run, a three-field line ends the scan; before any match, a matching one returns -1
      // at once.
      if (matched) break;
      if (line.model != model) continue;
      // All four parts of a four-part version, as on four-field lines: a
      // build of another type or number is not the archived firmware.
      if (IsArchivedVersion(line, fourPartVersions, archived, &version)) {
        Offer(job, version, line.path);
        return -1;
      }
    } else if (matched) {
      break;
    }
  }
  return selected;
}
