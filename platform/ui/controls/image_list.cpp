// Image lists: equally sized images kept side by side in one strip bitmap,
// each with the colour that is transparent in it (masked lists).
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_controls.h"

namespace {

// One list's storage: image i occupies x from i * cx to (i + 1) * cx in strip. masks holds one
// entry per image, so its size is the image count.
struct ImageListData {
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  HBITMAP strip = nullptr;       // count * cx by cy; null while empty
  std::vector<COLORREF> masks;   // per image: its transparent colour, CLR_NONE for none
  COLORREF background = CLR_NONE;

  ImageListData() = default;
  // Copying is disabled because the destructor deletes strip, and two copies would delete the same
  // bitmap.
  ImageListData(const ImageListData&) = delete;
  ImageListData& operator=(const ImageListData&) = delete;
  ~ImageListData() {
    if (strip) DeleteObject(strip);
  }
  int Count() const { return static_cast<int>(masks.size()); }
  bool Masked() const { return (flags & ILC_MASK) != 0; }
};

// Maps handle values to lists under the mutex. Handles are successive values of next, so the value
// of a destroyed handle is not handed out again.
struct ListTable {
  std::mutex mutex;
  std::map<std::uintptr_t, std::shared_ptr<ImageListData>> lists;
  std::uintptr_t next = 0x30000;
};

// Never destroyed: a program's static image lists are released at exit.
ListTable& Table() {
  static auto* table = new ListTable;
  return *table;
}

// Returns a shared owner, so the list stays alive for the caller even if ImageList_Destroy runs
// meanwhile. An unknown handle yields null, and each caller below then returns its failure value.
std::shared_ptr<ImageListData> Lookup(HIMAGELIST list) {
  ListTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.lists.find(reinterpret_cast<std::uintptr_t>(list));
  return it == table.lists.end() ? nullptr : it->second;
}

int WidthOf(HBITMAP bitmap) {
  BITMAP info{};
  // A handle that GetObjectW cannot read gives width 0, which ImageList_AddMasked rejects.
  return GetObjectW(bitmap, sizeof(info), &info) ? info.bmWidth : 0;
}

// Copies width x height pixels from one bitmap into another.
void CopyPixels(HBITMAP to, int toX, HBITMAP from, int fromX, int width, int height) {
  CDC source;
  CDC target;
  source.CreateCompatibleDC(nullptr);
  target.CreateCompatibleDC(nullptr);
  CBitmap* oldSource = source.SelectObject(CBitmap::FromHandle(from));
  CBitmap* oldTarget = target.SelectObject(CBitmap::FromHandle(to));
  target.BitBlt(toX, 0, width, height, &source, fromX, 0, SRCCOPY);
  source.SelectObject(oldSource);
  target.SelectObject(oldTarget);
}

// A strip of `count` images holding the list's present images first.
void GrowStrip(ImageListData& list, int count) {
  // Copies the present images' Count() * cx columns, so this must run before masks grows, while
  // Count() still gives the old number.
  HBITMAP grown = CreateCompatibleBitmap(nullptr, count * list.cx, list.cy);
  if (list.strip) {
    CopyPixels(grown, 0, list.strip, 0, list.Count() * list.cx, list.cy);
    DeleteObject(list.strip);
  }
  list.strip = grown;
}

}  // namespace

// The initial and grow counts are ignored; the strip is resized on each add instead.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto list = std::make_shared<ImageListData>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  ListTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.next += 1;
  table.lists[table.next] = std::move(list);
  return reinterpret_cast<HIMAGELIST>(table.next);
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  // Declared before the lock, so it is destroyed after the lock is released. The list's
  // destructor, which deletes its bitmap, therefore runs outside the mutex unless another holder
  // keeps the list alive.
  std::shared_ptr<ImageListData> removed;  // released after the lock
  ListTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.lists.find(reinterpret_cast<std::uintptr_t>(list));
  if (it == table.lists.end()) return FALSE;
  removed = std::move(it->second);
  table.lists.erase(it);
  return TRUE;
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF mask) {
  auto list = Lookup(handle);
  const int width = WidthOf(image);
  if (!list || width < list->cx) return -1;
  // Only whole images are added: a bitmap 100 pixels wide with cx 16 adds 6 images and ignores the
  // last 4 columns. A bitmap narrower than cx fails with -1.
  const int added = width / list->cx;
  const int first = list->Count();
  GrowStrip(*list, first + added);
  CopyPixels(list->strip, first * list->cx, image, 0, added * list->cx, list->cy);
  // A list without ILC_MASK stores CLR_NONE, so its images draw opaque.
  list->masks.insert(list->masks.end(), static_cast<std::size_t>(added), list->Masked() ? mask : CLR_NONE);
  // Returns the index of the first image added.
  return first;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
  auto list = Lookup(handle);
  return list ? list->Count() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  auto list = Lookup(handle);
  if (!list) return FALSE;
  if (cx) *cx = list->cx;
  if (cy) *cy = list->cy;
  return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST handle, int image) {
  auto list = Lookup(handle);
  if (!list || image < -1 || image >= list->Count()) return FALSE;
  // -1 removes every image. Removing the only image takes the same path and leaves strip null, as
  // in a new list.
  if (image == -1 || list->Count() == 1) {
    list->masks.clear();
    if (list->strip) DeleteObject(list->strip);
    list->strip = nullptr;
    return TRUE;
  }
  // Close the gap: the images after it move one place left.
  const int after = list->Count() - image - 1;
  // With 5 images, removing image 1 copies image 0 to x 0 and images 2 to 4 to x cx onwards, in a
  // strip 4 images wide. The mask entry is erased last because Count() must still give the old
  // number above.
  HBITMAP old = list->strip;
  list->strip = CreateCompatibleBitmap(nullptr, (list->Count() - 1) * list->cx, list->cy);
  CopyPixels(list->strip, 0, old, 0, image * list->cx, list->cy);
  CopyPixels(list->strip, image * list->cx, old, (image + 1) * list->cx, after * list->cx, list->cy);
  DeleteObject(old);
  list->masks.erase(list->masks.begin() + image);
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color) {
  auto list = Lookup(handle);
  if (!list) return CLR_NONE;
  const COLORREF old = list->background;
  list->background = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  auto list = Lookup(handle);
  return list ? list->background : CLR_NONE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int image, HDC hdc, int x, int y, UINT style) {
  auto list = Lookup(handle);
  CDC* dc = CDC::FromHandle(hdc);
  if (!list || !dc || image < 0 || image >= list->Count()) return FALSE;
  const COLORREF mask = list->masks[static_cast<std::size_t>(image)];
  const bool keyed = mask != CLR_NONE;
  // ILD_NORMAL fills the transparent pixels with the list's background
  // colour when it has one; ILD_TRANSPARENT always leaves them.
  if (keyed && !(style & ILD_TRANSPARENT) && list->background != CLR_NONE && list->background != CLR_DEFAULT) {
    dc->FillSolidRect(x, y, list->cx, list->cy, list->background);
  }
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* old = memory.SelectObject(CBitmap::FromHandle(list->strip));
  const int sourceX = image * list->cx;
  // A key colour draws with TransparentBlt, which skips the pixels of that colour; CLR_NONE draws
  // the image opaque.
  if (keyed) {
    dc->TransparentBlt(x, y, list->cx, list->cy, &memory, sourceX, 0, list->cx, list->cy, mask);
  } else {
    dc->BitBlt(x, y, list->cx, list->cy, &memory, sourceX, 0, SRCCOPY);
  }
  memory.SelectObject(old);
  return TRUE;
}

CImageList::~CImageList() { DeleteImageList(); }

// Replaces any list already held. A nonpositive size leaves the object empty and returns FALSE.
BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList ? TRUE : FALSE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap strip;
  if (!strip.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info{};
  strip.GetBitmap(&info);
  // The image height is the bitmap's height, and each cx-wide slice becomes an image; ILC_MASK is
  // set only when a key colour is given.
  if (!Create(cx, info.bmHeight, ILC_COLOR32 | (mask != CLR_NONE ? ILC_MASK : 0), 0, grow)) return FALSE;
  // On failure the new list is destroyed, so the object holds nothing.
  if (ImageList_AddMasked(m_hImageList, strip, mask) < 0) {
    DeleteImageList();
    return FALSE;
  }
  return TRUE;
}

// Returns FALSE when no list is held; otherwise the handle is cleared whatever ImageList_Destroy
// returns.
BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  const BOOL ok = ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return ok;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  // Refuses while a list is held rather than dropping it. The attached list becomes owned, so the
  // destructor will destroy it.
  if (m_hImageList || !list) return FALSE;
  m_hImageList = list;
  return TRUE;
}

// Gives up ownership, so the destructor no longer destroys the returned list.
HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
// A null bitmap fails with -1, the same result ImageList_AddMasked gives for a bad handle.
int CImageList::Add(CBitmap* image, COLORREF mask) {
  return image ? ImageList_AddMasked(m_hImageList, *image, mask) : -1;
}
BOOL CImageList::Remove(int image) { return ImageList_Remove(m_hImageList, image); }
COLORREF CImageList::SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
  return dc ? ImageList_Draw(m_hImageList, image, dc->GetSafeHdc(), point.x, point.y, style) : FALSE;
}
