// CDC: block transfers between device contexts.
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/gdi/dc_impl.h"

using namespace platform::gdi;

namespace {

// combine works on 0x00RRGGBB values; the alpha byte is masked off before it is called.
struct RasterOp {
  DWORD rop;
  std::uint32_t (*combine)(std::uint32_t dest, std::uint32_t source);
};

// The first entry must stay SRCCOPY: Transfer and TransparentBlt take kSourceOps[0] as the plain
// copy.
constexpr RasterOp kSourceOps[] = {
    {SRCCOPY, [](std::uint32_t, std::uint32_t s) { return s; }},
    {SRCPAINT, [](std::uint32_t d, std::uint32_t s) { return d | s; }},
    {SRCAND, [](std::uint32_t d, std::uint32_t s) { return d & s; }},
    {SRCINVERT, [](std::uint32_t d, std::uint32_t s) { return d ^ s; }},
};

// Returns null for any other code, and StretchBlt then hands that code to PatBlt.
const RasterOp* FindSourceOp(DWORD rop) {
  for (const RasterOp& op : kSourceOps) {
    if (op.rop == rop) return &op;
  }
  return nullptr;
}

// For each destination column (or row), the source column it takes, sampled
// at pixel centres.
std::vector<int> SourceIndexes(int destCount, int sourceStart, int sourceCount) {
  std::vector<int> indexes(static_cast<std::size_t>(destCount));
  for (int i = 0; i < destCount; ++i) {
    // Centre sampling maps each destination index to a source index. Widening 2 source columns to
    // 4 gives offsets 0,0,1,1; shrinking 4 to 2 gives offsets 1 and 3. Using long long keeps
    // (2i+1)*sourceCount from overflowing int.
    const long long offset = (2LL * i + 1) * sourceCount / (2LL * destCount);
    indexes[static_cast<std::size_t>(i)] = sourceStart + static_cast<int>(offset);
  }
  return indexes;
}

// A copy without scaling: each visible run of a row is one memory copy (the
// fourth byte of a pixel means nothing on these surfaces).
void CopyRows(platform::Surface& target, const RECT& destArea, const platform::Surface& from, const RECT& sourceArea,
              const std::vector<RECT>& parts) {
  // Adding dx and dy maps destination coordinates to source coordinates.
  const int dx = sourceArea.left - destArea.left;
  const int dy = sourceArea.top - destArea.top;
  for (const RECT& part : parts) {
    // Clamps each run so that source columns left+dx through right+dx-1 lie inside the source
    // surface.
    const int left = std::max<int>(part.left, -dx);
    const int right = std::min<int>(part.right, from.Width() - dx);
    if (left >= right) continue;
    // Rows whose source row falls outside the source surface are skipped, leaving those
    // destination rows unchanged.
    for (int y = std::max<int>(part.top, -dy); y < std::min<int>(part.bottom, from.Height() - dy); ++y) {
      const std::uint8_t* sourceRow = from.Data() + static_cast<std::ptrdiff_t>(y + dy) * from.Stride();
      std::uint8_t* destRow = target.MutableData() + static_cast<std::ptrdiff_t>(y) * target.Stride();
      // Four bytes per pixel, copied whole with the row's visible run.
      std::memcpy(destRow + static_cast<std::ptrdiff_t>(left) * 4, sourceRow + static_cast<std::ptrdiff_t>(left + dx) * 4,
                  static_cast<std::size_t>(right - left) * 4);
    }
  }
  target.MarkDirty();
}

// Combines source pixels into the destination: destArea and sourceArea are in
// the surfaces' own coordinates; keep(sourcePixel) decides whether a pixel is
// written. Source pixels outside the source surface are skipped. A null
// combine copies (same-sized areas a row at a time).
template <class Combine, class Keep>
void Transfer(CDC::Impl& dest, const RECT& destArea, const platform::Surface& source, const RECT& sourceArea,
              Combine combine, Keep keep) {
  platform::Surface* target = dest.Target();
  if (!target) return;
  const std::vector<RECT> parts = dest.Visible(destArea);
  if (parts.empty()) return;
  // Copying within one surface reads from a snapshot.
  std::optional<platform::Surface> snapshot;
  const platform::Surface* from = &source;
  if (&source == target) {
    snapshot.emplace(source.Clone());
    from = &*snapshot;
  }
  const int destWidth = destArea.right - destArea.left;
  const int destHeight = destArea.bottom - destArea.top;
  // A null combine with equal sizes takes the row-copy path. Unequal sizes fall back to the
  // SRCCOPY function with per-pixel scaling.
  if (combine == nullptr) {
    if (destWidth == sourceArea.right - sourceArea.left && destHeight == sourceArea.bottom - sourceArea.top) {
      CopyRows(*target, destArea, *from, sourceArea, parts);
      return;
    }
    combine = kSourceOps[0].combine;
  }
  // The lookups index by x - destArea.left and y - destArea.top, which stays in range because
  // every part from Visible lies inside destArea.
  const std::vector<int> columns = SourceIndexes(destWidth, sourceArea.left, sourceArea.right - sourceArea.left);
  const std::vector<int> rows = SourceIndexes(destHeight, sourceArea.top, sourceArea.bottom - sourceArea.top);
  const std::uint8_t* sourceData = from->Data();
  const int sourceStride = from->Stride();
  std::uint8_t* destData = target->MutableData();
  const int destStride = target->Stride();
  for (const RECT& part : parts) {
    for (int y = part.top; y < part.bottom; ++y) {
      const int sy = rows[static_cast<std::size_t>(y - destArea.top)];
      if (sy < 0 || sy >= from->Height()) continue;
      const auto* sourceRow = reinterpret_cast<const std::uint32_t*>(sourceData + static_cast<std::ptrdiff_t>(sy) * sourceStride);
      auto* destRow = reinterpret_cast<std::uint32_t*>(destData + static_cast<std::ptrdiff_t>(y) * destStride);
      for (int x = part.left; x < part.right; ++x) {
        const int sx = columns[static_cast<std::size_t>(x - destArea.left)];
        // Source columns outside the surface are skipped, so those destination pixels are kept.
        if (sx < 0 || sx >= from->Width()) continue;
        // Both sides are masked to RGB, so the OR, AND and XOR operations and the key comparison
        // ignore the fourth byte.
        const std::uint32_t pixel = sourceRow[sx] & 0x00FFFFFFu;
        if (keep(pixel)) destRow[x] = combine(destRow[x] & 0x00FFFFFFu, pixel);
      }
    }
  }
  target->MarkDirty();
}

}  // namespace

// Equal source and destination sizes let SRCCOPY use the row-copy path.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
  return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop) {
  // A zero or negative width or height returns FALSE before anything else is checked.
  if (width <= 0 || height <= 0) return FALSE;
  const RasterOp* op = FindSourceOp(rop);
  // Codes without a source function go to PatBlt before the source is checked, so a null source is
  // allowed for them.
  if (!op) return PatBlt(x, y, width, height, rop);
  if (!source || sourceWidth <= 0 || sourceHeight <= 0) return FALSE;
  const platform::Surface* from = source->m_impl->Target();
  if (!from) return FALSE;
  const RECT destArea = m_impl->ToSurface(x, y, x + width, y + height);
  const RECT sourceArea = source->m_impl->ToSurface(sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight);
  // SRCCOPY passes a null combine to enable the row-copy path; every pixel is kept.
  Transfer(*m_impl, destArea, *from, sourceArea, rop == SRCCOPY ? nullptr : op->combine,
           [](std::uint32_t) { return true; });
  return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, UINT transparentColor) {
  if (!source || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return FALSE;
  const platform::Surface* from = source->m_impl->Target();
  if (!from) return FALSE;
  const RECT destArea = m_impl->ToSurface(x, y, x + width, y + height);
  const RECT sourceArea = source->m_impl->ToSurface(sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight);
  // The key is converted by ToPixel and compared with the masked source pixel, so only exact
  // colour matches are skipped.
  const std::uint32_t key = ToPixel(transparentColor);
  // An explicit copy function, not null, forces the per-pixel path even for equal sizes, so the
  // key test runs on every pixel.
  Transfer(*m_impl, destArea, *from, sourceArea, kSourceOps[0].combine, [key](std::uint32_t p) { return p != key; });
  return TRUE;
}

BOOL TransparentBlt(CDC* dest, int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparentColor) {
  if (!dest) return FALSE;
  return dest->TransparentBlt(x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                              transparentColor);
}

// Unknown handles become null CDCs, so the member's own checks return FALSE.
BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparentColor) {
  return TransparentBlt(CDC::FromHandle(dest), x, y, width, height, CDC::FromHandle(source), sourceX, sourceY,
                        sourceWidth, sourceHeight, transparentColor);
}
