// The text engine's font side: face mapping, sizes, per-thread pango
// contexts and the metrics measured once per font.
#include "platform/gdi/fonts.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <cmath>
#include <cwctype>
#include <map>
#include <mutex>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/text_engine.h"

namespace platform::gdi {
namespace {

// Resolution given to each thread's font map.
constexpr double kDpi = 96.0;
constexpr int kDefaultEmPixels = 13;
// Fallback family that DescriptionFor appends to every family list.
constexpr const char* kCjkFamily = "WenQuanYi Micro Hei";
constexpr const char* kSansFamily = "Liberation Sans";
constexpr const char* kMonoFamily = "Liberation Mono";
constexpr const char* kSerifFamily = "Liberation Serif";
// The string Windows measures for dialog base units.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct FaceAlias {
  const wchar_t* face;
  const char* family;
};

// Matched case-insensitively and in order by ResolveFontFamily; faces not listed are passed
// through by name.
constexpr FaceAlias kFaceAliases[] = {
    {L"Arial", kSansFamily},
    {L"MS Sans Serif", kSansFamily},
    {L"MS Shell Dlg", kSansFamily},
    {L"MS Shell Dlg 2", kSansFamily},
    {L"Microsoft Sans Serif", kSansFamily},
    {L"Tahoma", kSansFamily},
    {L"Segoe UI", kSansFamily},
    {L"System", kSansFamily},
    {L"Courier New", kMonoFamily},
    {L"Times New Roman", kSerifFamily},
};

// Case folding uses towlower, so it follows the current C locale. The strings are equal only when
// both end together.
bool SameFace(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*b))) return false;
  }
  return *a == *b;
}

// With no face name, Windows chooses by pitch and family.
const char* FamilyForPitchAndFamily(BYTE pitchAndFamily) {
  // The low two bits hold the pitch and the high nibble the family. Fixed pitch is tested first,
  // so FIXED_PITCH with FF_ROMAN still gives the monospace family.
  if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return kMonoFamily;
  if ((pitchAndFamily & 0xF0) == FF_ROMAN) return kSerifFamily;
  return kSansFamily;
}

// Owns a font map and a context created from it; the destructor releases the context before the
// map.
struct TextEngine {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;

  TextEngine() {
    map = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), kDpi);
    context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey antialiasing, full hinting, hinted metrics and rounded glyph positions make text
    // advances land on whole pixels.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, TRUE);
  }
  ~TextEngine() {
    g_object_unref(context);
    g_object_unref(map);
  }
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;
};

// Pango units are 1/PANGO_SCALE (1024) of a pixel. E.g. 10241 units give 11 with CeilPixels and 10
// with RoundPixels.
int CeilPixels(int pangoUnits) { return (pangoUnits + PANGO_SCALE - 1) / PANGO_SCALE; }
int RoundPixels(int pangoUnits) { return (pangoUnits + PANGO_SCALE / 2) / PANGO_SCALE; }

PangoFontDescription* DescriptionFor(const std::string& family, int emPixels, const LOGFONTW& lf) {
  PangoFontDescription* desc = pango_font_description_new();
  // The fallback family is appended unless it is the family itself.
  const std::string families = family == kCjkFamily ? family : family + "," + kCjkFamily;
  pango_font_description_set_family(desc, families.c_str());
  pango_font_description_set_absolute_size(desc, emPixels * PANGO_SCALE);
  // Weights from FW_SEMIBOLD up become bold and all lighter ones normal; pango gets only these
  // two.
  pango_font_description_set_weight(desc, lf.lfWeight >= FW_SEMIBOLD ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return desc;
}

// Cell height (ascent + descent) per em of a family, for positive lfHeight.
double CellPerEm(const std::string& family) {
  // One lock covers lookup and measurement, so each family is measured once and concurrent callers
  // wait for it.
  static std::mutex mutex;
  static std::map<std::string, double> ratios;
  std::lock_guard lock(mutex);
  auto it = ratios.find(family);
  if (it != ratios.end()) return it->second;
  // Measured at a 1000-pixel em to keep rounding out of the ratio; e.g. a cell of 1150 pixels
  // gives 1.15.
  constexpr int kReference = 1000;
  LOGFONTW plain;
  PangoFontDescription* desc = DescriptionFor(family, kReference, plain);
  // Stays 1.0 if the font cannot be loaded or reports a cell height of zero or less.
  double ratio = 1.0;
  if (PangoFont* font = pango_context_load_font(ThreadPangoContext(), desc)) {
    PangoFontMetrics* m = pango_font_get_metrics(font, nullptr);
    const double cell = pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m);
    if (cell > 0) ratio = cell / (kReference * PANGO_SCALE);
    pango_font_metrics_unref(m);
    g_object_unref(font);
  }
  pango_font_description_free(desc);
  ratios.emplace(family, ratio);
  return ratio;
}

// What the font engine says of a face at a size: the same for every font
// object of that description, so it is measured once per run.
struct FaceMeasures {
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  int lineHeight = 0;
  int maxWidth = 0;
  int alphabetWidth = 0;  // the dialog base unit string, laid out
};

// If the font cannot be loaded, the metric fields stay 0, but the alphabet width is still laid out
// with the description.
FaceMeasures MeasureFace(PangoFontDescription* description) {
  FaceMeasures face;
  PangoContext* context = ThreadPangoContext();
  if (PangoFont* font = pango_context_load_font(context, description)) {
    PangoFontMetrics* m = pango_font_get_metrics(font, nullptr);
    face.ascent = CeilPixels(pango_font_metrics_get_ascent(m));
    face.descent = CeilPixels(pango_font_metrics_get_descent(m));
    face.averageWidth = RoundPixels(pango_font_metrics_get_approximate_char_width(m));
    face.lineHeight = RoundPixels(pango_font_metrics_get_height(m));
    pango_font_metrics_unref(m);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)), &extents);
    face.maxWidth = static_cast<int>(std::ceil(extents.max_x_advance));
    g_object_unref(font);
  }
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, kAlphabet, -1);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  face.alphabetWidth = logical.width;
  return face;
}

// Keyed by pango's string form of the description, so fonts with equal family, size, weight and
// style share one entry.
FaceMeasures MeasuredFace(PangoFontDescription* description) {
  static std::mutex mutex;
  static std::map<std::string, FaceMeasures> measured;
  char* text = pango_font_description_to_string(description);
  const std::string key = text;
  g_free(text);
  {
    std::lock_guard lock(mutex);
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
  }
  const FaceMeasures face = MeasureFace(description);
  std::lock_guard lock(mutex);
  measured.emplace(key, face);
  return face;
}

FontMetrics Measure(const FontObject& object) {
  const FaceMeasures face = MeasuredFace(object.Description());
  FontMetrics result{};
  TEXTMETRICW& tm = result.tm;
  tm.tmAscent = face.ascent;
  tm.tmDescent = face.descent;
  tm.tmAveCharWidth = face.averageWidth;
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // External leading is any line height beyond ascent plus descent, never negative.
  tm.tmExternalLeading = face.lineHeight > tm.tmHeight ? face.lineHeight - tm.tmHeight : 0;
  tm.tmMaxCharWidth = face.maxWidth;
  // Internal leading is the cell height beyond the em, e.g. ascent 12 plus descent 3 with a
  // 13-pixel em gives 2.
  tm.tmInternalLeading = tm.tmHeight > object.EmPixels() ? tm.tmHeight - object.EmPixels() : 0;
  tm.tmWeight = object.logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : object.logFont.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = object.logFont.lfItalic ? 1 : 0;
  tm.tmUnderlined = object.logFont.lfUnderline ? 1 : 0;
  tm.tmStruckOut = object.logFont.lfStrikeOut ? 1 : 0;
  tm.tmPitchAndFamily = object.logFont.lfPitchAndFamily;
  tm.tmCharSet = object.logFont.lfCharSet;
  // E.g. an alphabet 312 pixels wide gives (12 + 1) / 2 = 6.
  result.charDimensions.cx = (face.alphabetWidth / 26 + 1) / 2;
  result.charDimensions.cy = tm.tmHeight;
  return result;
}

// A process-wide counter starting at 1; relaxed ordering is enough since only uniqueness of the
// values is needed.
std::uint64_t NextFontSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

PangoContext* ThreadPangoContext() {
  // Built on a thread's first call and destroyed when that thread exits, so each thread gets its
  // own context.
  thread_local TextEngine engine;
  return engine.context;
}

FontObject::FontObject(const LOGFONTW& lf)
    : GdiObject(kKind), logFont(lf), serial(NextFontSerial()), family(ResolveFontFamily(lf)) {
  // Ends the stored face name inside the array whatever the caller passed.
  logFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

FontObject::~FontObject() {
  if (m_description) pango_font_description_free(m_description);
}

// A height given as a cell height needs the family's proportions, which
// take a font lookup: only a font in use pays for it.
void FontObject::Resolve() const {
  // Runs once per object, even across threads.
  std::call_once(m_resolved, [this] {
    m_emPixels = FontEmPixels(logFont);
    m_description = DescriptionFor(family, m_emPixels, logFont);
  });
}

int FontObject::EmPixels() const {
  Resolve();
  return m_emPixels;
}

PangoFontDescription* FontObject::Description() const {
  Resolve();
  return m_description;
}

const FontMetrics& FontObject::Metrics() const {
  std::call_once(m_measured, [this] { m_metrics = Measure(*this); });
  return m_metrics;
}

}  // namespace platform::gdi

// fontconfig loses a few bytes while parsing its configuration files; that is
// the system library's, not ours, so leak checking leaves it out.
#if defined(__SANITIZE_ADDRESS__)  // g++
#define VARLO_LEAK_CHECKED 1
#elif defined(__has_feature)       // clang
#if __has_feature(address_sanitizer)
#define VARLO_LEAK_CHECKED 1
#endif
#endif
#if defined(VARLO_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform {

// Called only to build the calling thread's engine; the returned context is not used.
void StartFontEngine() { gdi::ThreadPangoContext(); }

std::string ResolveFontFamily(const LOGFONTW& font) {
  wchar_t face[LF_FACESIZE];
  // Copies at most LF_FACESIZE-1 characters and terminates, so an unterminated lfFaceName is not
  // read past the array.
  std::wcsncpy(face, font.lfFaceName, LF_FACESIZE - 1);
  face[LF_FACESIZE - 1] = L'\0';
  if (face[0] == L'\0') return gdi::FamilyForPitchAndFamily(font.lfPitchAndFamily);
  for (const gdi::FaceAlias& alias : gdi::kFaceAliases) {
    if (gdi::SameFace(face, alias.face)) return alias.family;
  }
  // An unknown face is used as the family name, converted to UTF-8.
  return gdi::ToUtf8(face);
}

int FontEmPixels(const LOGFONTW& font) {
  // A negative height is the em directly, e.g. -16 gives 16.
  if (font.lfHeight < 0) return -font.lfHeight;
  if (font.lfHeight == 0) return gdi::kDefaultEmPixels;
  // A positive cell height is divided by the family's cell-per-em ratio, e.g. 16 with a ratio of
  // 1.15 gives 14. The result is at least 1.
  const int em = static_cast<int>(std::lround(font.lfHeight / gdi::CellPerEm(ResolveFontFamily(font))));
  return em < 1 ? 1 : em;
}

SIZE GetFontCharDimensions(HFONT font) {
  auto object = gdi::Lookup<gdi::FontObject>(ToGdiObj(font));
  // An unknown handle gives an empty SIZE.
  if (!object) return SIZE{};
  return object->Metrics().charDimensions;
}

}  // namespace platform
