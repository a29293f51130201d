// Drawing layer costs: a whole wizard page repaint and its main ingredients.
// The page repaint has to stay well under the 2 ms a window repaint may take.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/sys_colors.h"

namespace {

constexpr int kPageWidth = 624;
constexpr int kPageHeight = 393;
// The border pixels MakeIcon writes, 0xFF00FF, are this magenta in either channel order because
// red and blue are equal. TransparentBlt leaves pixels of this colour out.
constexpr COLORREF kKey = RGB(255, 0, 255);

// A 50x40 picture with a transparent key-coloured border, like a device icon.
HBITMAP MakeIcon(int seed) {
  constexpr int w = 50;
  constexpr int h = 40;
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Border three pixels wide on each side.
      const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      // Red comes from x and seed, so the five icons differ. Green is y*6, at most 234 at y=39, so
      // it stays within its byte. Blue is fixed at 0x80.
      bits[static_cast<std::size_t>(y * w + x)] =
          border ? 0xFF00FFu : static_cast<std::uint32_t>(((x * 5 + seed * 40) & 0xFF) << 16 | (y * 6) << 8 | 0x80);
    }
  }
  // One plane at 32 bits per pixel, matching the uint32 buffer.
  return CreateBitmap(w, h, 1, 32, bits.data());
}

// What a page repaint uses: a DC on the window surface, two fonts and a
// memory DC per icon.
struct Page {
  // Each icon is selected into its own memory DC once here, so Paint only blits.
  Page() : surface(kPageWidth, kPageHeight) {
    dc.AttachSurface(&surface, POINT{0, 0}, RECT{0, 0, kPageWidth, kPageHeight});
    // 80 tenths of a point, an 8-point font.
    normal.CreatePointFont(80, L"MS Shell Dlg");
    LOGFONTW lf;
    // A negative height asks for a character height of 16 pixels.
    lf.lfHeight = -16;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    title.CreateFontIndirect(&lf);
    for (std::size_t i = 0; i < icons.size(); ++i) {
      icons[i].Attach(ToGdiObj(MakeIcon(static_cast<int>(i))));
      iconDcs[i].CreateCompatibleDC(&dc);
      iconDcs[i].SelectObject(&icons[i]);
    }
  }

  void Paint() {
    // Clearing the whole page first makes every Paint draw the same pixels.
    dc.FillSolidRect(0, 0, kPageWidth, kPageHeight, GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
    static const wchar_t* const kLabels[] = {
        L"Headset name", L"Serial number", L"Firmware", L"Battery level", L"Camera mode",
        L"Channel (A-D)", L"Volume level", L"Intercom on", L"Last update", L"Connected to",
    };
    // Header band with a title.
    dc.FillSolidRect(0, 0, kPageWidth, 58, GetSysColor(COLOR_WINDOW));
    // The etched edge sits at 60, two pixels below the 58-pixel white band.
    RECT header{0, 0, kPageWidth, 60};
    dc.DrawEdge(&header, EDGE_ETCHED, BF_BOTTOM);
    // Five icons.
    for (std::size_t i = 0; i < icons.size(); ++i) {
      const int x = 20 + static_cast<int>(i) * 60;
      // Odd icons (1, 3) are plain copies and even ones (0, 2, 4) skip the key colour, so both
      // blit paths are timed.
      if (i % 2) {
        dc.BitBlt(x, 70, 50, 40, &iconDcs[i], 0, 0, SRCCOPY);
      } else {
        dc.TransparentBlt(x, 70, 50, 40, &iconDcs[i], 0, 0, 50, 40, kKey);
      }
    }
    // Two group boxes, ten labels with their edit boxes, five buttons.
    RECT groups[] = {{12, 120, 306, 340}, {318, 120, 612, 340}};
    for (RECT& g : groups) dc.DrawEdge(&g, EDGE_ETCHED, BF_RECT);
    CFont* old = dc.SelectObject(&normal);
    for (int i = 0; i < 10; ++i) {
      // Five rows per column: i=7 gives column 1 and y=135+2*40=215, with its label from 330 to
      // 436.
      const int column = i / 5;
      const int y = 135 + (i % 5) * 40;
      RECT label{24 + column * 306, y, 130 + column * 306, y + 20};
      dc.DrawText(kLabels[i], -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      RECT edit{135 + column * 306, y, 295 + column * 306, y + 21};
      dc.FillSolidRect(&edit, GetSysColor(COLOR_WINDOW));
      dc.DrawEdge(&edit, EDGE_SUNKEN, BF_RECT);
      RECT value{edit.left + 4, edit.top, edit.right - 2, edit.bottom};
      // DT_NOPREFIX keeps '&' literal, and DT_END_ELLIPSIS trims text that is too wide for the
      // box.
      dc.DrawText(L"VARLO-0042-X", -1, &value, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    static const wchar_t* const kButtons[] = {L"< &Back", L"&Next >", L"Cancel", L"&Help", L"&Update"};
    for (int i = 0; i < 5; ++i) {
      // Buttons 72 wide at 75 apart: i=4 spans 550 to 622.
      RECT button{250 + i * 75, 355, 322 + i * 75, 378};
      dc.DrawEdge(&button, EDGE_RAISED, BF_RECT | BF_MIDDLE);
      dc.DrawText(kButtons[i], -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Inset 4 pixels inside the first button, which spans 250 to 322.
    RECT focus{254, 359, 318, 374};
    dc.DrawFocusRect(&focus);
    dc.SelectObject(&title);
    RECT titleRect{20, 10, 600, 50};
    dc.DrawText(L"Device setup", -1, &titleRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Restoring the old font leaves the DC in the same state for the next Paint.
    dc.SelectObject(old);
  }

  // Members are built in declaration order, so the surface exists before dc attaches to it. The
  // iconDcs are destroyed before the icons they hold.
  platform::Surface surface;
  CDC dc;
  CFont normal;
  CFont title;
  std::array<CBitmap, 5> icons;
  std::array<CDC, 5> iconDcs;
};

void BM_PageRepaint(benchmark::State& state) {
  Page page;
  page.Paint();  // fonts are measured and shaped once before timing
  for (auto _ : state) {
    page.Paint();
    benchmark::DoNotOptimize(page.surface.Data());
  }
}
// Five repetitions, with only mean, median and spread reported.
BENCHMARK(BM_PageRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawTextShortLabel(benchmark::State& state) {
  Page page;
  RECT r{10, 10, 200, 30};
  page.dc.SetBkMode(TRANSPARENT);
  for (auto _ : state) {
    benchmark::DoNotOptimize(page.dc.DrawText(L"Serial number", -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE));
  }
}
BENCHMARK(BM_DrawTextShortLabel)->Unit(benchmark::kMicrosecond);

void BM_DrawTextWrappedParagraph(benchmark::State& state) {
  Page page;
  RECT r{10, 10, 400, 200};
  page.dc.SetBkMode(TRANSPARENT);
  for (auto _ : state) {
    // DT_WORDBREAK wraps the paragraph within the 390-pixel width.
    benchmark::DoNotOptimize(page.dc.DrawText(
        L"Connect the headset with the USB cable, then press Next. The wizard reads the device settings "
        L"and shows them on the following pages.",
        -1, &r, DT_WORDBREAK));
  }
}
BENCHMARK(BM_DrawTextWrappedParagraph)->Unit(benchmark::kMicrosecond);

void BM_GetTextExtent(benchmark::State& state) {
  Page page;
  for (auto _ : state) benchmark::DoNotOptimize(page.dc.GetTextExtent(L"Firmware 2.14", -1));
}
BENCHMARK(BM_GetTextExtent)->Unit(benchmark::kMicrosecond);

void BM_FillWholeSurface(benchmark::State& state) {
  Page page;
  for (auto _ : state) page.dc.FillSolidRect(0, 0, kPageWidth, kPageHeight, RGB(240, 240, 240));
}
BENCHMARK(BM_FillWholeSurface)->Unit(benchmark::kMicrosecond);

void BM_FontCharDimensions(benchmark::State& state) {
  Page page;
  // Times the character-size query on the 8-point font.
  for (auto _ : state) benchmark::DoNotOptimize(platform::GetFontCharDimensions(page.normal));
}
BENCHMARK(BM_FontCharDimensions);

}  // namespace
