// The camera copy route on simulated cameras and headsets: drive mode, the
// card file and its confirmation for the cameras, then the images over HID,
// the language, the button poll and the finish; a fault at every step with
// its text.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/camera_device.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;

// Adds per-product card file names and a reader of command bytes to the drive fixture; the tests
// compare those command bytes against fixed lists.
class CameraCopyRouteTest : public DriveRouteTest {
 protected:

  // Images 0 and 1 for the device, 2 the camera's file (version 1.3), 3 never sent to a camera.
  CString Container(int productId) {
    // Begin parameters 1 and 2 mark the two images a camera receives over HID, while a headset
    // receives four.
    return WriteContainer(productId, {{.data = first, .type = 0, .beginParameter = 1},
                                      {.data = second, .type = 2, .beginParameter = 2},
                                      {.data = cameraFile, .type = 2, .version = {1, 3, 0, 0, 0}},
                                      {.data = fourth, .type = 2}});
  }
  // Only 0x5570 and 0x5580 get their own image file names, and 0x5580 also names its version file;
  // every other product keeps the simulator's defaults.
  sim::CameraDeviceParams Camera(int productId) const {
    sim::CameraDeviceParams params{.productId = static_cast<WORD>(productId)};
    if (productId == 0x5570) params.imageFile = "AmbaSysFW_QX4VAV.bin";
    if (productId == 0x5580) {
      params.versionFile = "qx4pro.bin";
      params.imageFile = "SD_QX4PRO.bin";
    }
    return params;
  }
  // Takes byte 1 of each report as its command byte; every command list in these tests is compared
  // through this.
  static std::vector<BYTE> Commands(const sim::HidFunction& collection) {
    std::vector<BYTE> commands;
    for (const Bytes& report : collection.Requests()) commands.push_back(report[1]);
    return commands;
  }

  // 1020 bytes are sent as two data blocks (the two 6s after the first 5 in the command lists),
  // and 20 bytes as one.
  const Bytes first = sim::PatternBytes(1020, 1);
  const Bytes second = sim::PatternBytes(20, 2);
  // Compared whole with what the camera installed.
  const Bytes cameraFile = sim::PatternBytes(4000, 3);
  const Bytes fourth = sim::PatternBytes(10, 4);
};

// Drive mode on and shown, off once written, on again, off once confirmed,
// then gone; the images 0 and 1; the finish.
const std::vector<BYTE> kCameraCommands{0x20, 0x22, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22,
                                        5,    6,    6,    7,    5,    6,    7,    8};

// Runs the whole copy route on 0x5570. It expects the card file installed, exactly the
// kCameraCommands list, images 0 and 1 received in order, and the temporary file gone.
TEST_F(CameraCopyRouteTest, ACameraTakesItsCardFileThenItsImagesOverHid) {
  sim::CameraDevice camera(Camera(0x5570), drives);
  bus->Plug(camera.Device());
  EnterUpdatePage(0x5570);
  RecognizeAgainAs(0x5570, 1, 3);
  ASSERT_TRUE(Update(Container(0x5570)));
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
  EXPECT_EQ(camera.Installed(), std::vector<Bytes>{cameraFile});
  EXPECT_EQ(Commands(camera.Collection()), kCameraCommands);
  std::vector<Bytes> images;
  for (const sim::ReceivedImage& image : camera.Images()) images.push_back(image.data);
  EXPECT_EQ(images, (std::vector<Bytes>{first, second}));
  EXPECT_FALSE(fs::exists(fs::path(camera.CardFolder()) / "__qx4_vav_firmware__.bin"));
}

TEST_F(CameraCopyRouteTest, TheCameraThatRestartsTwiceIsWaitedForAndItsButtonPolled) {
  sim::CameraDeviceParams params = Camera(0x5580);
  // The camera takes 20000 ms to install the file itself. With buttonPolls set to 3, the list
  // below holds four 0x0D before the finish 8 and a third drive-mode round of 0x20, 0x22, 0x21,
  // 0x22.
  params.selfInstallMs = 20000;
  params.buttonPolls = 3;
  sim::CameraDevice camera(params, drives);
  bus->Plug(camera.Device());
  EnterUpdatePage(0x5580);
  RecognizeAgainAs(0x5580, 1, 3);
  ASSERT_TRUE(Update(Container(0x5580)));
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
  EXPECT_EQ(camera.Installed(), std::vector<Bytes>{cameraFile});
  // After drive mode on again: the camera leaves it by itself, off, then on
  // once it says so; the button polled until held, then the finish.
  EXPECT_EQ(Commands(camera.Collection()),
            (std::vector<BYTE>{0x20, 0x22, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22,
                               5, 6, 6, 7, 5, 6, 7, 0x0D, 0x0D, 0x0D, 0x0D, 8}));
}

// A camera already at 1.3 gets one drive-mode round (on, shown twice, off) and then goes straight
// to the images, with nothing installed.
TEST_F(CameraCopyRouteTest, ACameraWithTheImagesVersionGetsOnlyItsImages) {
  sim::CameraDeviceParams params = Camera(0x3060);
  params.version = "1.3";
  sim::CameraDevice camera(params, drives);
  bus->Plug(camera.Device());
  EnterUpdatePage(0x3060);
  ASSERT_TRUE(Update(Container(0x3060)));
  EXPECT_TRUE(camera.Installed().empty());
  EXPECT_EQ(Commands(camera.Collection()), (std::vector<BYTE>{0x20, 0x22, 0x22, 0x21, 5, 6, 6, 7, 5, 6, 7, 8}));
}

// A headset has no card stage, and its count of four includes the entries that cameras never
// receive over HID.
TEST_F(CameraCopyRouteTest, AHeadsetTakesEveryImageItsLanguageAndTheFinish) {
  sim::CameraDevice headset({.productId = 0x3310}, drives);
  bus->Plug(headset.Device());
  EnterUpdatePage(0x3310);
  wizard->m_firmwareLanguage = L"Danish";
  ASSERT_TRUE(Update(Container(0x3310)));
  EXPECT_EQ(headset.Images().size(), 4u);
  const std::vector<Bytes> requests = headset.Collection().Requests();
  ASSERT_GE(requests.size(), 3u);
  // Block 4 read and written with Danish (1 in the longer list), then the finish.
  EXPECT_EQ(requests[requests.size() - 3][1], 3);
  EXPECT_EQ(requests[requests.size() - 2][1], 4);
  // With Danish chosen, the low five bits of byte 11 of the write must be 1.
  EXPECT_EQ(requests[requests.size() - 2][11] & 0x1F, 1);
  EXPECT_EQ(requests.back(), BlockRequest({1, 8, 0}));
}

// The cases cover three routes: 0x5570 through the card stage, 0x3050 through the HID images, and
// 0x5520 through the button poll. Image faults before the finish count no failed job, while a
// refused finish or a button that is never held counts one.
TEST_F(CameraCopyRouteTest, EveryFaultEndsTheJobWithItsTextAndTheCardKeepsNothingUnverified) {
  struct Case {
    const char* name;
    int productId;
    std::function<void(sim::CameraDeviceParams&)> setUp;
    std::function<void(sim::CameraDevice&, const fs::path& card)> fault;
    CString text;
    int failed;
  };
  const auto noSetUp = [](auto&) {};
  const auto noFault = [](auto&, auto&) {};
  const CString status = L"Cannot get status";
  const CString camera = L"Camera firmware update failed";
  // RefuseNthUse(0x20, 2) and RefuseNthUse(0x21, 2) target the second drive-mode on and off, after
  // the write and after the confirmation, and each gets a tag of its own.
  const Case cases[] = {
      {"drive mode refused", 0x5570, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(0x20, 1); },
       TryAgain(status, L"[1][0]"), 1},
      {"no drive", 0x5570, [](auto& p) { p.drivesShown = 0; }, noFault,
       L"Failed to update firmware. Check your SD Card.", 1},
      {"a final file of an earlier run", 0x5570, noSetUp,
       [](auto&, auto& card) { std::ofstream(card / "AmbaSysFW_QX4VAV.bin") << "stale"; }, TryAgain(camera, L"[2][1]"),
       1},
      {"drive mode off refused after writing", 0x5570, noSetUp,
       [](auto& c, auto&) { c.Collection().RefuseNthUse(0x21, 1); }, TryAgain(status, L"[0][0]"), 1},
      {"drive mode on refused after writing", 0x5570, noSetUp,
       [](auto& c, auto&) { c.Collection().RefuseNthUse(0x20, 2); }, TryAgain(status, L"[3][3]"), 1},
      {"the camera keeps its version", 0x5570, [](auto& p) { p.installs = false; }, noFault, TryAgain(camera, L"[2][2]"),
       1},
      {"the drive never comes back", 0x5570, [](auto& p) { p.drivesShown = 1; }, noFault, TryAgain(camera, L"[2][3]"),
       1},
      {"drive mode off refused after the confirmation", 0x5570, noSetUp,
       [](auto& c, auto&) { c.Collection().RefuseNthUse(0x21, 2); }, TryAgain(status, L"[3][4]"), 1},
      {"begin refused", 0x3050, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(5, 1); },
       L"Failed to update firmware. Cannot get status [e]", 0},
      {"a block not written", 0x3050, noSetUp, [](auto& c, auto&) { c.Collection().FailAfter(sim::HidOp::Write, 1); },
       L"Failed to update firmware. Cannot get status [w]", 0},
      {"a block's status refused", 0x3050, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(6, 1); },
       L"Failed to update firmware. Cannot get status [h] ", 0},
      {"end refused", 0x3050, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(7, 1); },
       L"Failed to update firmware. Cannot get status [v]", 0},
      {"finish refused", 0x3050, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(8, 1); },
       L"Failed to update firmware. Cannot get status [r]", 1},
      {"the button never held", 0x5520, [](auto& p) { p.buttonPolls = 1000000; }, noFault,
       L"Failed to update firmware. Cannot get status [b]", 1},
      {"finish refused after the button", 0x5520, noSetUp, [](auto& c, auto&) { c.Collection().RefuseNthUse(8, 1); },
       L"Failed to update firmware. Cannot get status", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CameraDeviceParams params = Camera(c.productId);
    // setUp edits the params before the device is built; fault then acts on the built device and
    // its card folder.
    c.setUp(params);
    sim::CameraDevice device(params, drives);
    bus->Plug(device.Device());
    const fs::path card = device.CardFolder();
    c.fault(device, card);
    EnterUpdatePage(c.productId);
    ASSERT_TRUE(Update(Container(c.productId)));
    EXPECT_STREQ(English(), c.text);
    EXPECT_EQ(Job().m_failed, c.failed);
    // Checked only for cameras that install; the case with installs turned off is not checked for
    // the final file.
    if (params.installs) {
      EXPECT_FALSE(fs::exists(card / "AmbaSysFW_QX4VAV.bin"));
    }
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(CameraCopyRouteTest, TheCameraCopyRouteJobsFailCleanlyWhereverTheDeviceFails) {
  std::optional<sim::CameraDevice> camera;
  // Each setUp call replaces the camera in the optional and returns a container of 10-byte images
  // and two empty ones; no request is marked optional here.
  SweepFaults({"camera", 0x5570, [&] {
                 camera.emplace(Camera(0x5570), drives);
                 bus->Plug(camera->Device());
                 return WriteContainer(0x5570, {{.data = sim::PatternBytes(10, 1), .type = 0, .beginParameter = 1},
                                                {.data = {}, .type = 2, .beginParameter = 2},
                                                {.data = sim::PatternBytes(10, 3), .type = 2, .version = {1, 3, 0, 0, 0}},
                                                {.data = {}, .type = 2}});
               }});
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
