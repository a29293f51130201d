// The routes of the two-part products: loader mode on the device, one image
// through the loader device (the 0x3220 report-channel loader, or the
// product's own loader on 65-byte reports), the main image (or two) on the
// device, which restarts after each. Byte for byte against the simulated
// devices, and a fault at every step with its tag.
#include <functional>
#include <optional>
#include <vector>

#include "sim/loader_switch_device.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

// Plugs a LoaderSwitchDevice, whose loader appears as a second device after the switch, and
// compares the requests each HID collection received against lists built with the fixture's report
// helpers.
class LoaderSwitchRouteTest : public FirmwareRouteTest {
 protected:

  // One job on a fresh device; the fault is applied once it is plugged.
  void RunFaultCase(int productId, sim::LoaderSwitchDeviceParams params, const CString& file,
                    const std::function<void(sim::LoaderSwitchDevice&)>& fault, const wchar_t* tag, int failed) {
    // The product id is set here, over whatever the caller's params held, so one params value can
    // serve every case.
    params.productId = static_cast<WORD>(productId);
    sim::LoaderSwitchDevice device(params);
    bus->Plug(device.Device());
    // The fault is applied after plugging and before the update page, so it is in place before the
    // job's first request.
    fault(device);
    EnterUpdatePage(productId);
    ASSERT_TRUE(Update(file));
    // The failure text is built from the tag; m_failed must equal the case's value, and exactly
    // one job must have finished in every case.
    EXPECT_STREQ(English(), Failure(tag));
    EXPECT_EQ(Job().m_failed, failed);
    EXPECT_EQ(Job().m_finished, 1);
    // A loader that was to appear late has done so before both go.
    driver.RunFor(30000);
    // Either device may already be gone after the fault, so only attached ones are unplugged.
    for (const auto& usb : {device.Device(), device.Loader()}) {
      if (usb->Attached()) bus->Unplug(usb);
    }
    // A short run lets the removals be handled before the next case plugs a fresh device.
    driver.RunFor(10);
  }

  // Different seeds keep the three images from matching each other byte for byte.
  const Bytes mainImage = sim::PatternBytes(1020, 1);
  const Bytes secondMain = sim::PatternBytes(30, 2);
  const Bytes loaderImage = sim::PatternBytes(100, 3);
};

// ---- dual-chip: image 1 through the 0x3220 loader, image 0 on the device ----

TEST_F(LoaderSwitchRouteTest, TheDualChipRouteWritesImage1ThroughTheLoaderThenImage0OnTheDevice) {
  sim::LoaderSwitchDevice device({.productId = 0x5552});
  bus->Plug(device.Device());
  EnterUpdatePage(0x5552);
  // After the job the device is recognised at 1.1; the last check expects that recognition on the
  // update page only.
  RecognizeAgainAs(0x5552, 1, 1);
  // Type 0 is the main image and type 4 the image that goes to the loader in this route.
  ASSERT_TRUE(Update(WriteContainer(0x5552, {{.data = mainImage, .type = 0}, {.data = loaderImage, .type = 4}})));

  // The loader's expected traffic: the image's reports, then one status request with code 10.
  std::vector<Bytes> loaderReports;
  AppendImageReports(loaderReports, loaderImage, 0);
  loaderReports.push_back(Report(10, 0));
  EXPECT_EQ(device.LoaderCollection().Requests(), loaderReports);
  EXPECT_EQ(device.LoaderImages(), std::vector<Bytes>{loaderImage});

  // On the device: loader mode (18), the switch (15), then the main image followed by a restart.
  std::vector<Bytes> deviceRequests{BlockRequest({1, 18}), BlockRequest({1, 15})};
  AppendRestartImage(deviceRequests, mainImage, 0);
  EXPECT_EQ(device.Collection().Requests(), deviceRequests);
  // Checked with ASSERT so the index below is never out of range.
  ASSERT_EQ(device.Images().size(), 1u);
  EXPECT_EQ(device.Images()[0].data, mainImage);
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

TEST_F(LoaderSwitchRouteTest, TheDualChipRouteEndsEachFaultWithItsTag) {
  struct Case {
    const char* name;
    sim::LoaderSwitchDeviceParams params;
    std::function<void(sim::LoaderSwitchDevice&)> fault;
    const wchar_t* tag;
    int failed;
  };
  // The last column is the expected Job().m_failed; several failures still expect 0 there.
  const Case cases[] = {
      {"loader mode refused", {}, [](auto& d) { d.Collection().RefuseNthUse(18, 1); }, L"[01][qm]", 1},
      {"loader mode not possible now", {.switchState = 1}, kNoFault, L"[02][qm]", 1},
      {"switch refused", {}, [](auto& d) { d.Collection().RefuseNthUse(15, 1); }, L"[6][qm]", 1},
      {"no loader", {.loaderAppears = false}, kNoFault, L"[7][50]", 1},
      {"a loader CRC answered swapped", {.swappedCrcBlock = 2}, kNoFault, L"[1][ai][4]_Write CRC Check Fail", 0},
      {"loader run refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(8, 1); }, L"[4][ai][4]", 1},
      {"loader never back", {.loaderRestartReturnMs = kNeverMs}, kNoFault, L"[5][ai][4]", 1},
      {"loader status refused", {}, [](auto& d) { d.LoaderCollection().RefuseNthUse(10, 1); }, L"[6][ai][4]", 0},
      {"device gone after the switch", {.leavesOnSwitch = true}, kNoFault, L"[10][qb]", 1},
      {"begin refused", {}, [](auto& d) { d.Collection().RefuseNthUse(5, 1); }, L"[0][qb]", 0},
      {"a block not written", {}, [](auto& d) { d.Collection().FailAfter(sim::HidOp::Write, 3); }, L"[1][qb]", 0},
      {"a block's status refused", {}, [](auto& d) { d.Collection().RefuseNthUse(6, 1); }, L"[2][qb]", 0},
      {"end refused", {}, [](auto& d) { d.Collection().RefuseNthUse(7, 1); }, L"[3][qb]", 0},
      {"finish refused", {}, [](auto& d) { d.Collection().RefuseNthUse(8, 1); }, L"[4][qb]", 1},
      {"device never back", {.restartReturnMs = kNeverMs}, kNoFault, L"[5][qb]", 1},
      {"status refused", {}, [](auto& d) { d.Collection().RefuseNthUse(10, 1); }, L"[6][qb]", 0},
  };
  // One container serves every case; each case gets a fresh device from RunFaultCase.
  const CString file = WriteContainer(0x5600, {{.data = mainImage, .type = 0}, {.data = loaderImage, .type = 4}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFaultCase(0x5600, c.params, file, c.fault, c.tag, c.failed);
  }
}

// ---- dual-chip with two main images: image 2 to the loader ----

TEST_F(LoaderSwitchRouteTest, TheSecondMainImageIsWrittenOnlyWhenTheDeviceReportsAnotherVersion) {
  struct Case {
    const char* name;
    BYTE installed;
    bool versionRefused;
    std::array<std::uint32_t, 2> secondVersion;  // major, minor
    bool secondWritten;
  };
  // The installed code pairs with a version as 23 with 2.3, so only a different code writes the
  // second image; when the version answer is refused the code counts as 0, so a 0.0 image is
  // skipped and a 2.3 image written.
  const Case cases[] = {
      {"the device has it", 23, false, {2, 3}, false},
      {"the device has another", 22, false, {2, 3}, true},
      {"a code above 255 matches nothing", 44, false, {30, 0}, true},
      {"no answer counts as 0", 23, true, {0, 0}, false},
      {"no answer, a version to write", 23, true, {2, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::LoaderSwitchDevice device({.productId = 0x5630, .installedVersionCode = c.installed});
    bus->Plug(device.Device());
    // The version query (request 3) is refused on its first use, for the no-answer cases.
    if (c.versionRefused) device.Collection().RefuseNthUse(3, 1);
    EnterUpdatePage(0x5630);
    ASSERT_TRUE(Update(WriteContainer(
        0x5630, {{.data = mainImage, .type = 0},
                 {.data = secondMain, .type = 1, .version = {c.secondVersion[0], c.secondVersion[1], 0, 0, 0}},
                 {.data = loaderImage, .type = 6}})));
    EXPECT_EQ(Job().m_failed, 0);
    EXPECT_EQ(device.LoaderImages(), std::vector<Bytes>{loaderImage});

    // The version query follows loader mode and the switch; the second restart image is expected
    // only when the cases say it is written.
    std::vector<Bytes> requests{BlockRequest({1, 18}), BlockRequest({1, 15}), BlockRequest({1, 3, 62})};
    AppendRestartImage(requests, mainImage, 0);
    if (c.secondWritten) AppendRestartImage(requests, secondMain, 0);
    EXPECT_EQ(device.Collection().Requests(), requests);
    // The loader is unplugged as well, since it appeared during the job.
    bus->Unplug(device.Device());
    bus->Unplug(device.Loader());
    driver.RunFor(10);
  }
}

TEST_F(LoaderSwitchRouteTest, BothMainStagesTagABeginFailureAlikeAndAShortContainerIsRefused) {
  const CString file = WriteContainer(0x5632, {{.data = mainImage, .type = 0},
                                               {.data = secondMain, .type = 1, .version = {1, 0, 0, 0, 0}},
                                               {.data = loaderImage, .type = 6}});
  // Begin (5) is refused on its first use, then on its second; the first main stage and the second
  // both end with the same tag.
  for (int use : {1, 2}) {
    SCOPED_TRACE(use);
    RunFaultCase(0x5632, {}, file, [use](auto& d) { d.Collection().RefuseNthUse(5, use); }, L"[0][glyx]", 0);
  }
  // A begin refused on the loader instead carries the loader stage tag.
  RunFaultCase(0x5632, {}, file, [](auto& d) { d.LoaderCollection().RefuseNthUse(5, 1); }, L"[0][ai][6]", 0);

  sim::LoaderSwitchDevice device({.productId = 0x5632});
  bus->Plug(device.Device());
  EnterUpdatePage(0x5632);
  // Without their types the two images do not fit this route: the file is reported corrupted
  // before any request reaches the device.
  ASSERT_TRUE(Update(WriteContainer(0x5632, {{.data = mainImage}, {.data = loaderImage}})));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
  EXPECT_TRUE(device.Collection().Requests().empty());
}

// ---- triple-stage: image 1 to the product's loader over 65-byte reports ----

class TripleStageRouteTest : public LoaderSwitchRouteTest {
 protected:
  // Unlike the dual-chip route, the loader comes up under its own product id and takes 65-byte
  // reports.
  static sim::LoaderSwitchDeviceParams Params(int productId, int loaderId) {
    return {.productId = static_cast<WORD>(productId),
            .loaderProductId = static_cast<WORD>(loaderId),
            .loaderChannel = sim::LoaderChannel::ShortReports};
  }
  CString ShortTableContainer(int productId) {
    return WriteContainer(productId, {{.data = mainImage}, {.data = shortLoaderImage}});
  }
  // 62 bytes gives one full block of 61 bytes and a last block of 1, as the expected requests
  // below show.
  const Bytes shortLoaderImage = sim::PatternBytes(62, 5);
};

TEST_F(TripleStageRouteTest, EachProductSwitchesToItsLoaderAndTheMainImageGoesOnTheSameInterface) {
  // The third pair's loader id is not its product id plus one.
  const int products[][2] = {{0x6500, 0x6501}, {0x6510, 0x6511}, {0x3150, 0x3160}};
  for (const auto& [productId, loaderId] : products) {
    SCOPED_TRACE(productId);
    sim::LoaderSwitchDevice device(Params(productId, loaderId));
    bus->Plug(device.Device());
    EnterUpdatePage(productId);
    RecognizeAgainAs(productId, 1, 1);
    // Cleared so that each product's recognition check stands alone.
    recognitionsAfterJob.clear();
    ASSERT_TRUE(Update(ShortTableContainer(productId)));
    EXPECT_EQ(Job().m_failed, 0);
    EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});

    // Every report from zeros: hello, begin, 61 + 1 bytes both as command 6, end, finish.
    Bytes last = BlockRequest({1, 6, 0, 1, shortLoaderImage[61]}, 65);
    Bytes full = BlockRequest({1, 6, 0, 61}, 65);
    // The full block's 61 data bytes follow its four header bytes {1, 6, 0, 61}.
    std::copy_n(shortLoaderImage.begin(), 61, full.begin() + 4);
    EXPECT_EQ(device.LoaderCollection().Requests(),
              (std::vector<Bytes>{BlockRequest({1, 0}, 65), BlockRequest({1, 5, 0}, 65), full, last,
                                  BlockRequest({1, 7}, 65), BlockRequest({1, 8, 0}, 65)}));
    EXPECT_EQ(device.LoaderImages(), std::vector<Bytes>{shortLoaderImage});

    // Here the third device request is 16, not the version query of the two-image route.
    std::vector<Bytes> requests{BlockRequest({1, 18}), BlockRequest({1, 15}), BlockRequest({1, 16})};
    AppendRestartImage(requests, mainImage, 0);
    EXPECT_EQ(device.Collection().Requests(), requests);
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(TripleStageRouteTest, AFaultAtEveryStepEndsTheJobWithItsTag) {
  struct Case {
    const char* name;
    std::function<void(sim::LoaderSwitchDeviceParams&)> setUp;
    std::function<void(sim::LoaderSwitchDevice&)> fault;
    const wchar_t* tag;
    int failed;
  };
  const auto noSetUp = [](auto&) {};
  const Case cases[] = {
      {"loader mode refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(18, 1); }, L"[01][qm]", 1},
      {"loader mode not possible now", [](auto& p) { p.switchState = 2; }, kNoFault, L"[02][qm]", 1},
      {"switch refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(15, 1); }, L"[6][qm]", 1},
      {"no loader", [](auto& p) { p.loaderAppears = false; }, kNoFault, L"[7][qm]", 1},
      {"a loader too late for 15 attempts", [](auto& p) { p.loaderAppearsMs = 18000; }, kNoFault, L"[7][qm]", 1},
      {"loader begin refused", noSetUp, [](auto& d) { d.LoaderCollection().RefuseNthUse(5, 1); }, L"[8][qm]", 0},
      {"a loader block not written", noSetUp, [](auto& d) { d.LoaderCollection().FailAfter(sim::HidOp::Write, 2); },
       L"[9][1][qm]", 0},
      {"a loader block's status refused", noSetUp, [](auto& d) { d.LoaderCollection().RefuseNthUse(6, 2); },
       L"[10][1][qm]", 0},
      {"loader end refused", noSetUp, [](auto& d) { d.LoaderCollection().RefuseNthUse(7, 1); }, L"[11][qm]", 0},
      {"loader finish refused", noSetUp, [](auto& d) { d.LoaderCollection().RefuseNthUse(8, 1); }, L"[12][qm]", 1},
      {"loader never back", [](auto& p) { p.loaderRestartReturnMs = kNeverMs; }, kNoFault, L"[14][qm]", 1},
      {"begin refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(5, 1); }, L"[0][qm]", 0},
      {"a block not written", noSetUp, [](auto& d) { d.Collection().FailAfter(sim::HidOp::Write, 4); }, L"[1][qm]",
       0},
      {"a block's status refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(6, 1); }, L"[2][qm]", 0},
      {"end refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(7, 1); }, L"[3][qm]", 0},
      {"finish refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(8, 1); }, L"[4][qm]", 1},
      {"device never back", [](auto& p) { p.restartReturnMs = kNeverMs; }, kNoFault, L"[5][qm]", 1},
      {"status refused", noSetUp, [](auto& d) { d.Collection().RefuseNthUse(10, 1); }, L"[13][qm]", 0},
  };
  // One file for all cases; each case starts from fresh params because setUp changes them.
  const CString file = ShortTableContainer(0x6510);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::LoaderSwitchDeviceParams params = Params(0x6510, 0x6511);
    c.setUp(params);
    RunFaultCase(0x6510, params, file, c.fault, c.tag, c.failed);
  }
}

TEST_F(TripleStageRouteTest, AShortEntryOutsideTheFileOrASingleImageIsRefusedBeforeAnyRequest) {
  Bytes outside = sim::BuildContainer({.productId = 0x6500, .images = {{.data = mainImage}, {.data = loaderImage}}});
  // Image 1's short entry: its data offset at the end of the file.
  const std::uint32_t end = static_cast<std::uint32_t>(outside.size());
  // Writes the file size, lowest byte first, into the four bytes at offset 76 (36 + 32 + 8), so
  // image 1's data starts at the end of the file.
  for (int i = 0; i < 4; ++i) outside[36 + 32 + 8 + i] = static_cast<BYTE>(end >> (8 * i));
  // The second file holds only the main image.
  const CString files[] = {WriteContainer(outside, "outside.img"),
                           WriteContainer(0x6500, {{.data = mainImage}}, "single.img")};
  for (const CString& file : files) {
    sim::LoaderSwitchDevice device(Params(0x6500, 0x6501));
    bus->Plug(device.Device());
    EnterUpdatePage(0x6500);
    ASSERT_TRUE(Update(file));
    EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
    EXPECT_TRUE(device.Collection().Requests().empty());
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(TripleStageRouteTest, TheLoaderSwitchRoutesFailCleanlyWhereverTheDeviceFails) {
  const Bytes small = sim::PatternBytes(10, 1);
  const Bytes forLoader = sim::PatternBytes(10, 3);
  // The device plugs its loader itself later on.
  std::optional<sim::LoaderSwitchDevice> device;
  const auto plug = [&](const sim::LoaderSwitchDeviceParams& params) {
    device.emplace(params);
    bus->Plug(device->Device());
  };
  // Each sweep gets its name, product id and a setUp that plugs a fresh device and returns the
  // container path.
  SweepFaults({"dual-chip", 0x5600, [&] {
                 plug({.productId = 0x5600});
                 return WriteContainer(0x5600, {{.data = small, .type = 0}, {.data = forLoader, .type = 4}});
               }});
  // The device holds the second main image already: it is only asked about.
  SweepFaults({"dual-chip, two main images", 0x5630, [&] {
                 plug({.productId = 0x5630, .installedVersionCode = 23});
                 return WriteContainer(0x5630, {{.data = small, .type = 0},
                                                {.data = small, .type = 1, .version = {2, 3, 0, 0, 0}},
                                                {.data = forLoader, .type = 6}});
               }});
  SweepFaults({"triple-stage", 0x6510, [&] {
                 plug(Params(0x6510, 0x6511));
                 return WriteContainer(0x6510, {{.data = small}, {.data = forLoader}});
               }});
  // The total number of jobs run over the three sweeps is recorded as a test property.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
