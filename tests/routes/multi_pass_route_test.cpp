// The multi-pass route: the pre-update image, the main image and the second
// image, each on a handle of the route's own and followed by the device's
// restart; the press-and-hold prompts; byte for byte against the simulated
// device, and a fault at every step with its tag.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/message_box.h"
#include "pages/update/update_page.h"
#include "sim/multi_pass_device.h"
#include "tests/system/firmware_route_fixture.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

class MultiPassRouteTest : public FirmwareRouteTest {
 protected:
  // Runs the base teardown first, then frees the global pre-update buffer and zeroes its pointer
  // and size. This way no test starts with an image that an earlier job left behind. The
  // pre-update tests check that the route has already cleared the buffer before this runs.
  void TearDown() override {
    FirmwareRouteTest::TearDown();
    std::free(g_preUpdateImage);
    g_preUpdateImage = nullptr;
    g_preUpdateImageSize = 0;
  }

  // Pairs the personality, which records what the simulated device received (images, finishes),
  // with the USB device whose vendor collection logs the raw requests.
  struct Device {
    std::shared_ptr<sim::MultiPassPersonality> personality;
    std::shared_ptr<sim::UsbDevice> usb;
    // Dereferences the vendor function without a check, so the device must have one.
    sim::HidFunction& Collection() const { return *usb->VendorFunction(); }
  };
  Device Plug(const sim::MultiPassDeviceParams& params) {
    // The USB device is left null here and built afterwards from the personality, which must exist
    // first.
    Device device{std::make_shared<sim::MultiPassPersonality>(params), nullptr};
    device.usb = sim::MakeFamilyDevice(device.personality);
    // Plugged before returning, so the device is already on the bus when a test enters the update
    // page.
    bus->Plug(device.usb);
    return device;
  }

  // One job on a fresh device; the fault is applied once it is plugged.
  void RunFaultCase(const sim::MultiPassDeviceParams& params, int major, int minor, const CString& file,
                    const std::function<void(Device&)>& fault, const wchar_t* tag, int failed) {
    Device device = Plug(params);
    // The fault is armed before the page is entered. Even a fault on the very first step, such as
    // the unplug in the no-device case, is therefore in place when the job starts.
    fault(device);
    EnterUpdatePage(params.productId, major, minor);
    ASSERT_TRUE(Update(file));
    EXPECT_STREQ(English(), Failure(tag));
    // The expected failed count differs by case. In the table below, a missing device, a refused
    // finish and a device that never comes back expect 1; every other fault expects 0.
    EXPECT_EQ(Job().m_failed, failed);
    EXPECT_EQ(Job().m_finished, 1);
    // The no-device fault has already unplugged the device, so only a device still attached is
    // unplugged here.
    if (device.usb->Attached()) bus->Unplug(device.usb);
    // Gives the driver 10 ms after the unplug before the next case plugs its own device.
    driver.RunFor(10);
  }

  // The pre-update container of 0x3340 on the server, as the page downloads it.
  void ServePreUpdateImage(int productId) {
    // Holds a single image, preImage, tagged with the given product id. The file name is fixed, so
    // passing another id puts a mismatched container where the page fetches the pre-update image.
    const Bytes container =
        sim::BuildContainer({.productId = static_cast<std::uint32_t>(productId), .images = {{.data = preImage}}});
    server.AddFile("yrel3-v1.3-build0-lp1.img", std::string(container.begin(), container.end()));
  }

  // Distinct seeds 1, 2 and 3 keep the three images' bytes apart, so comparing requests catches
  // one image sent in place of another.
  const Bytes preImage = sim::PatternBytes(40, 1);
  const Bytes mainImage = sim::PatternBytes(1020, 2);
  const Bytes secondImage = sim::PatternBytes(1019, 3);
};

TEST_F(MultiPassRouteTest, TheMainPassWritesImage0OnItsOwnHandleAndAsksAfterTheRestart) {
  Device device = Plug({.productId = 0x5590});
  device.Collection().FailNext(sim::HidOp::Write);  // the first begin; sent again a second later
  EnterUpdatePage(0x5590);
  // Sets the version the device reports when it is recognized again after its restart, 1.1 here.
  RecognizeAgainAs(0x5590, 1, 1);
  ASSERT_TRUE(Update(WriteContainer(0x5590, {{.data = mainImage, .beginParameter = 5}, {.data = secondImage}})));

  std::vector<Bytes> requests;
  // Only the main image is expected, although the container also holds a second image.
  AppendRestartImage(requests, mainImage, 0);
  EXPECT_EQ(device.Collection().Requests(), requests);
  const std::vector<sim::LoggedReport> log = device.Collection().Log();
  ASSERT_GE(log.size(), 2u);
  // The first logged write is the begin that FailNext made fail. The second entry is the retried
  // begin request, and the gap between their log times is at least 1000.
  EXPECT_FALSE(log[0].delivered);
  EXPECT_EQ(log[1].bytes, BlockRequest({1, 5, 0}));
  EXPECT_GE(log[1].time - log[0].time, 1000u);
  const std::vector<sim::ReceivedImage> images = device.personality->Images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].data, mainImage);
  // One finish and one received image: on this route the container's second image is never
  // written.
  EXPECT_EQ(device.personality->Finishes(), 1);
  EXPECT_EQ(Job().m_failed, 0);
  // The page is recognized exactly once after the job, as the update page.
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

TEST_F(MultiPassRouteTest, APreUpdateImageGoesFirstAndBelongsToTheRouteFromItsStart) {
  Device device = Plug({.productId = 0x3340});
  ServePreUpdateImage(0x3340);
  // The page is entered at version 1.2 and the device is recognized again as 1.4 after the
  // restarts.
  EnterUpdatePage(0x3340, 1, 2);
  RecognizeAgainAs(0x3340, 1, 4);
  ASSERT_TRUE(Update(WriteContainer(0x3340, {{.data = mainImage}})));

  std::vector<Bytes> requests;
  // Two restart images in turn, the served pre-update image before the main one, each with its own
  // finish as counted below.
  AppendRestartImage(requests, preImage, 0);
  AppendRestartImage(requests, mainImage, 0);
  EXPECT_EQ(device.Collection().Requests(), requests);
  EXPECT_EQ(device.personality->Finishes(), 2);
  EXPECT_EQ(Job().m_failed, 0);
  // The route releases the global pre-update buffer itself, since this check runs before TearDown
  // frees it.
  EXPECT_EQ(g_preUpdateImage, nullptr);
  // The container is downloaded once, not once per pass.
  EXPECT_EQ(server.RequestCount("yrel3-v1.3-build0-lp1.img"), 1);
}

TEST_F(MultiPassRouteTest, APreUpdateImageOfAnotherProductIsRefusedBeforeAnyRequest) {
  Device device = Plug({.productId = 0x3340});
  // The container served carries product id 0x3341, not the device's 0x3340.
  ServePreUpdateImage(0x3341);
  EnterUpdatePage(0x3340, 1, 2);
  ASSERT_TRUE(Update(WriteContainer(0x3340, {{.data = mainImage}})));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
  // The mismatch is caught before the device sees any request, and no pre-update image is left in
  // the global buffer.
  EXPECT_TRUE(device.Collection().Requests().empty());
  EXPECT_EQ(g_preUpdateImage, nullptr);
}

TEST_F(MultiPassRouteTest, AFaultAtEveryStepEndsTheJobWithItsTag) {
  struct Case {
    const char* name;
    sim::MultiPassDeviceParams params;
    int major, minor;
    std::function<void(Device&)> fault;
    const wchar_t* tag;
    int failed;
  };
  const Case cases[] = {
      {"no device", {.productId = 0x5590}, 1, 0, [this](auto& d) { bus->Unplug(d.usb); }, L"[10][qb]", 1},
      {"begin refused twice", {.productId = 0x5590}, 1, 0,
       [](auto& d) { d.Collection().FailNext(sim::HidOp::Write, 2); }, L"[0][qb]", 0},
      {"a block not written", {.productId = 0x5590}, 1, 0,
       [](auto& d) { d.Collection().FailAfter(sim::HidOp::Write, 1); }, L"[1][qb]", 0},
      {"a block's status refused", {.productId = 0x5590}, 1, 0, [](auto& d) { d.Collection().RefuseNthUse(6, 1); },
       L"[2][qb]", 0},
      {"end refused", {.productId = 0x5590}, 1, 0, [](auto& d) { d.Collection().RefuseNthUse(7, 1); }, L"[3][qb]",
       0},
      {"finish refused", {.productId = 0x5590}, 1, 0, [](auto& d) { d.Collection().RefuseNthUse(8, 1); },
       L"[4][qb]", 1},
      {"never back", {.productId = 0x5590, .restartReturnMs = kNeverMs}, 1, 0, kNoFault, L"[5][qb]", 1},
      {"status refused", {.productId = 0x5590}, 1, 0, [](auto& d) { d.Collection().RefuseNthUse(10, 1); },
       L"[6][qb]", 0},
      {"status refused, asked through busy replies", {.productId = 0x5597}, 1, 0,
       [](auto& d) { d.Collection().RefuseNthUse(10, 1); }, L"[6][qb_yrel]", 0},
      {"pre-update begin refused once", {.productId = 0x3340}, 1, 2,
       [](auto& d) { d.Collection().FailNext(sim::HidOp::Write); }, L"[0][qb_pre]", 0},
      {"main begin refused twice after the pre-update pass", {.productId = 0x3340}, 1, 2,
       [](auto& d) {
         d.Collection().RefuseNthUse(5, 2);
         d.Collection().FailAfter(sim::HidOp::Write, 6);
       },
       L"[0][qb]", 0},
      {"pre-update status refused", {.productId = 0x3340}, 1, 2, [](auto& d) { d.Collection().RefuseNthUse(10, 1); },
       L"[6][qb_yrel]", 0},
  };
  // Served once, before the loop, for every case in the table.
  ServePreUpdateImage(0x3340);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a two-image container written for its own product id.
    const std::vector<ContainerImageSpec> images{{.data = mainImage}, {.data = secondImage}};
    const CString file = WriteContainer(c.params.productId, images);
    RunFaultCase(c.params, c.major, c.minor, file, c.fault, c.tag, c.failed);
  }
}

TEST_F(MultiPassRouteTest, TheSecondImageIsWrittenUnlessTheDeviceAlreadyHoldsIt) {
  struct Case {
    const char* name;
    std::array<BYTE, 2> held;  // major, minor
    bool probeRefused;
    bool written;
  };
  const Case cases[] = {
      {"held", {4, 2}, false, false},
      {"another minor", {4, 1}, false, true},
      {"another major", {3, 2}, false, true},
      {"no answer", {4, 2}, true, true},
  };
  // The second image carries version 4.2 in the container; each case's held version is set against
  // it.
  const CString file = WriteContainer(
      0x5597, {{.data = mainImage}, {.data = secondImage, .beginParameter = 0, .version = {4, 2, 0, 0, 0}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device device = Plug({.productId = 0x5597, .secondImageVersion = c.held});
    // The no-answer case refuses the version probe, and the route then writes the second image
    // just as when the versions differ.
    if (c.probeRefused) device.Collection().RefuseNthUse(3, 1);
    EnterUpdatePage(0x5597);
    ASSERT_TRUE(Update(file));
    EXPECT_EQ(Job().m_failed, 0);

    std::vector<Bytes> requests;
    AppendRestartImage(requests, mainImage, 0);
    // The probe follows the main pass in every case; only its answer decides whether the second
    // image follows it.
    requests.push_back(BlockRequest({1, 3, 24, 4}));
    if (c.written) AppendRestartImage(requests, secondImage, 1);
    EXPECT_EQ(device.Collection().Requests(), requests);
    // Each case unplugs its device and lets the driver run before the next case plugs a fresh one.
    bus->Unplug(device.usb);
    driver.RunFor(10);
  }

  // After the table, a 0x5597 container without the second image is refused before any request
  // reaches the device.
  Device device = Plug({.productId = 0x5597});
  EnterUpdatePage(0x5597);
  ASSERT_TRUE(Update(WriteContainer(0x5597, {{.data = mainImage}})));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
  EXPECT_TRUE(device.Collection().Requests().empty());
}

TEST_F(MultiPassRouteTest, A5451TakesTheContainerOfA5441ButNotTheOtherWayRound) {
  struct Case {
    int device;
    int container;
    bool taken;
  };
  // A 0x5451 device takes a 0x5441 container. A 0x5441 device refuses a 0x5451 one, and a 0x5451
  // device refuses 0x5442.
  for (const Case& c : {Case{0x5451, 0x5441, true}, Case{0x5441, 0x5451, false}, Case{0x5451, 0x5442, false}}) {
    SCOPED_TRACE(c.container);
    Device device = Plug({.productId = static_cast<WORD>(c.device)});
    EnterUpdatePage(c.device);
    ASSERT_TRUE(Update(WriteContainer(c.container, {{.data = mainImage}})));
    // A refused container fails the job and leaves the device without any image.
    EXPECT_EQ(Job().m_failed, c.taken ? 0 : 1);
    EXPECT_EQ(device.personality->Images().size(), c.taken ? 1u : 0u);
    bus->Unplug(device.usb);
    driver.RunFor(10);
  }
}

TEST_F(MultiPassRouteTest, TheJobWatchShowsEachHoldPromptUntilTheDeviceSaysItWasHeld) {
  Device device = Plug({.productId = 0x4D16, .oneControlPolls = 5, .twoControlPolls = 4});
  EnterUpdatePage(0x4D16);
  RecognizeAgainAs(0x4D16, 1, 2);
  // Starts the job through the edit box and the action button instead of Update, so the loop below
  // can sample the popup text while the job runs.
  Page().m_editImageFile.SetWindowText(WriteContainer(0x4D16, {{.data = mainImage}}));
  wizard->RefreshControls();
  Click(IDC_ACTION);
  // The prompts as the user sees them, in turn.
  std::vector<CString> prompts;
  ASSERT_TRUE(driver.RunUntil(
      [&] {
        // A missing popup counts as empty text, so the gaps between prompts show up as empty
        // entries.
        const CString shown = Job().m_progressPopup ? Job().m_progressPopup->m_text : CString();
        // Only changes are recorded, so each prompt appears once however many iterations it stays
        // on screen.
        if (prompts.empty() || prompts.back() != shown) prompts.push_back(shown);
        return !wizard->m_busy;
      },
      kJobLimitMs));
  EXPECT_EQ(prompts, (std::vector<CString>{CString(), MessageTextHoldButton(0x4D16, kLanguageEnglish), CString(),
                                           MessageTextHoldTwoButtons(0x4D16, kLanguageEnglish), CString()}));

  // Six asks of {1, 13} then one {1, 19} before the image, and five asks of {1, 18} after it. Each
  // run of asks is one longer than the poll count set for it: 5 gives six asks, and 4 gives five.
  std::vector<Bytes> requests(6, BlockRequest({1, 13}));
  requests.push_back(BlockRequest({1, 19}));
  AppendRestartImage(requests, mainImage, 0);
  requests.insert(requests.end(), 5, BlockRequest({1, 18}));
  EXPECT_EQ(device.Collection().Requests(), requests);
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

TEST_F(MultiPassRouteTest, AHoldThatNeverComesOrAFailedAskEndsTheJob) {
  struct Case {
    const char* name;
    sim::MultiPassDeviceParams params;
    std::function<void(Device&)> fault;
    const wchar_t* tag;
    int failed;
  };
  const Case cases[] = {
      {"one control never held", {.productId = 0x4D06, .oneControlPolls = 1000000}, kNoFault, L"[8][qb]", 1},
      {"device gone during the first prompt", {.productId = 0x4D06, .oneControlPolls = 3},
       [](auto& d) { d.Collection().FailAfter(sim::HidOp::Write, 2); d.Collection().FailNext(sim::HidOp::Read, -1); },
       L"[8][qb]", 1},
      {"two controls never held", {.productId = 0x4D76, .twoControlPolls = 1000000}, kNoFault, L"[7][qb]", 0},
      {"two-control ask refused", {.productId = 0x4D86}, [](auto& d) { d.Collection().RefuseNthUse(18, 1); },
       L"[7][qb]", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CString file = WriteContainer(c.params.productId, {{.data = mainImage}});
    // Every case enters at version 1.0 with a single-image container for its own product.
    RunFaultCase(c.params, 1, 0, file, c.fault, c.tag, c.failed);
  }
}

TEST_F(MultiPassRouteTest, TheMultiPassRouteJobsFailCleanlyWhereverTheDeviceFails) {
  // The sweep's setup plugs a fresh 0x5590 device and returns a one-image container of 10 bytes.
  SweepFaults({"main pass", 0x5590, [this] {
                 Plug({.productId = 0x5590});
                 return WriteContainer(0x5590, {{.data = sim::PatternBytes(10, 2)}});
               }});
  // Records how many jobs the sweep ran as a property of the test's output.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
