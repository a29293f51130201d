/*
 * Parses the firmware catalogue text in one pass. Each nonempty line is split into up to four
 * trimmed fields, and the number of separators decides the kind of entry. Lines of the given model
 * fill a CatalogueOffer. The parse returns as soon as a line shows that the model's block has
 * ended.
 */
#include "firmware/firmware_catalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/firmware_version.h"
#include "text/language_names.h"

namespace {

constexpr const wchar_t* kOtaLanguage = L"OTA";
constexpr int kMaxSeparators = 3;

// A line's trimmed fields, as many as it has separators and one more.
struct Fields {
  std::array<CString, kMaxSeparators + 1> field;
  int separators = 0;
  const CString& operator[](int index) const { return field[static_cast<std::size_t>(index)]; }
};

Fields SplitFields(std::wstring_view rest) {
  Fields fields;
  for (; fields.separators < kMaxSeparators; ++fields.separators) {
    // The search starts at 1, so a colon that begins what remains stays in the field: ":a:b"
    // splits into ":a" and "b".
    const std::size_t colon = rest.find(L':', 1);
    if (colon == std::wstring_view::npos) break;
    fields.field[static_cast<std::size_t>(fields.separators)] = CString(rest.substr(0, colon));
    rest.remove_prefix(colon + 1);
  }
  // Whatever follows the third colon is the last field, colons included.
  fields.field[static_cast<std::size_t>(fields.separators)] = CString(rest);
  for (int i = 0; i <= fields.separators; ++i) fields.field[static_cast<std::size_t>(i)].Trim();
  return fields;
}

void ReadVersion(CatalogueOffer& offer, const CString& field, bool fourPart) {
  const CString version = field.Mid(1);
  if (fourPart) {
    if (!ParseVersion4(version, &offer.type, &offer.number, &offer.major, &offer.minor)) {
      // A four-part version that fails to parse leaves all four parts at 0.
      offer.type = offer.number = offer.major = offer.minor = 0;
    }
  } else {
    ParseVersion2(version, &offer.major, &offer.minor);
  }
}

int FindEdition(const CatalogueOffer& offer, const CString& language) {
  for (std::size_t i = 0; i < offer.editions.size(); ++i) {
    if (offer.editions[i].language.CompareNoCase(language) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CatalogueOffer ParseFirmwareCatalogue(const CString& text, const CString& model, bool fourPart,
                                      const CString& firmwareLanguage) {
  CatalogueOffer offer;
  bool genericFound = false;
  bool languageFound = false;
  // One pass, each line looked at where it stands: LF ends a line, an empty
  // line is none.
  const std::wstring_view all = text.str();
  // start <= size lets a last line without LF be read, because end is clamped to the text's end.
  // An empty line, and the position right after a final LF, give end == start and are skipped.
  for (std::size_t start = 0, end = 0; start <= all.size(); start = end + 1) {
    end = std::min(all.find(L'\n', start), all.size());
    if (end == start) continue;
    const Fields fields = SplitFields(all.substr(start, end - start));
    // An empty model makes ours false on every line, so nothing is found and the offer stays at
    // its defaults.
    const bool ours = !model.IsEmpty() && fields[0] == model;
    const bool found = genericFound || languageFound;
    switch (fields.separators) {
      case 0:
        if (found) return offer;
        break;
      case 1:
        if (!found) break;
        // A number line ends the parse. It sets offer.number only when it names this model.
        if (ours) offer.number = _wtoi(fields[1]);
        return offer;
      case 2:
        if (found) return offer;
        if (!ours) break;
        genericFound = true;
        ReadVersion(offer, fields[1], fourPart);
        offer.serverPath = fields[2];
        break;
      default: {
        const CString& language = fields[2];
        // An OTA edition of this model ends the parse without being listed.
        if (ours && language == kOtaLanguage) return offer;
        if (genericFound) return offer;
        if (!ours) {
          if (languageFound) return offer;
          break;
        }
        // Languages are compared without case, so a repeated language keeps the path from its
        // first line.
        if (FindEdition(offer, language) >= 0) break;  // listed already
        // No firmware comes in more editions than there are languages.
        if (offer.editions.size() >= static_cast<std::size_t>(kLanguageIdCount)) break;
        if (!languageFound) {
          languageFound = true;
          ReadVersion(offer, fields[1], fourPart);
          offer.editions.push_back({fields[3], language});
          // The first edition is selected by default. A later one whose language equals
          // firmwareLanguage, without case, takes over.
          offer.selected = 0;
          offer.serverPath = fields[3];
          break;
        }
        offer.editions.push_back({fields[3], language});
        if (language.CompareNoCase(firmwareLanguage) == 0) {
          // The index is looked up by the translated name. When that name is not among the listed
          // languages, selected becomes -1.
          offer.selected = FindEdition(offer, TranslateLanguageName(language, 0));
          offer.serverPath = fields[3];
        }
        break;
      }
    }
  }
  return offer;
}
