// The camera-and-loader route on a simulated camera: the card file through
// drive mode, two images through the 0x3120 loader with their CRC checks,
// the main images, the restart and the language back; byte for byte, and a
// fault at every step with its tag.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include "firmware/camera_drive.h"
#include "sim/camera_device.h"
#include "tests/routes/loader_stage_faults.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

// Shares five payloads between the tests and builds containers from them; each test compares what
// the simulated device recorded against sequences built from those same payloads, so changing a
// payload's size changes the expected block count as well.
class CameraAndLoaderRouteTest : public DriveRouteTest {
 protected:

  // Images 0 and 1 for the device, 2 the camera's file (version 1.3), 3 and 4 for the loader.
  CString CameraContainer(int productId = 0x3232) {
    // The default product 0x3232 serves the full route, and other tests pass their own. Begin
    // parameters 0x21 and 0x22 come back as the third byte of the begin requests that
    // AppendMainImage expects. The camera file's version 1.3 is what the card's version.conf must
    // read afterwards, and it is why a camera already at 1.3.7 skips the file.
    return WriteContainer(productId, {{.data = mainFirst, .type = 0, .beginParameter = 0x21},
                                      {.data = mainSecond, .type = 1, .beginParameter = 0x22},
                                      {.data = cameraFile, .type = 2, .version = {1, 3, 0, 0, 0}},
                                      {.data = loaderFirst, .type = 3},
                                      {.data = loaderSecond, .type = 4}});
  }
  // Images 0 and 1 for the device, 2 and 3 for the loader.
  CString HeadsetContainer(int productId) {
    // Has no type 2 entry, so there is no card file to write and the route starts from the images;
    // the loader tests and the target-1 test use it.
    return WriteContainer(productId, {{.data = mainFirst, .type = 0, .beginParameter = 0x21},
                                      {.data = mainSecond, .type = 1, .beginParameter = 0x22},
                                      {.data = loaderFirst, .type = 3},
                                      {.data = loaderSecond, .type = 4}});
  }

  // 1020 bytes is one more than the 1019-byte block, so this image is sent as two data requests:
  // 1019 bytes at offset 0, then 1 byte at offset 1019. The 30-byte image is sent as one.
  const Bytes mainFirst = sim::PatternBytes(1020, 1);
  const Bytes mainSecond = sim::PatternBytes(30, 2);
  // Compared whole with what the simulated camera installed from its card.
  const Bytes cameraFile = sim::PatternBytes(3000, 3);
  // 59 bytes is one more than the 58-byte requests an older loader takes, which is why the
  // unchecked first image there is split into 58 and 1.
  const Bytes loaderFirst = sim::PatternBytes(59, 4);
  const Bytes loaderSecond = sim::PatternBytes(58, 5);
};

// A main image: begin, blocks of at most 1019 bytes (all as 6), end; every request from zeros.
void AppendMainImage(std::vector<Bytes>& requests, const Bytes& data, BYTE parameter) {
  // For 1020 bytes the loop runs at 0 (min(1019, 1020) = 1019 bytes) and at 1019 (min(1019, 1) = 1
  // byte), and stops at 2038. Empty data adds no data request, which leaves only begin and end.
  requests.push_back(BlockRequest({1, 5, parameter}));
  for (std::size_t at = 0; at < data.size(); at += 1019) {
    requests.push_back(DataRequest(data, at, std::min<std::size_t>(1019, data.size() - at)));
  }
  requests.push_back(BlockRequest({1, 7}));
}

// Builds the whole loader-side sequence for a loader that checks its blocks. The first image is
// begun with parameter 0 and closed by 7, then 8 with 0 comes before the second image is begun
// with parameter 1, and 71 closes the list. AppendCheckedImage supplies each image's data and
// check requests.
std::vector<Bytes> LoaderRequests(const Bytes& first, const Bytes& second) {
  std::vector<Bytes> requests{BlockRequest({1, 1}), BlockRequest({1, 5, 0})};
  AppendCheckedImage(requests, first);
  requests.push_back(BlockRequest({1, 7}));
  requests.push_back(BlockRequest({1, 8, 0}));
  requests.push_back(BlockRequest({1, 5, 1}));
  AppendCheckedImage(requests, second);
  requests.push_back(BlockRequest({1, 71}));
  return requests;
}

// Reads the file whole as text. A file that cannot be opened yields an empty string, so a missing
// version.conf shows up as a failed comparison rather than an exception.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CameraAndLoaderRouteTest, ACameraTakesItsCardFileTheLoaderImagesAndItsMainImages) {
  sim::CameraDevice camera({.productId = 0x3232}, drives);
  bus->Plug(camera.Device());
  EnterUpdatePage(0x3232);
  // Arranged before Update; afterwards the recognitions seen after the job must be the update page
  // and nothing else.
  RecognizeAgainAs(0x3232, 1, 3);
  // Set before Update; it only appears at the very end of the device's requests, in the low five
  // bits of byte 11 of the block 4 write.
  wizard->m_firmwareLanguage = L"German";
  ASSERT_TRUE(Update(CameraContainer()));
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});

  // The card: the file installed, nothing left behind, the new version.
  EXPECT_EQ(camera.Installed(), std::vector<Bytes>{cameraFile});
  // Taken from the simulator. Neither the final file nor the temporary one may remain once the
  // camera has taken the file.
  const std::filesystem::path card = camera.CardFolder();
  EXPECT_FALSE(std::filesystem::exists(card / "AmbaSysFW_JQ8.bin"));
  EXPECT_FALSE(std::filesystem::exists(card / "__jq8_firmware__.bin"));
  EXPECT_EQ(ReadText(card / "MISC/version.conf"), "1.3");

  // Compared whole and in order, so an extra, missing or reordered loader request fails here, not
  // only a wrong image.
  EXPECT_EQ(camera.LoaderCollection().Requests(), LoaderRequests(loaderFirst, loaderSecond));
  EXPECT_EQ(camera.LoaderImages(), (std::vector<Bytes>{loaderFirst, loaderSecond}));

  // Drive mode on, ready?, off (install), on, off; loader mode twice; the main
  // images, one finish; after the restart block 4 read and written (German is 4).
  std::vector<Bytes> expected{BlockRequest({1, 32}), BlockRequest({1, 34}), BlockRequest({1, 33}),
                              BlockRequest({1, 32}), BlockRequest({1, 33}), BlockRequest({1, 80}),
                              BlockRequest({1, 82}), BlockRequest({1, 83}), BlockRequest({1, 80})};
  AppendMainImage(expected, mainFirst, 0x21);
  AppendMainImage(expected, mainSecond, 0x22);
  expected.push_back(BlockRequest({1, 8, 0}));
  const std::vector<Bytes> requests = camera.Collection().Requests();
  // Two requests follow the expected list: block 4 read (command byte 3) and block 4 written
  // (command byte 4). Only their command bytes and part of byte 11 of the write are checked; their
  // other bytes are left unchecked.
  ASSERT_EQ(requests.size(), expected.size() + 2);
  // The three-iterator std::equal reads expected.size() elements from requests, which is why the
  // size is asserted first.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), requests.begin()));
  EXPECT_EQ(requests[expected.size()][1], 3);
  EXPECT_EQ(requests[expected.size() + 1][1], 4);
  // & 0x1F keeps the low five bits, and with German chosen they must be 4.
  EXPECT_EQ(requests[expected.size() + 1][11] & 0x1F, 4);
}

// The camera reports 1.3.7 and the container's camera file is 1.3, so nothing is installed. The
// route still opens drive mode once, removes the leftover temporary file and closes drive mode,
// and then goes straight to the loader-mode request 80.
TEST_F(CameraAndLoaderRouteTest, ACameraWithTheImagesVersionGetsNoFile) {
  sim::CameraDevice camera({.productId = 0x3240, .imageFile = "AmbaSysFW_PXJQ8.bin", .version = "1.3.7"}, drives);
  bus->Plug(camera.Device());
  // A temporary file of an earlier run goes all the same.
  const std::filesystem::path card = camera.CardFolder();
  // Written before the update page is entered, so it is already on the card when the route looks.
  std::ofstream(card / "__pxjq8_firmware__.bin") << "old";
  EnterUpdatePage(0x3240);
  ASSERT_TRUE(Update(CameraContainer(0x3240)));
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_TRUE(camera.Installed().empty());
  EXPECT_FALSE(std::filesystem::exists(card / "__pxjq8_firmware__.bin"));
  const std::vector<Bytes> requests = camera.Collection().Requests();
  // Keeps the begin() + 4 below from running past a list shorter than four.
  ASSERT_GE(requests.size(), 4u);
  EXPECT_EQ((std::vector<Bytes>(requests.begin(), requests.begin() + 4)),
            (std::vector<Bytes>{BlockRequest({1, 32}), BlockRequest({1, 34}), BlockRequest({1, 33}),
                                BlockRequest({1, 80})}));
}

// Each case builds its own 0x3233 camera from the case's params and runs setUp on the device or
// the card before the update page is entered. It then expects the case's English text, exactly one
// failed job, the final file present or absent as given, and no loader request at all.
TEST_F(CameraAndLoaderRouteTest, TheCardStageEndsEachFaultWithItsTextAndLeavesNothingUnverified) {
  struct Case {
    const char* name;
    sim::CameraDeviceParams params;
    std::function<void(sim::CameraDevice&, const std::filesystem::path& card)> setUp;
    CString text;
    bool finalLeft;  // the final file still on the card
  };
  // A generic lambda, so the same object converts to the setUp std::function for every case that
  // injects nothing.
  const auto none = [](auto&, auto&) {};
  // RefuseNthUse's second argument picks which use of a command fails. Refusing the first 33 gives
  // [2] on a camera already at 1.3, where no file is written, but [8] on a camera that needs the
  // file; refusing the second 33 gives [11]. The two [10] cases differ only in whether the final
  // file is left behind. A camera showing no drive ends with the SD-card text, not a TryAgain
  // text.
  const Case cases[] = {
      {"drive mode refused", {}, [](auto& c, auto&) { c.Collection().RefuseNthUse(32, 1); },
       TryAgain(L"Cannot get status", L"[50][C][0]"), false},
      {"drive mode not ready", {}, [](auto& c, auto&) { c.Collection().RefuseNthUse(34, 1); },
       TryAgain(L"Cannot get status", L"[50][C][1]"), false},
      {"no drive", {.drivesShown = 0}, none, L"Failed to update firmware. Check your SD Card.", false},
      {"current, drive mode off refused", {.version = "1.3"}, [](auto& c, auto&) { c.Collection().RefuseNthUse(33, 1); },
       TryAgain(L"Cannot get status", L"[50][c][2]"), false},
      {"a final file of an earlier run", {},
       [](auto&, auto& card) { std::ofstream(card / "AmbaSysFW_JQ8.bin") << "stale"; },
       TryAgain(L"Camera firmware update failed", L"[50][c][4]"), false},
      {"the temporary name taken", {},
       [](auto&, auto& card) { std::filesystem::create_directories(card / "__jq8_firmware__.bin" / "x"); },
       TryAgain(L"Camera firmware update failed", L"[50][c][10]"), false},
      {"drive mode off refused after writing", {}, [](auto& c, auto&) { c.Collection().RefuseNthUse(33, 1); },
       TryAgain(L"Cannot get status", L"[50][c][8]"), false},
      {"drive mode on refused after writing", {}, [](auto& c, auto&) { c.Collection().RefuseNthUse(32, 2); },
       TryAgain(L"Cannot get status", L"[50][c][9]"), false},
      {"the camera keeps its version", {.installs = false}, none,
       TryAgain(L"Camera firmware update failed", L"[50][c][10]"), true},
      {"the drive never comes back", {.drivesShown = 1}, none,
       TryAgain(L"Camera firmware update failed", L"[50][c][12]"), false},
      {"the last drive mode off refused", {}, [](auto& c, auto&) { c.Collection().RefuseNthUse(33, 2); },
       TryAgain(L"Cannot get status", L"[50][c][11]"), false},
  };
  // Built once for every case; each camera is forced to the same product so that the container
  // matches it.
  const CString file = CameraContainer(0x3233);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CameraDeviceParams params = c.params;
    params.productId = 0x3233;
    sim::CameraDevice camera(params, drives);
    bus->Plug(camera.Device());
    const std::filesystem::path card = camera.CardFolder();
    // Runs after the camera exists, so it can refuse the camera's requests or place files in its
    // card folder.
    c.setUp(camera, card);
    EnterUpdatePage(0x3233);
    ASSERT_TRUE(Update(file));
    EXPECT_STREQ(English(), c.text);
    EXPECT_EQ(Job().m_failed, 1);
    EXPECT_EQ(std::filesystem::exists(card / "AmbaSysFW_JQ8.bin"), c.finalLeft);
    // An empty loader list shows that the card-stage failure ended the route before it reached the
    // loader.
    EXPECT_TRUE(camera.LoaderCollection().Requests().empty());
    // Unplugged, and the driver run, before the next case plugs a new camera of the same product.
    bus->Unplug(camera.Device());
    driver.RunFor(10);
  }
}

// Cases with an empty tag must succeed and leave both loader images on the device. One refused
// block check is answered by sending the block again, and five refused verifies are still passed.
// A block check refused a thousand times ends with [10][2][50], and six refused verifies of the
// second image end with [10][5][50].
TEST_F(CameraAndLoaderRouteTest, TheLoaderStageChecksBlocksForNewerLoadersAndEndsEachFaultWithItsTag) {
  const auto none = [](sim::CameraDevice&) {};
  std::vector<LoaderRouteFault> cases = {
      {"a block check refused: the block again", {.refusedBlockChecks = 1}, none, L"", 0},
      {"five verifies refused", {.refusedVerifies = 5}, none, L"", 0},
      {"a block check never taken", {.refusedBlockChecks = 1000}, none, L"[10][2][50]", 0},
      {"the second image never verified", {.refusedSecondVerifies = 6}, none, L"[10][5][50]", 0},
  };
  // Appends the cases shared with the CRC loader route. The argument is this route's part of each
  // tag, matching the [50] that ends the tags above; the CRC route passes an empty one.
  for (LoaderRouteFault& shared : LoaderRouteFaults(L"[50]")) cases.push_back(std::move(shared));
  const CString file = HeadsetContainer(0x3132);
  for (const LoaderRouteFault& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CameraDeviceParams params = c.params;
    params.productId = 0x3132;
    sim::CameraDevice device(params, drives);
    bus->Plug(device.Device());
    c.fault(device);
    EnterUpdatePage(0x3132);
    RecognizeAgainAs(0x3132, 1, 1);
    ASSERT_TRUE(Update(file));
    // An empty tag marks a case that must succeed; only the other cases compare the failure text
    // and the failed count.
    if (c.tag.empty()) {
      EXPECT_EQ(Job().m_failed, 0);
      EXPECT_EQ(device.LoaderImages(), (std::vector<Bytes>{loaderFirst, loaderSecond}));
    } else {
      EXPECT_STREQ(English(), Failure(c.tag.c_str()));
      EXPECT_EQ(Job().m_failed, c.failed);
    }
    // Depending on where a case stopped, the device, its loader or neither may still be attached,
    // so only attached ones are unplugged.
    for (const auto& usb : {device.Device(), device.Loader()}) {
      if (usb->Attached()) bus->Unplug(usb);
    }
    driver.RunFor(10);
  }
}

// For both loader versions the first image goes without checks, in 58-byte data requests (59 bytes
// as 58 and then 1). The second image is still sent through AppendCheckedImage and ends with 71.
TEST_F(CameraAndLoaderRouteTest, AnOlderLoaderTakesTheFirstImageWithoutChecks) {
  for (const std::array<BYTE, 4> version : {std::array<BYTE, 4>{1, 0, 0, 0}, std::array<BYTE, 4>{1, 0, 1, 9}}) {
    sim::CameraDevice device({.productId = 0x3162, .loaderVersion = version}, drives);
    bus->Plug(device.Device());
    EnterUpdatePage(0x3162);
    ASSERT_TRUE(Update(HeadsetContainer(0x3162)));
    EXPECT_EQ(Job().m_failed, 0);
    std::vector<Bytes> expected{BlockRequest({1, 1}), BlockRequest({1, 5, 0}), DataRequest(loaderFirst, 0, 58),
                                DataRequest(loaderFirst, 58, 1), BlockRequest({1, 7}), BlockRequest({1, 8, 0}),
                                BlockRequest({1, 5, 1})};
    AppendCheckedImage(expected, loaderSecond);
    expected.push_back(BlockRequest({1, 71}));
    EXPECT_EQ(device.LoaderCollection().Requests(), expected);
    // No language restore for this product.
    EXPECT_EQ(device.Collection().Requests().back(), BlockRequest({1, 8, 0}));
    bus->Unplug(device.Device());
    driver.RunFor(10);
    // Cleared so that the list starts empty for the next version's run.
    recognitionsAfterJob.clear();
  }
}

TEST_F(CameraAndLoaderRouteTest, AnnouncedImagesOfTarget1AreSentAgainWhileTheDeviceAsks) {
  // With refusedImageChecks set to 2, image 1 is sent three times: once, then once again after
  // each refusal. The two empty entries at the head of the received list are the two
  // announcements.
  sim::CameraDevice device({.productId = 0x3148, .refusedImageChecks = 2}, drives);
  bus->Plug(device.Device());
  EnterUpdatePage(0x3148);
  ASSERT_TRUE(Update(HeadsetContainer(0x3148)));
  EXPECT_EQ(Job().m_failed, 0);
  // Both images announced, then every image to the device (the loader's
  // too), image 1 three times.
  std::vector<Bytes> received;
  for (const sim::ReceivedImage& image : device.Images()) received.push_back(image.data);
  EXPECT_EQ(received, (std::vector<Bytes>{{}, {}, mainFirst, mainSecond, mainSecond, mainSecond, loaderFirst,
                                          loaderSecond}));
  const std::vector<Bytes> requests = device.Collection().Requests();
  // The first two device requests are the begin requests that carry the images' begin parameters
  // 0x21 and 0x22.
  EXPECT_EQ((std::vector<Bytes>(requests.begin(), requests.begin() + 2)),
            (std::vector<Bytes>{BlockRequest({1, 5, 0x21}), BlockRequest({1, 5, 0x22})}));
  bus->Unplug(device.Device());
  driver.RunFor(10);

  // A thousand refusals are not waited out: the job ends with the [15][50] failure.
  sim::CameraDevice stubborn({.productId = 0x3154, .refusedImageChecks = 1000}, drives);
  bus->Plug(stubborn.Device());
  EnterUpdatePage(0x3154);
  ASSERT_TRUE(Update(HeadsetContainer(0x3154)));
  EXPECT_STREQ(English(), Failure(L"[15][50]"));
}

// Calls WriteCameraImage directly on a temporary folder and checks, for each outcome, which of the
// temporary and final files remain. Only a successful write leaves the final file, and only a
// temporary name taken by a directory leaves the temporary name.
TEST(CameraCardWrite, EveryFileStepIsCheckedAndNothingUnverifiedStays) {
  namespace fs = std::filesystem;
  const Bytes image = sim::PatternBytes(9000, 7);
  const std::vector<BYTE> whole = sim::BuildContainer({.productId = 0x3232, .images = {{.data = image}}});
  Bytes wrongDigest = whole;
  // Flipping every bit of one digest byte makes the container's digest disagree with the written
  // bytes, so the write must end in DigestMismatch and leave neither file.
  wrongDigest[36 + 32 + 296] ^= 0xFF;  // the long entry's digest
  struct Case {
    const char* name;
    const Bytes* container;
    std::function<void(const fs::path& card)> setUp;
    CardWrite result;
    bool tempLeft;
    bool finalLeft;
  };
  const auto none = [](const fs::path&) {};
  // The card-full case links tmp.bin to /dev/full, whose writes fail for lack of space, so the
  // write comes up short. The earlier-run case expects RenameFailed and no final file afterwards,
  // stale or new.
  const Case cases[] = {
      {"written", &whole, none, CardWrite::Written, false, true},
      {"temporary name taken", &whole, [](const fs::path& card) { fs::create_directories(card / "tmp.bin" / "x"); },
       CardWrite::NotCreated, true, false},
      {"card full", &whole, [](const fs::path& card) { fs::create_symlink("/dev/full", card / "tmp.bin"); },
       CardWrite::ShortWrite, false, false},
      {"final name left by an earlier run", &whole,
       [](const fs::path& card) { std::ofstream(card / "final.bin") << "stale"; }, CardWrite::RenameFailed, false,
       false},
      {"the card holds other bytes", &wrongDigest, none, CardWrite::DigestMismatch, false, false},
  };
  const CameraDriveFiles files{L"version.conf", L"tmp.bin", L"final.bin"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Named after the process id so that concurrent test processes use different folders. It is
    // removed before each case, so no file from an earlier case or run remains, and removed again
    // after.
    const fs::path card = fs::temp_directory_path() / ("varlo-card-" + std::to_string(::getpid()));
    fs::remove_all(card);
    fs::create_directories(card);
    c.setUp(card);
    const FirmwareContainer container(*c.container);
    // The root is passed with a trailing slash; the three names in files are bare file names.
    const CString root(platform::DecodeUtf8(card.string() + "/"));
    EXPECT_EQ(WriteCameraImage(root, files, container, *container.Image(ImageTable::Long, 0)), c.result);
    // symlink_status looks at tmp.bin itself, so the link made in the card-full case counts here,
    // not the /dev/full it points to.
    EXPECT_EQ(fs::exists(fs::symlink_status(card / "tmp.bin")), c.tempLeft);
    EXPECT_EQ(fs::exists(card / "final.bin"), c.finalLeft);
    fs::remove_all(card);
  }
}

// The version file's first line is read, and no more of it, however large
// the file on the card.
TEST(CameraVersionFile, OnlyTheFirstLineIsReadOfAnyFile) {
  const fs::path file = fs::temp_directory_path() / ("varlo-version-" + std::to_string(::getpid()) + ".conf");
  const CString path(platform::DecodeUtf8(file.string()));
  struct Case {
    const char* text;
    int major, minor;
  };
  // Covers a CRLF ending, a second line that must be ignored, and a line with no ending at all.
  for (const Case& c : {Case{"1.7\r\n", 1, 7}, Case{"2.3\n9.9\n", 2, 3}, Case{"4.5", 4, 5}}) {
    std::ofstream(file, std::ios::binary) << c.text;
    const std::optional<CameraVersion> version = ReadCameraVersionFile(path);
    ASSERT_TRUE(version.has_value()) << c.text;
    EXPECT_EQ(version->major, c.major) << c.text;
    EXPECT_EQ(version->minor, c.minor) << c.text;
  }
  std::ofstream(file, std::ios::binary) << "3.1\n";
  // Extends the file to 1 GiB without writing data. Finishing within a second shows that the
  // reader stops after the first line instead of reading the rest.
  fs::resize_file(file, std::uintmax_t{1} << 30);  // sparse: 1 GiB of nothing after the line
  const auto start = std::chrono::steady_clock::now();
  const std::optional<CameraVersion> version = ReadCameraVersionFile(path);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->minor, 1);
  fs::remove(file);
  // Once the file is removed, the reader returns no value rather than a version.
  EXPECT_FALSE(ReadCameraVersionFile(path).has_value());
}

TEST(ContainerHeaderVersion, TheHeaderTextGivesTheVersionAndA3233TakesNewer3232Containers) {
  struct Case {
    const char* text;
    std::int64_t version;
    bool takenBy3233;
  };
  const Case cases[] = {
      {"v1.2.3build1", 1020301, true},   {"v1.2.4build0", 1020400, true}, {"v1.2.3build0", 1020300, false},
      {"v1.2.3", 1020300, false},        {"v1.10.2build3", 1100203, true}, {"VARLO", 0, false},
      {"x.5.v.d", 5000000, true},         {"v2.0.0d0.9", 2000000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FirmwareContainer container(sim::BuildContainer({.text = c.text, .productId = 0x3232, .images = {}}));
    EXPECT_EQ(HeaderTextVersion(container), c.version);
    EXPECT_EQ(IsProductAccepted(container, ContainerProductRule::MustMatchOrNewer3232, 0x3233), c.takenBy3233);
    EXPECT_TRUE(IsProductAccepted(container, ContainerProductRule::MustMatchOrNewer3232, 0x3232));
  }
  const FirmwareContainer newer(sim::BuildContainer({.text = "v9.9.9build9", .productId = 0x3233, .images = {}}));
  EXPECT_FALSE(IsProductAccepted(newer, ContainerProductRule::MustMatchOrNewer3232, 0x3232));
}

TEST_F(CameraAndLoaderRouteTest, TheCameraAndLoaderRouteJobsFailCleanlyWhereverTheDeviceFails) {
  // Held in an optional so that each call of setUp can emplace a fresh camera; emplace destroys
  // the previous one first.
  std::optional<sim::CameraDevice> camera;
  // Requests 28 and 29 give the voice-prompt language back after the
  // restart; a failure there fails nothing.
  SweepFaults({.name = "camera",
               .productId = 0x3232,
               .setUp = [&] {
                 camera.emplace(sim::CameraDeviceParams{.productId = 0x3232}, drives);
                 bus->Plug(camera->Device());
                 // The 10-byte images fit one block each, and the empty type 1 image gets only its
                 // begin and end.
                 return WriteContainer(0x3232, {{.data = sim::PatternBytes(10, 1), .type = 0},
                                                {.data = {}, .type = 1},
                                                {.data = sim::PatternBytes(10, 3), .type = 2, .version = {1, 3, 0, 0, 0}},
                                                {.data = sim::PatternBytes(10, 4), .type = 3},
                                                {.data = sim::PatternBytes(10, 5), .type = 4}});
               },
               .optionalRequests = {28, 29}});
  // Stores the number of swept jobs as a property in the test report.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
