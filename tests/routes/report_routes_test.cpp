// The routes over the 62-byte command-report channel (each block answered
// with its CRC-16, the whole image verified, a restart after each image),
// the route that writes one image to the 0x3220 loader and two over HID,
// and the route that polls the device until it is ready: byte for byte
// against the simulated devices, and a fault at every step with its tag.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "sim/command_family_device.h"
#include "sim/hid_image_device.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

// One hour, far past the 65 s the routes wait for a restart, so a device set to return after this
// never comes back within a job.
constexpr DWORD kNeverBackMs = 3600000;

// A command-family device on the bus, its personality and vendor collection at hand.
struct CommandDevice {
  std::shared_ptr<sim::CommandFamilyPersonality> personality;
  std::shared_ptr<sim::UsbDevice> usb;
  // Takes the last HID function as the vendor collection, so the device must expose at least one.
  sim::HidFunction& Vendor() const { return *usb->HidFunctions().back(); }
};

class ReportRouteTest : public FirmwareRouteTest {
 protected:
  // Builds the USB device around a new personality and plugs it, so it is on the bus before the
  // page is entered.
  CommandDevice PlugCommandDevice(const sim::CommandFamilyParams& params) {
    CommandDevice device;
    device.personality = std::make_shared<sim::CommandFamilyPersonality>(params);
    device.usb = sim::MakeFamilyDevice(device.personality);
    bus->Plug(device.usb);
    return device;
  }
  // Collects byte 1 of every request in order; the reboot-route tests compare these as the command
  // sequence, and each report must be at least two bytes long.
  std::vector<BYTE> Commands(const sim::HidFunction& collection) const {
    std::vector<BYTE> commands;
    for (const Bytes& report : collection.Requests()) commands.push_back(report[1]);
    return commands;
  }
};

TEST_F(ReportRouteTest, TheTableRouteSkipsWhatTheDeviceHoldsAndWritesTheRestWithTheirCrcs) {
  sim::CommandFamilyParams params;
  // The device holds two units, at versions 1.0 and 2.0. The first image below is type 0 at
  // version 1.0, which is why it is skipped, while the third, type 0 at 1.8, is written.
  params.unitVersions = {{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}};
  CommandDevice device = PlugCommandDevice(params);
  EnterUpdatePage(0x6838);
  // Recognized again as 1.8 after the restarts, the third image's version.
  RecognizeAgainAs(0x6838, 1, 8);
  const Bytes held = sim::PatternBytes(30, 1);
  const Bytes second = sim::PatternBytes(120, 2);
  const Bytes third = sim::PatternBytes(10, 3);
  ASSERT_TRUE(Update(WriteContainer(
      0x6838, {{.data = held, .type = 0, .beginParameter = 1, .version = {1, 0, 0, 0, 0}},
               {.data = second, .type = 1, .beginParameter = 0},
               {.data = third, .type = 0, .beginParameter = 1, .version = {1, 8, 0, 0, 0}}})));

  // The first image is asked about and skipped, the second written without
  // asking, the third asked about and written; a status after each restart.
  std::vector<Bytes> expected{Report(1, 0)};
  AppendImageReports(expected, second, 0);
  expected.push_back(Report(10, 0));
  expected.push_back(Report(1, 0));
  AppendImageReports(expected, third, 0);
  expected.push_back(Report(10, 0));
  EXPECT_EQ(device.Vendor().Requests(), expected);
  EXPECT_EQ(device.personality->Images(), (std::vector<Bytes>{second, third}));
  // Two runs, one after each written image; the skipped image adds neither a run nor a status.
  EXPECT_EQ(device.personality->Runs(), 2);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
  EXPECT_EQ(Job().m_failed, 0);
}

TEST_F(ReportRouteTest, ThePolledRouteNamesTheTargetInBeginAndRunAndNeverAsksAboutTarget3) {
  sim::CommandFamilyParams params;
  params.productId = 0x6A01;
  CommandDevice device = PlugCommandDevice(params);
  EnterUpdatePage(0x6A01);
  RecognizeAgainAs(0x6A01, 2, 4);
  const Bytes first = sim::PatternBytes(59, 4);
  const Bytes fourth = sim::PatternBytes(58, 5);
  ASSERT_TRUE(Update(WriteContainer(0x6A01, {{.data = first, .type = 0, .version = {9, 0, 0, 0, 0}},
                                             {.data = fourth, .type = 3, .version = {9, 0, 0, 0, 0}}})));

  // A single Report(1, 0) at the very start and none before the fourth image. The fourth is sent
  // with 3 as its last argument, after the first with 0.
  std::vector<Bytes> expected{Report(1, 0)};
  AppendImageReports(expected, first, 0);
  expected.push_back(Report(10, 0));
  AppendImageReports(expected, fourth, 3);
  expected.push_back(Report(10, 0));
  EXPECT_EQ(device.Vendor().Requests(), expected);
  EXPECT_EQ(device.personality->Runs(), 2);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

TEST_F(ReportRouteTest, AFaultAtEveryStepEndsTheJobWithItsTag) {
  struct Case {
    const char* name;
    WORD productId;
    std::function<void(sim::CommandFamilyParams&)> setUp;
    std::function<void(sim::HidFunction&)> fault;
    const wchar_t* tag;
    int failed;
  };
  // A generic no-op that fits both the setUp slot and the fault slot.
  const auto none = [](auto&) {};
  const Case cases[] = {
      {"not found at the start", 0x6838, [](auto& p) { p.productId = 0x6839; }, none, L"[13][ai]", 1},
      {"information refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(1, 1); }, L"[20][ai][0]", 0},
      {"begin refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(5, 1); }, L"[0][ai][0]", 0},
      {"a block refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(6, 2); }, L"[1][ai][0]", 0},
      {"a block's CRC answered swapped", 0x6838, [](auto& p) { p.swappedCrcBlock = 2; }, none,
       L"[1][ai][0]_Write CRC Check Fail", 0},
      {"verify refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(0x5B, 1); }, L"[1][ai][0]_Verify All Fail", 0},
      {"run refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(8, 1); }, L"[4][ai][0]", 1},
      {"never back after the run", 0x6838, [](auto& p) { p.restartReturnMs = kNeverBackMs; }, none, L"[5][ai][0]", 1},
      {"status refused", 0x6838, none, [](auto& f) { f.RefuseNthUse(10, 1); }, L"[6][ai][0]", 0},
      {"timed: begin refused", 0x6A01, none, [](auto& f) { f.RefuseNthUse(5, 1); }, L"[0][kw8t][0]", 0},
      {"timed: a block unanswered", 0x6A01, none, [](auto& f) { f.Silence(6, 1); }, L"[2][kw8t][0]", 0},
      {"timed: a block's CRC answered swapped", 0x6A01, [](auto& p) { p.swappedCrcBlock = 1; }, none,
       L"[60][crc][0]_Write CRC Check Fail", 0},
      {"timed: verify refused", 0x6A01, none, [](auto& f) { f.RefuseNthUse(0x5B, 1); },
       L"[verify][KW8T][0]_Verify All Fail", 0},
      {"timed: run refused", 0x6A01, none, [](auto& f) { f.RefuseNthUse(8, 1); }, L"[run loader][KW8T][0]", 1},
      {"timed: status refused", 0x6A01, none, [](auto& f) { f.RefuseNthUse(10, 1); }, L"[dfu][KW8T][0]", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CommandFamilyParams params;
    params.productId = c.productId;
    // setUp edits the parameters before the device is built; fault then arms its hooks on the
    // vendor collection after plugging.
    c.setUp(params);
    CommandDevice device = PlugCommandDevice(params);
    c.fault(device.Vendor());
    EnterUpdatePage(c.productId);
    // Every case writes the same single 200-byte type-0 image at version 9.0, so only the setup
    // and the fault vary.
    ASSERT_TRUE(Update(WriteContainer(
        c.productId, {{.data = sim::PatternBytes(200), .type = 0, .beginParameter = 1, .version = {9, 0, 0, 0, 0}}})));
    EXPECT_STREQ(English(), Failure(c.tag));
    EXPECT_EQ(Job().m_failed, c.failed);
    EXPECT_EQ(Job().m_finished, 1);
    // Every failure, whatever its failed count, leaves the wizard's status not normal.
    EXPECT_FALSE(wizard->m_statusNormal);
    bus->Unplug(device.usb);
    driver.RunFor(10);
  }
  // No case in the table reaches a recognition after its job.
  EXPECT_TRUE(recognitionsAfterJob.empty());
}

// ---- one image to the 0x3220 loader, two over HID ----

class ReportAndHidRouteTest : public ReportRouteTest {
 protected:
  // Base setup first, then the loader parameters get product id 0x3220; tests copy loaderParams
  // before plugging the loader.
  void SetUp() override {
    ReportRouteTest::SetUp();
    loaderParams.productId = 0x3220;
  }
  // Images 0 and 1 for the device, 2 for the loader, 3 never sent.
  CString WriteFourImages() {
    return WriteContainer(0x3210, {{.data = deviceFirst, .type = 0},
                                   {.data = deviceSecond, .type = 1},
                                   {.data = forLoader, .type = 5},
                                   {.data = sim::PatternBytes(5, 9), .type = 0}});
  }
  sim::CommandFamilyParams loaderParams;
  // Sizes 1020, 10 and 100 with seeds 6, 7 and 8 keep every image distinguishable in the received
  // data.
  const Bytes deviceFirst = sim::PatternBytes(1020, 6);
  const Bytes deviceSecond = sim::PatternBytes(10, 7);
  const Bytes forLoader = sim::PatternBytes(100, 8);
};

TEST_F(ReportAndHidRouteTest, TheLoaderTakesImage2FirstThenTheDeviceImages0And1AndItsLanguageBack) {
  // The HID device and the command-family loader are both on the bus before the page is entered
  // for 0x3210.
  sim::HidImageDevice device({.productId = 0x3210});
  bus->Plug(device.Device());
  CommandDevice loader = PlugCommandDevice(loaderParams);
  EnterUpdatePage(0x3210);
  RecognizeAgainAs(0x3210, 1, 4);
  // The page offered two language editions; the job carries the chosen one.
  Page().m_comboVoicePrompt.AddString(L"English");
  Page().m_comboVoicePrompt.AddString(L"German");
  wizard->m_firmwareLanguage = L"German";
  ASSERT_TRUE(Update(WriteFourImages()));

  std::vector<Bytes> expected;
  // The loader's image, type 5 in the container, goes out with 0 as its last argument, followed by
  // one status after its restart.
  AppendImageReports(expected, forLoader, 0);
  expected.push_back(Report(10, 0));
  EXPECT_EQ(loader.Vendor().Requests(), expected);
  // The loader's personality received exactly the one loader image.
  EXPECT_EQ(loader.personality->Images(), std::vector<Bytes>{forLoader});

  // Both device images on the first collection, whatever their target, then one finish.
  ASSERT_EQ(device.Images(0).size(), 2u);
  EXPECT_EQ(device.Images(0)[0].data, deviceFirst);
  EXPECT_EQ(device.Images(0)[1].data, deviceSecond);
  EXPECT_TRUE(device.Images(1).empty());
  EXPECT_EQ(device.Finishes(0), 1);
  // Back from its restart, the device is asked for its language block (this
  // one refuses it, which fails nothing).
  const std::vector<Bytes> requests = device.Collection(0)->Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(Slice(requests.back(), 0, 3), (Bytes{1, 3, 4}));
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
  EXPECT_EQ(Job().m_failed, 0);
}

TEST_F(ReportAndHidRouteTest, AFaultAtEveryStepEndsTheJobWithItsTag) {
  struct Case {
    const char* name;
    bool loaderPlugged;
    std::function<void(sim::CommandFamilyParams&, sim::HidImageDeviceParams&)> setUp;
    std::function<void(sim::HidFunction& loader, sim::HidImageDevice&)> fault;
    const wchar_t* tag;
    int failed;
  };
  const auto noSetUp = [](auto&, auto&) {};
  const auto noFault = [](auto&, auto&) {};
  const Case cases[] = {
      {"no loader", false, noSetUp, noFault, L"[7][50]", 1},
      {"loader begin refused", true, noSetUp, [](auto& l, auto&) { l.RefuseNthUse(5, 1); }, L"[0][ai][5]", 0},
      {"a loader block refused", true, noSetUp, [](auto& l, auto&) { l.RefuseNthUse(6, 1); }, L"[1][ai][5]", 0},
      {"a loader CRC answered swapped", true, [](auto& l, auto&) { l.swappedCrcBlock = 2; }, noFault,
       L"[1][ai][5]_Write CRC Check Fail", 0},
      {"loader verify refused", true, noSetUp, [](auto& l, auto&) { l.RefuseNthUse(0x5B, 1); },
       L"[1][ai][5]_Verify All Fail", 0},
      {"loader run refused", true, noSetUp, [](auto& l, auto&) { l.RefuseNthUse(8, 1); }, L"[4][ai][5]", 1},
      {"loader never back", true, [](auto& l, auto&) { l.restartReturnMs = kNeverBackMs; }, noFault,
       L"[5][ai][5]", 1},
      {"loader status refused", true, noSetUp, [](auto& l, auto&) { l.RefuseNthUse(10, 1); }, L"[6][ai][5]", 0},
      {"device begin refused", true, noSetUp, [](auto&, auto& d) { d.Collection(0)->RefuseNthUse(5, 1); },
       L"[0][50]", 0},
      {"a device block not written", true, noSetUp,
       [](auto&, auto& d) { d.Collection(0)->FailAfter(sim::HidOp::Write, 1); }, L"[1][50]", 0},
      {"a device block's status refused", true, noSetUp,
       [](auto&, auto& d) { d.Collection(0)->RefuseNthUse(6, 1); }, L"[2][50]", 0},
      {"device end refused", true, noSetUp, [](auto&, auto& d) { d.Collection(0)->RefuseNthUse(7, 1); },
       L"[3][50]", 0},
      {"device finish refused", true, noSetUp, [](auto&, auto& d) { d.Collection(0)->RefuseNthUse(8, 1); },
       L"[4][50]", 1},
      {"device never back", true, [](auto&, auto& d) { d.restartReturnMs = kNeverBackMs; }, noFault, L"[5][50]",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies the fixture's loader parameters, so one case's setUp changes never carry into the
    // next case.
    sim::CommandFamilyParams loaderSetUp = loaderParams;
    sim::HidImageDeviceParams deviceSetUp{.productId = 0x3210};
    c.setUp(loaderSetUp, deviceSetUp);
    sim::HidImageDevice device(deviceSetUp);
    bus->Plug(device.Device());
    CommandDevice loader = PlugCommandDevice(loaderSetUp);
    // The no-loader case plugs the loader and unplugs it at once, so loader.Vendor() below still
    // has a device to reach.
    if (!c.loaderPlugged) bus->Unplug(loader.usb);
    c.fault(loader.Vendor(), device);
    EnterUpdatePage(0x3210);
    ASSERT_TRUE(Update(WriteFourImages()));
    EXPECT_STREQ(English(), Failure(c.tag));
    EXPECT_EQ(Job().m_failed, c.failed);
    EXPECT_EQ(Job().m_finished, 1);
    // Only a loader still plugged is unplugged; the no-loader case already did it.
    if (c.loaderPlugged) bus->Unplug(loader.usb);
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(ReportAndHidRouteTest, AContainerOfTwoImagesIsRefusedBeforeAnythingIsSent) {
  sim::HidImageDevice device({.productId = 0x3210});
  bus->Plug(device.Device());
  CommandDevice loader = PlugCommandDevice(loaderParams);
  EnterUpdatePage(0x3210);
  // A container of only two images, one of type 0 and one of type 5.
  ASSERT_TRUE(Update(WriteContainer(0x3210, {{.data = deviceFirst, .type = 0}, {.data = forLoader, .type = 5}})));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
  // Neither the loader nor the device receives a single request.
  EXPECT_TRUE(loader.Vendor().Requests().empty());
  EXPECT_TRUE(device.Collection(0)->Requests().empty());
}

// ---- the identity check, then a poll until the device is ready ----

TEST_F(ReportRouteTest, TheRebootRouteChecksTheIdentityPollsUntilReadyAndFinishesOnlyTheFirstCollection) {
  // Three not-ready answers mean the fourth ready poll is the one that succeeds, so the log shows
  // four polls and ReadyPolls is 4.
  sim::HidImageDevice device({.productId = 0x5410, .version = {1, 2, 0, 0, 0}, .notReadyPolls = 3});
  bus->Plug(device.Device());
  EnterUpdatePage(0x5410, 1, 2);
  RecognizeAgainAs(0x5410, 1, 3);
  ASSERT_TRUE(Update(WriteContainer(0x5410, {{.data = sim::PatternBytes(10), .type = 0},
                                             {.data = sim::PatternBytes(5), .type = 1}})));

  // Loader command, version, the image, four ready polls, the finish.
  EXPECT_EQ(Commands(*device.Collection(0)), (Bytes{14, 1, 5, 6, 7, 13, 13, 13, 13, 8}));
  // The second image goes to collection 1 with no finish command 8; only collection 0 receives a
  // finish.
  EXPECT_EQ(Commands(*device.Collection(1)), (Bytes{5, 6, 7}));
  std::vector<std::uint64_t> polls;
  for (const sim::LoggedReport& logged : device.Collection(0)->Log()) {
    // Keeps the log time of each request whose byte 1 is 13, the ready poll, and skips reports too
    // short to hold a command.
    if (logged.bytes.size() > 1 && logged.bytes[1] == 13) polls.push_back(logged.time);
  }
  ASSERT_EQ(polls.size(), 4u);
  // Successive ready polls are at least 500 apart.
  for (std::size_t i = 1; i < polls.size(); ++i) EXPECT_GE(polls[i] - polls[i - 1], 500u);
  EXPECT_EQ(device.ReadyPolls(), 4);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

// The wizard closed while the route waits its 65 s for the device to
// restart: the route stops at once, before the wizard and its job record are
// gone (a worker left running would write into freed memory).
TEST_F(ReportRouteTest, AWizardClosedWhileTheRouteWaitsForTheRestartOutlivesTheRoute) {
  sim::HidImageDevice device({.productId = 0x5410, .version = {1, 2, 0, 0, 0}});
  bus->Plug(device.Device());
  EnterUpdatePage(0x5410, 1, 2);
  // The thread count before the job, which the close must return to.
  const int threads = platform::RunningThreadCount();
  Page().m_editImageFile.SetWindowText(WriteContainer(0x5410, {{.data = sim::PatternBytes(10), .type = 0}}));
  wizard->RefreshControls();
  Click(IDC_ACTION);
  const auto finished = [&] {
    const Bytes commands = Commands(*device.Collection(0));
    // The job is past its finish once exactly one command 8 has gone to collection 0.
    return std::count(commands.begin(), commands.end(), BYTE{8}) == 1;
  };
  ASSERT_TRUE(driver.RunUntil(finished, 60000));
  // A further second, so the route is inside its wait for the restart when the wizard closes.
  driver.RunFor(1000);
  // A worker thread is still running at that point, so the close has something to stop.
  ASSERT_GT(platform::RunningThreadCount(), threads);
  const std::uint64_t start = platform::Now();
  wizard->DestroyWindow();
  wizard.reset();
  // The thread count is back to the baseline as soon as the wizard is reset.
  EXPECT_EQ(platform::RunningThreadCount(), threads);
  // The whole close took under 1000, far short of the 65 s wait.
  EXPECT_LT(platform::Now() - start, 1000u);
}

TEST_F(ReportRouteTest, TheRebootRouteEndsEachFaultWithItsTag) {
  struct Case {
    const char* name;
    int notReadyPolls;
    std::function<void(sim::HidImageDevice&)> fault;
    const wchar_t* status;
    int failed;
  };
  const Case cases[] = {
      {"begin refused", 0, [](auto& d) { d.Collection(0)->RefuseNthUse(5, 1); },
       L"Failed to update firmware. Cannot get status", 0},
      // The loader command and the version go first.
      {"a block not written", 0, [](auto& d) { d.Collection(0)->FailAfter(sim::HidOp::Write, 3); },
       L"Failed to update firmware. Cannot get status[9][0]", 0},
      {"a block's status refused", 0, [](auto& d) { d.Collection(0)->RefuseNthUse(6, 1); },
       L"Failed to update firmware. Cannot get status[9][1]", 0},
      {"end refused", 0, [](auto& d) { d.Collection(0)->RefuseNthUse(7, 1); },
       L"Failed to update firmware. Cannot get status[9][2]", 0},
      {"finish refused", 0, [](auto& d) { d.Collection(0)->RefuseNthUse(8, 1); },
       L"Failed to update firmware. Cannot get status[9][3]", 1},
      {"never ready", 1 << 20, [](auto&) {}, L"Failed to update firmware. Cannot get status[9][r]", 1},
      {"no answer to the ready poll", 0, [](auto& d) { d.Collection(0)->Silence(13); },
       L"Failed to update firmware. Cannot get status[9][r]", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case plugs a fresh device with its own notReadyPolls, reporting 1.2 to match the
    // version the page is entered at.
    sim::HidImageDevice device({.productId = 0x5410, .version = {1, 2, 0, 0, 0}, .notReadyPolls = c.notReadyPolls});
    bus->Plug(device.Device());
    c.fault(device);
    EnterUpdatePage(0x5410, 1, 2);
    ASSERT_TRUE(Update(WriteContainer(0x5410, {{.data = sim::PatternBytes(2000), .type = 0}})));
    EXPECT_STREQ(English(), c.status);
    EXPECT_EQ(Job().m_failed, c.failed);
    EXPECT_EQ(Job().m_finished, 1);
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
  // No failed case reaches a recognition after its job.
  EXPECT_TRUE(recognitionsAfterJob.empty());
}

TEST_F(ReportRouteTest, TheRebootRouteRefusesADeviceThatAnswersAnotherVersion) {
  // The device answers 1.3 while the page was entered at 1.2.
  sim::HidImageDevice device({.productId = 0x5410, .version = {1, 3, 0, 0, 0}});
  bus->Plug(device.Device());
  EnterUpdatePage(0x5410, 1, 2);
  ASSERT_TRUE(Update(WriteContainer(0x5410, {{.data = sim::PatternBytes(10), .type = 0}})));
  EXPECT_STREQ(English(), L"Failed to update firmware. Not the recognized device");
  // Only the loader command and the version request go out before the route stops.
  EXPECT_EQ(Commands(*device.Collection(0)), (Bytes{14, 1}));
}

TEST_F(ReportAndHidRouteTest, TheReportAndRebootRoutesFailCleanlyWhereverTheDeviceFails) {
  // Sweeps the table route (0x6838) and the polled route (0x6A01) with the same small one-image
  // container.
  for (const WORD productId : {WORD{0x6838}, WORD{0x6A01}}) {
    SweepFaults({productId == 0x6838 ? "table" : "polled", productId, [this, productId] {
                   PlugCommandDevice({.productId = productId});
                   return WriteContainer(productId, {{.data = sim::PatternBytes(10), .type = 0, .beginParameter = 1,
                                                      .version = {9, 0, 0, 0, 0}}});
                 }});
  }
  SweepFaults({"loader, then HID", 0x3210, [this] {
                 sim::HidImageDevice device({.productId = 0x3210});
                 bus->Plug(device.Device());
                 PlugCommandDevice(loaderParams);
                 // Three images of types 0, 1 and 5, the type-1 image empty.
                 return WriteContainer(0x3210, {{.data = sim::PatternBytes(10, 6), .type = 0},
                                                {.data = {}, .type = 1},
                                                {.data = sim::PatternBytes(10, 8), .type = 5}});
               }});
  // The last sweep sets minor 2, so the entry version matches the 1.2 the device reports.
  SweepFaults({.name = "identity check, then the ready poll",
               .productId = 0x5410,
               .setUp = [this] {
                 sim::HidImageDevice device({.productId = 0x5410, .version = {1, 2, 0, 0, 0}});
                 bus->Plug(device.Device());
                 return WriteContainer(0x5410, {{.data = sim::PatternBytes(10), .type = 0}});
               },
               .minor = 2});
  // Records how many jobs all four sweeps ran together.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
