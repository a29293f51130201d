// CDC: text drawing and measuring with pango.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cwchar>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gdi/dc_impl.h"
#include "platform/gdi/text_engine.h"

using namespace platform::gdi;

namespace {

// The text as pango gets it: prefixes resolved, control characters mapped.
struct PreparedText {
  std::string utf8;
  std::vector<std::pair<std::size_t, std::size_t>> underlined;  // byte ranges
};

// What a character turns into: nothing, a space, or itself.
std::optional<wchar_t> Shown(wchar_t c, UINT format) {
  // A null character is dropped from the text altogether.
  if (c == L'\0') return std::nullopt;
  // Without DT_EXPANDTABS a tab shows as one space; with it, the tab stays and MakeLayout sets the
  // tab stops.
  if (c == L'\t' && !(format & DT_EXPANDTABS)) return L' ';
  // On a single line a CR is dropped and an LF becomes a space, so "a\r\nb" shows as "a b".
  if (format & DT_SINGLELINE) {
    if (c == L'\r') return std::nullopt;
    if (c == L'\n') return L' ';
  }
  return c;
}

PreparedText Prepare(const wchar_t* text, int count, UINT format) {
  PreparedText out;
  out.utf8.reserve(static_cast<std::size_t>(count));
  // With prefixes on, "&x" shows x underlined, "&&" shows one '&' without underline, and
  // DT_HIDEPREFIX keeps the character but drops its underline; "&File" gives "File" with byte
  // range [0, 1) underlined.
  const bool prefixes = !(format & DT_NOPREFIX);
  for (int i = 0; i < count; ++i) {
    wchar_t c = text[i];
    bool underline = false;
    if (prefixes && c == L'&') {
      if (i + 1 >= count) break;  // a trailing '&' shows nothing
      // The character after '&' still passes through Shown, so it can be mapped or dropped like
      // any other.
      c = text[++i];
      underline = c != L'&' && !(format & DT_HIDEPREFIX);
    }
    const std::optional<wchar_t> shown = Shown(c, format);
    if (!shown) continue;
    const std::size_t start = out.utf8.size();
    AppendUtf8(out.utf8, *shown);
    // Ranges are byte offsets into the UTF-8 text, the unit pango attribute indices use, so a
    // multibyte character is covered by its whole encoding.
    if (underline) out.underlined.emplace_back(start, out.utf8.size());
  }
  return out;
}

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// pango_attr_list_insert takes ownership of the attribute, so it is not freed here.
void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

LayoutPtr MakeLayout(const FontObject& font, const PreparedText& text, UINT format) {
  LayoutPtr layout(pango_layout_new(ThreadPangoContext()));
  PangoLayout* l = layout.get();
  // Layouts come from this thread's pango context, so each layout is used only on the thread that
  // made it.
  pango_layout_set_font_description(l, font.Description());
  pango_layout_set_text(l, text.utf8.data(), static_cast<int>(text.utf8.size()));
  if (format & DT_SINGLELINE) pango_layout_set_single_paragraph_mode(l, TRUE);
  // A list is built only when something is underlined or struck out; the font's underline and
  // strikeout span the whole text, prefix underlines only their own ranges.
  if (!text.underlined.empty() || font.logFont.lfUnderline || font.logFont.lfStrikeOut) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.logFont.lfUnderline) {
      AddAttribute(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, text.utf8.size());
    }
    if (font.logFont.lfStrikeOut) {
      AddAttribute(attributes, pango_attr_strikethrough_new(TRUE), 0, text.utf8.size());
    }
    for (const auto& [start, end] : text.underlined) {
      AddAttribute(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
    }
    pango_layout_set_attributes(l, attributes);
    // The layout keeps its own reference to the list, so this one is dropped.
    pango_attr_list_unref(attributes);
  }
  if (format & DT_EXPANDTABS) {
    // Tab stops every eight average characters.
    const int tabWidth = std::max<int>(1, 8 * font.Metrics().tm.tmAveCharWidth);
    // Positions are in pixels, and with a single stop pango repeats its spacing, so an average
    // width of 7 pixels gives stops every 56 pixels; the max with 1 keeps a zero average width
    // from giving zero-width stops.
    PangoTabArray* tabs = pango_tab_array_new_with_positions(1, TRUE, PANGO_TAB_LEFT, tabWidth);
    pango_layout_set_tabs(l, tabs);
    pango_tab_array_free(tabs);
  }
  return layout;
}

struct Line {
  PangoLayoutLine* line;
  // The x of the line's logical extents, subtracted when drawing so the text starts at the aligned
  // left edge.
  int logicalX;
  // Pixel width, without trailing blanks on a line that wraps.
  int width;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The laid-out lines; a line that wraps does not count its trailing blanks.
std::vector<Line> CollectLines(PangoLayout* layout, const std::string& utf8) {
  std::vector<Line> lines;
  for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(line, nullptr, &logical);
    Line entry{line, logical.x, logical.width};
    // A line ends in a soft wrap when a next line exists and does not start a new paragraph.
    const bool wraps = item->next && !static_cast<PangoLayoutLine*>(item->next->data)->is_paragraph_start;
    if (wraps) {
      // Spaces and tabs are scanned back byte by byte from the line end; for "word  " wrapping
      // after the two spaces, end moves back two bytes.
      int end = line->start_index + line->length;
      while (end > line->start_index && IsSpace(utf8[static_cast<std::size_t>(end - 1)])) --end;
      if (end < line->start_index + line->length) {
        int x = 0;
        // The x of the first trailing blank, in pango units, becomes the width measured from the
        // line's logical left edge.
        pango_layout_line_index_to_x(line, end, FALSE, &x);
        entry.width = PANGO_PIXELS(x) - logical.x;
      }
    }
    lines.push_back(entry);
  }
  return lines;
}

// A laid-out text and its lines (which point into the layout).
struct LaidOut {
  // The lines' PangoLayoutLine pointers live only as long as this layout, so the two are kept and
  // evicted together.
  LayoutPtr layout;
  std::vector<Line> lines;
};

// How a layout is shaped besides its font and text.
struct Shape {
  UINT format = 0;  // the bits MakeLayout and the wrapping read
  int width = -1;   // pango width in pixels, -1 for none
  int height = 0;   // pango height in lines (negative), 0 for none
  bool ellipsize = false;
};

// Layouts of recent texts, per thread (as the pango context is): a repaint
// draws the same texts again, and laying them out is most of its cost. The
// least recently used layout goes once the cache is full.
class LayoutCache {
 public:
  const LaidOut& Get(const FontObject& font, const PreparedText& text, const Shape& shape) {
    std::string key = Key(font, text, shape);
    if (auto it = m_index.find(key); it != m_index.end()) {
      // A hit moves the entry to the front; splice keeps list iterators valid, so the index needs
      // no update.
      m_order.splice(m_order.begin(), m_order, it->second);
      return it->second->second;
    }
    // On a miss, width, wrap, ellipsis and height are all set before the lines are collected,
    // since each changes where pango breaks lines.
    LaidOut laidOut{MakeLayout(font, text, shape.format), {}};
    PangoLayout* layout = laidOut.layout.get();
    // Pixels are converted to pango units; a width of -1 leaves the layout unbounded.
    if (shape.width >= 0) pango_layout_set_width(layout, shape.width * PANGO_SCALE);
    if (shape.format & DT_WORDBREAK) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (shape.ellipsize) {
      // DT_PATH_ELLIPSIS cuts the middle of the text; DT_END_ELLIPSIS and DT_WORD_ELLIPSIS both
      // cut its end.
      pango_layout_set_ellipsize(layout, (shape.format & DT_PATH_ELLIPSIS) ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END);
      // Height is applied only with ellipsizing; a negative value limits the layout to that many
      // lines.
      if (shape.height != 0) pango_layout_set_height(layout, shape.height);
    }
    laidOut.lines = CollectLines(layout, text.utf8);
    m_order.emplace_front(key, std::move(laidOut));
    m_index.emplace(std::move(key), m_order.begin());
    // At most 1024 entries remain after an insertion, the least recently used going first, so a
    // returned reference survives at least 1023 further misses on the thread.
    if (m_order.size() > kCapacity) {
      m_index.erase(m_order.back().first);
      m_order.pop_back();
    }
    return m_order.front().second;
  }

 private:
  static constexpr std::size_t kCapacity = 1024;
  using Entry = std::pair<std::string, LaidOut>;

  static std::string Key(const FontObject& font, const PreparedText& text, const Shape& shape) {
    std::string key;
    // Fixed-size fields go in as raw bytes in a fixed order, then the count of underline ranges,
    // with the variable-length text last, so different inputs give different keys.
    const auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // The font enters the key only through its serial, so equal text in different font objects is
    // cached separately.
    add(font.serial);
    add(shape.format);
    add(shape.width);
    add(shape.height);
    add(shape.ellipsize);
    add(text.underlined.size());
    for (const auto& range : text.underlined) add(range);
    key += text.utf8;
    return key;
  }

  // The list owns the entries; m_index maps each key to its list node for lookup.
  std::list<Entry> m_order;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
};

const LaidOut& LaidOutText(const FontObject& font, const PreparedText& text, const Shape& shape) {
  // One cache per thread, matching the per-thread pango context its layouts were made with.
  thread_local LayoutCache cache;
  return cache.Get(font, text, shape);
}

int Widest(const std::vector<Line>& lines) {
  int widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

int AlignedLeft(const Line& line, const RECT& rect, UINT format) {
  // Centering splits the spare width: a 100-pixel rect and a 40-pixel line start 30 pixels in,
  // while DT_RIGHT would start it at 60; a line wider than the rect starts left of it.
  if (format & DT_CENTER) return rect.left + (rect.right - rect.left - line.width) / 2;
  if (format & DT_RIGHT) return rect.right - line.width;
  return rect.left;
}

void SetColor(cairo_t* cr, COLORREF color) {
  // COLORREF channels of 0 to 255 are scaled to cairo's 0.0 to 1.0 range.
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Draws the lines from logical top, each aligned within rect, optionally
// clipped to it.
void DrawLines(CDC::Impl& d, const std::vector<Line>& lines, const RECT& rect, int top, UINT format) {
  cairo_t* cr = d.Cairo();
  // Without a cairo context nothing is drawn.
  if (!cr) return;
  const TEXTMETRICW& tm = d.state.font->Metrics().tm;
  const POINT origin = d.Origin();
  // save and restore undo the clip and source colour set here, leaving the context as it was for
  // later drawing.
  cairo_save(cr);
  if (!(format & DT_NOCLIP)) {
    // The clip uses the rect mapped to surface coordinates, while line positions add the origin to
    // logical ones.
    const RECT clip = d.ToSurface(rect);
    cairo_new_path(cr);
    cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    cairo_clip(cr);
  }
  // Lines are stacked tmHeight apart from the font metrics rather than by pango's own spacing, so
  // drawn heights match the heights DrawText reports.
  int lineTop = top + origin.y;
  for (const Line& line : lines) {
    const int left = AlignedLeft(line, rect, format) + origin.x;
    // In OPAQUE mode the background covers only each line's width by tmHeight, not the whole rect,
    // and empty lines get none.
    if (d.state.bkMode == OPAQUE && line.width > 0) {
      SetColor(cr, d.state.bkColor);
      cairo_new_path(cr);
      cairo_rectangle(cr, left, lineTop, line.width, tm.tmHeight);
      cairo_fill(cr);
    }
    SetColor(cr, d.state.textColor);
    // The baseline sits tmAscent below the line top, and subtracting logicalX puts the line's
    // logical left edge at left.
    cairo_move_to(cr, left - line.logicalX, lineTop + tm.tmAscent);
    pango_cairo_show_layout_line(cr, line.line);
    lineTop += tm.tmHeight;
  }
  // cairo_restore does not reset the path, so it is cleared before restoring.
  cairo_new_path(cr);
  cairo_restore(cr);
}

int Length(const wchar_t* text, int count) {
  if (!text) return 0;
  // A negative count means the text is null-terminated; a null text counts as empty whatever the
  // count.
  return count < 0 ? static_cast<int>(std::wcslen(text)) : count;
}

// Any one of the three turns ellipsizing on.
constexpr UINT kEllipses = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;
// TextOut and GetTextExtent take the text as one line, with '&' shown literally.
constexpr UINT kPlainLine = DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

int CDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format) {
  // Without a rect nothing is drawn or measured and 0 is returned.
  if (!rect) return 0;
  count = Length(text, count);
  Impl& d = *m_impl;
  const FontObject& font = *d.state.font;
  const int lineHeight = font.Metrics().tm.tmHeight;
  const bool singleLine = format & DT_SINGLELINE;
  // DT_WORDBREAK is ignored on a single line.
  const bool wordBreak = !singleLine && (format & DT_WORDBREAK);
  const bool calculate = format & DT_CALCRECT;
  const int rectWidth = rect->right - rect->left;
  const int rectHeight = rect->bottom - rect->top;

  const PreparedText prepared = Prepare(text, count, format);
  Shape shape;
  // Only format bits that change the layout go into the shape, so alignment and clipping flags do
  // not make separate cache entries.
  shape.format = format & (DT_SINGLELINE | DT_EXPANDTABS | DT_PATH_ELLIPSIS | (wordBreak ? DT_WORDBREAK : 0));
  // The wrap width is at least 1 pixel, so an empty rect still wraps instead of leaving the width
  // unset.
  if (wordBreak) shape.width = std::max(rectWidth, 1);
  if (!calculate && (format & kEllipses)) {
    // Ellipsizing replaces the wrap width with the rect width and is skipped under DT_CALCRECT, so
    // measuring reports the full text; with word breaks the height is minus the whole lines that
    // fit, at least one: a 50-pixel rect with 16-pixel lines gives -3.
    shape.width = std::max(rectWidth, 0);
    shape.ellipsize = true;
    // With word breaks, the last line that fits takes the ellipsis.
    if (wordBreak) shape.height = -std::max(1, rectHeight / std::max(lineHeight, 1));
  }
  const std::vector<Line>& lines = LaidOutText(font, prepared, shape).lines;
  // The text height is the laid-out line count times tmHeight, the same spacing DrawLines uses.
  const int textHeight = static_cast<int>(lines.size()) * lineHeight;

  if (calculate) {
    // DT_CALCRECT keeps left and top, sets right and bottom from the widest line and the text
    // height, draws nothing and returns the height.
    rect->right = rect->left + Widest(lines);
    rect->bottom = rect->top + textHeight;
    return textHeight;
  }
  int top = rect->top;
  // Vertical placement applies only to single lines: DT_VCENTER in a 40-pixel rect with 16-pixel
  // text starts 12 pixels down, and DT_BOTTOM starts it 16 pixels above the bottom.
  if (singleLine && (format & DT_VCENTER)) {
    top += (rectHeight - textHeight) / 2;
  } else if (singleLine && (format & DT_BOTTOM)) {
    top = rect->bottom - textHeight;
  }
  DrawLines(d, lines, *rect, top, format);
  // With vertical placement the result is the text's bottom relative to the rect top, 12 + 16 = 28
  // in that example; otherwise it is the text height.
  return singleLine && (format & (DT_VCENTER | DT_BOTTOM)) ? top - rect->top + textHeight : textHeight;
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
  return DrawText(text.GetString(), text.GetLength(), rect, format);
}

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int count) {
  count = Length(text, count);
  Impl& d = *m_impl;
  const PreparedText prepared = Prepare(text, count, kPlainLine);
  const std::vector<Line>& lines = LaidOutText(*d.state.font, prepared, Shape{.format = kPlainLine}).lines;
  // An empty rect at the point with left alignment puts the line at x, and DT_NOCLIP keeps it from
  // being clipped to that rect.
  const RECT at{x, y, x, y};
  DrawLines(d, lines, at, y, kPlainLine | DT_NOCLIP);
  // TRUE is returned even when DrawLines found no cairo context and drew nothing.
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }

CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
  count = Length(text, count);
  const FontObject& font = *m_impl->state.font;
  const PreparedText prepared = Prepare(text, count, kPlainLine);
  PangoRectangle logical;
  // The width is the whole layout's logical width, cached like drawn text; the height is tmHeight
  // rather than pango's.
  pango_layout_get_pixel_extents(LaidOutText(font, prepared, Shape{.format = kPlainLine}).layout.get(), nullptr, &logical);
  return CSize(logical.width, font.Metrics().tm.tmHeight);
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
  // A null buffer fails; otherwise the selected font's metrics are copied.
  if (!metrics) return FALSE;
  *metrics = m_impl->state.font->Metrics().tm;
  return TRUE;
}
