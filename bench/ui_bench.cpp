// Window-layer figures: repainting a wizard-sized dialog, sending and posting
// messages, and the time from nothing to the first painted window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/paint_internal.h"

namespace {

using platform::ui::DialogItemTemplate;

// Setup registers kTemplate under kWizardLike and the generated bitmap under kPicture, and
// WizardLike looks both up by these ids, so Setup has to run before any WizardLike is created.
constexpr UINT kWizardLike = 9100;
constexpr UINT kPicture = 9101;

// 416 x 242 dialog units, Arial 10, 25 controls: owner-drawn buttons, texts,
// pictures, a progress bar and an edit.
const DialogItemTemplate kItems[] = {
    {L"Static", 1001, WS_VISIBLE | SS_BITMAP, 0, 0, 417, 243},
    {L"Static", 1002, WS_VISIBLE | SS_BITMAP, 380, 18, 33, 20},
    {L"Static", 1003, WS_VISIBLE, 123, 20, 249, 8, L"Device name of the connected headset"},
    {L"Static", 1004, WS_VISIBLE, 12, 28, 360, 8, L"Firmware version 2.1.0 (build 35)"},
    {L"Button", 1006, WS_VISIBLE | BS_OWNERDRAW, 382, 1, 14, 13, L"?"},
    {L"Button", 1, WS_VISIBLE | BS_OWNERDRAW, 400, 1, 14, 13, L"X"},
    {L"Button", 1007, WS_VISIBLE | BS_OWNERDRAW, 6, 38, 89, 34, L"WELCOME"},
    {L"Button", 1008, WS_VISIBLE | BS_OWNERDRAW, 6, 80, 89, 34, L"DEVICE RECOGNITION"},
    {L"Button", 1009, WS_VISIBLE | BS_OWNERDRAW, 6, 123, 89, 34, L"FIRMWARE UPDATE"},
    {L"Button", 1010, WS_VISIBLE | BS_OWNERDRAW, 6, 165, 89, 34, L"FIRMWARE RESTORE"},
    {L"Button", 1011, WS_VISIBLE | BS_OWNERDRAW, 6, 206, 89, 34, L"DEVICE SETTING"},
    {L"Static", 1012, WS_VISIBLE, 97, 39, 317, 10},
    {L"Static", 1013, WS_VISIBLE, 97, 204, 317, 36},
    {L"Static", 1016, WS_VISIBLE, 102, 205, 311, 34, L"Connect the device with its USB cable and press NEXT."},
    {L"Static", 1014, WS_VISIBLE | SS_BITMAP, 97, 49, 317, 155},
    {L"Button", 1017, WS_VISIBLE | BS_OWNERDRAW, 98, 189, 75, 14, L"<< BACK"},
    {L"Button", 1019, WS_VISIBLE | BS_OWNERDRAW, 210, 189, 86, 14, L"UPDATE"},
    {L"Button", 1018, WS_VISIBLE | BS_OWNERDRAW, 332, 189, 75, 14, L"NEXT >>"},
    {L"msctls_progress32", 1021, WS_VISIBLE, 115, 156, 281, 14},
    {L"Static", 1022, WS_VISIBLE, 262, 172, 8, 8, L"%"},
    {L"Static", 1023, WS_VISIBLE, 244, 172, 13, 8, L"42"},
    {L"Button", 1025, WS_VISIBLE | BS_OWNERDRAW, 259, 39, 78, 11, L"Basic"},
    {L"Button", 1027, WS_VISIBLE | BS_OWNERDRAW, 340, 39, 74, 11, L"More..."},
    {L"Static", 1166, WS_VISIBLE | SS_BITMAP, 365, 5, 9, 6},
    {L"Edit", 1028, WS_VISIBLE | WS_BORDER, 110, 60, 200, 12, L"C:\\firmware\\image.img"},
};

// Once Setup registers this template, CDialog(kWizardLike) can find its layout. Item 1001 measures
// 417 x 243 dialog units against the dialog's 416 x 242, so it covers the whole client area as a
// background picture.
const platform::ui::DialogTemplate kTemplate{kWizardLike, WS_POPUP | WS_BORDER | WS_SYSMENU, 0, 0, 416, 242,
                                             L"Arial", 10, L"Wizard", kItems};

// A dialog whose handlers make each repaint do real work: four SS_BITMAP statics, a progress bar
// set to 42, ctl-color brushes for the statics, and owner drawing for every BS_OWNERDRAW button.
class WizardLike : public CDialog {
 public:
  WizardLike() : CDialog(kWizardLike) {}
  // The brushes are members so that they last as long as the dialog, because OnCtlColor hands
  // their handles to the painting code.
  CBrush white{RGB(255, 255, 255)};
  CBrush blue{RGB(0, 117, 168)};
  BOOL OnInitDialog() override {
    // The base OnInitDialog runs first so that the child controls from kItems exist before
    // GetDlgItem looks them up.
    CDialog::OnInitDialog();
    // Loads the bitmap that Setup registered under kPicture; the same handle then goes to all four
    // bitmap statics (1001, 1002, 1014 and 1166).
    HBITMAP picture = LoadBitmapW(nullptr, MAKEINTRESOURCEW(kPicture));
    for (int id : {1001, 1002, 1014, 1166}) GetDlgItem(id)->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    // The cast relies on item 1021 being the msctls_progress32 control, and 42 matches the "42"
    // text of static 1023.
    static_cast<CProgressCtrl*>(GetDlgItem(1021))->SetPos(42);
    return TRUE;
  }
  // Statics 1012 and 1013 get the blue brush and the dialog background (CTLCOLOR_DLG) gets white.
  // Every other control gets the stock null brush, so together with the transparent mode its
  // background is not filled.
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override {
    dc->SetBkMode(TRANSPARENT);
    if (wnd && (wnd->GetDlgCtrlID() == 1012 || wnd->GetDlgCtrlID() == 1013)) return blue;
    return kind == CTLCOLOR_DLG ? static_cast<HBRUSH>(white) : reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  // Paints each owner-drawn button: filled with the dark colour while ODS_SELECTED is set and
  // white otherwise, framed with a two-tone 3D border, with its window text centred on one line.
  void OnDrawItem(int, LPDRAWITEMSTRUCT dis) override {
    CDC* dc = CDC::FromHandle(dis->hDC);
    dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(0, 117, 168) : RGB(255, 255, 255));
    dc->Draw3dRect(&dis->rcItem, RGB(0, 117, 168), RGB(0, 80, 120));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CString text = CWnd::FromHandle(dis->hwndItem)->GetWindowText();
    dc->DrawText(text, -1, &dis->rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // WM_USER + 1 is answered here without reaching CDialog, so the send and post benchmarks measure
  // only dispatch; for example, wParam 1 gives a result of 2.
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
    if (message == WM_USER + 1) return static_cast<LRESULT>(w) + 1;
    return CDialog::WindowProc(message, w, l);
  }
};

// The static flag makes the body run only once per process, because each benchmark calls Setup
// first and the registrations are needed only once.
void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  platform::ui::RegisterDialogTemplate(kTemplate);
  platform::BitmapImage image;
  image.w = 120;
  image.h = 80;
  // One 32-bit ARGB value per pixel, 120 * 80 = 9600 entries.
  image.argb.resize(static_cast<std::size_t>(image.w * image.h));
  // Alpha is forced to 0xFF. The remaining bits come from the index, multiplied in wrapping 32-bit
  // unsigned arithmetic and shifted right by 8.
  for (int i = 0; i < image.w * image.h; ++i) image.argb[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  platform::RegisterBitmap(kPicture, image);
}

// A settings-like page: 400 labelled controls (20 rows of 20), each text
// drawn anew at every repaint.
constexpr UINT kLabelPage = 9102;
// 20 x 20 = 400 labels. With a 41-pixel column pitch and a 24-pixel row pitch, the grid reaches 4
// + 19*41 + 40 = 823 pixels across and 4 + 19*24 + 18 = 478 pixels down.
constexpr int kLabelRows = 20;
constexpr int kLabelColumns = 20;

// Its template has no items, so all 400 statics are created at run time in OnInitDialog and are
// owned by m_labels.
class LabelPage : public CDialog {
 public:
  LabelPage() : CDialog(kLabelPage) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    static const wchar_t* const kWords[] = {L"Volume", L"Mic sensitivity", L"Voice prompt", L"Auto on",
                                            L"Intercom", L"FM radio", L"Speed dial", L"Mesh",
                                            L"Music sharing", L"Noise control"};
    for (int row = 0; row < kLabelRows; ++row) {
      for (int column = 0; column < kLabelColumns; ++column) {
        const int index = row * kLabelColumns + column;
        // The words cycle with the index: index 23 picks kWords[3] and gives the text "Auto on
        // 23".
        CString text = CString::Formatted(L"%s %d", kWords[index % std::size(kWords)], index);
        auto* label = new CStatic;
        // Odd columns are right-aligned and even ones left-aligned. Each label is 40 x 18 pixels
        // with control id 2000 + index; for example, row 1, column 2 (index 22) spans (86, 28) to
        // (126, 46) with id 2022.
        label->Create(text, WS_CHILD | WS_VISIBLE | (column % 2 ? SS_RIGHT : SS_LEFT),
                      CRect(4 + column * 41, 4 + row * 24, 4 + column * 41 + 40, 4 + row * 24 + 18), this,
                      2000 + index);
        // Each label uses the dialog's font, the one the template names.
        label->SetFont(GetFont());
        m_labels.emplace_back(label);
      }
    }
    return TRUE;
  }
  // Each label is handed to this vector right after Create, whatever Create returned.
  std::vector<std::unique_ptr<CStatic>> m_labels;
};

// Registered once, by the first run of BM_RepaintOfAPageOf400Labels.
const platform::ui::DialogTemplate kLabelPageTemplate{kLabelPage, WS_POPUP | WS_BORDER, 0, 0, 416, 242,
                                                      L"Arial", 10, L"Labels", {}};

void BM_RepaintOfAPageOf400Labels(benchmark::State& state) {
  // The static initialiser registers the template only on the first call; later calls of the
  // benchmark function skip it.
  static const bool registered = [] {
    platform::ui::RegisterDialogTemplate(kLabelPageTemplate);
    return true;
  }();
  benchmark::DoNotOptimize(registered);
  LabelPage page;
  page.Create(kLabelPage);
  page.ShowWindow(SW_SHOW);
  // Drains the messages that creation and showing queued, so the timed loop measures only
  // repaints.
  platform::PumpPendingMessages();
  for (auto _ : state) {
    // Invalidate marks the whole client area dirty and PaintTopLevelNow paints it at once, so each
    // iteration is one full repaint without going through the queue.
    page.Invalidate();
    platform::ui::PaintTopLevelNow(page.m_hWnd);
  }
}
BENCHMARK(BM_RepaintOfAPageOf400Labels)->Unit(benchmark::kMillisecond);

// The same shown-then-repaint loop, here with bitmaps, ctl-color brushes and owner-drawn buttons
// in every paint.
void BM_FullRepaintOfWizardSizedDialog(benchmark::State& state) {
  Setup();
  WizardLike dlg;
  dlg.Create(kWizardLike);
  dlg.ShowWindow(SW_SHOW);
  platform::PumpPendingMessages();
  for (auto _ : state) {
    dlg.Invalidate();
    platform::ui::PaintTopLevelNow(dlg.m_hWnd);
  }
}
BENCHMARK(BM_FullRepaintOfWizardSizedDialog)->Unit(benchmark::kMillisecond);

// There is no ShowWindow here: a same-thread SendMessage calls the window procedure directly, and
// each call returns 2 from WindowProc.
void BM_SendMessageWithinTheUiThread(benchmark::State& state) {
  Setup();
  WizardLike dlg;
  dlg.Create(kWizardLike);
  for (auto _ : state) benchmark::DoNotOptimize(dlg.SendMessage(WM_USER + 1, 1));
}
BENCHMARK(BM_SendMessageWithinTheUiThread);

// Each iteration queues one WM_USER + 1 and pumps the queue, so post and dispatch are timed
// together.
void BM_PostedMessageDispatched(benchmark::State& state) {
  Setup();
  WizardLike dlg;
  dlg.Create(kWizardLike);
  for (auto _ : state) {
    dlg.PostMessage(WM_USER + 1, 1);
    platform::PumpPendingMessages();
  }
}
BENCHMARK(BM_PostedMessageDispatched);

// dlg is built, shown and painted inside the loop and goes out of scope at the end of each
// iteration, so its constructor, OnInitDialog and destructor are all timed.
void BM_StartUpToFirstPaintedWindow(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    WizardLike dlg;
    dlg.Create(kWizardLike);
    dlg.ShowWindow(SW_SHOW);
    platform::ui::PaintTopLevelNow(dlg.m_hWnd);
    // Marks the handle as used so that the creation cannot be optimised away.
    benchmark::DoNotOptimize(dlg.m_hWnd);
  }
}
BENCHMARK(BM_StartUpToFirstPaintedWindow)->Unit(benchmark::kMillisecond);

}  // namespace
