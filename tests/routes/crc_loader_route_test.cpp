// The CRC loader route on a simulated device with its 0x3120 loader: the
// loader image with its checks, the main images through the device while it
// is in the loader again, the restart and the voice-prompt languages; a
// fault at every step with its tag.
#include <functional>
#include <optional>
#include <vector>

#include "firmware/hid_image_routes.h"
#include "model/voice_prompt_numbers.h"
#include "sim/camera_device.h"
#include "tests/routes/loader_stage_faults.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

// One container layout serves every test here; only the product and the file name vary.
class CrcLoaderRouteTest : public DriveRouteTest {
 protected:
  // Images 0 and 1 for the device, 2 the loader's, 3 only checked.
  CString Container(int productId, const char* name = "fw-v2.0_fr.img") {
    // The file name is passed on with the container. Its _fr ending is what makes the route send
    // language 1 with request 0x59 after the restart.
    return WriteContainer(productId,
                          {{.data = first, .type = 0, .beginParameter = 0x11},
                           {.data = second, .type = 1, .beginParameter = 0x12},
                           {.data = loaderImage, .type = 3},
                           {.data = sim::PatternBytes(5, 9), .type = 0}},
                          name);
  }

  // Expected as two data requests, 1019 bytes and then 1; the 30-byte image goes as one.
  const Bytes first = sim::PatternBytes(1020, 1);
  const Bytes second = sim::PatternBytes(30, 2);
  const Bytes loaderImage = sim::PatternBytes(116, 3);
};

// On 0x3140 the loader takes its single image with checks and ends with 7 and then 8 with 0, with
// no second loader image and no 71. The device then gets 0x50, 0x52, 0x53 and 0x50 before the main
// images.
TEST_F(CrcLoaderRouteTest, TheLoaderImageIsCheckedThenTheMainImagesGoThroughTheDevice) {
  sim::CameraDevice device({.productId = 0x3140}, drives);
  bus->Plug(device.Device());
  EnterUpdatePage(0x3140);
  RecognizeAgainAs(0x3140, 2, 0);
  wizard->m_firmwareLanguage = L"German";
  ASSERT_TRUE(Update(Container(0x3140)));
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});

  std::vector<Bytes> loader{BlockRequest({1, 1}), BlockRequest({1, 5, 0})};
  AppendCheckedImage(loader, loaderImage);
  loader.push_back(BlockRequest({1, 7}));
  loader.push_back(BlockRequest({1, 8, 0}));
  EXPECT_EQ(device.LoaderCollection().Requests(), loader);

  std::vector<Bytes> expected{BlockRequest({1, 0x50}), BlockRequest({1, 0x52}), BlockRequest({1, 0x53}),
                              BlockRequest({1, 0x50})};
  // Each main image is a begin request with the image's parameter, blocks of at most 1019 bytes,
  // and an end request.
  for (const auto& [data, parameter] : {std::pair{first, BYTE{0x11}}, std::pair{second, BYTE{0x12}}}) {
    expected.push_back(BlockRequest({1, 5, parameter}));
    for (std::size_t at = 0; at < data.size(); at += 1019) {
      expected.push_back(DataRequest(data, at, std::min<std::size_t>(1019, data.size() - at)));
    }
    expected.push_back(BlockRequest({1, 7}));
  }
  expected.push_back(BlockRequest({1, 8, 0}));
  // After the restart: the file's language (fr, 1) and German (4) in block 4.
  expected.push_back(BlockRequest({1, 0x59, 1}));
  const std::vector<Bytes> requests = device.Collection().Requests();
  // Two requests follow the list, block 4 read and then written; only the write's command byte and
  // the low five bits of its byte 11 are checked.
  ASSERT_EQ(requests.size(), expected.size() + 2);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), requests.begin()));
  EXPECT_EQ(requests[expected.size() + 1][1], 4);
  EXPECT_EQ(requests[expected.size() + 1][11] & 0x1F, 4);
  // The device records one prompt language, 1 from the file name; German goes only into block 4.
  EXPECT_EQ(device.PromptLanguages(), std::vector<BYTE>{1});
}

// Whether the last request writes block 4 (command byte 4) depends on product and version. 0x3110
// at 2.1 writes it and at 3.0 does not, while 0x3146 and 0x3540 never do, even at the same 2.1.
TEST_F(CrcLoaderRouteTest, TheBlockLanguageFollowsTheProductAndThe3110sVersion) {
  struct Case {
    const char* name;
    int productId;
    std::array<BYTE, 2> version;
    bool blockWritten;
  };
  const Case cases[] = {
      {"0x3110 at 2.1", 0x3110, {2, 1}, true},
      {"0x3110 at 3.0", 0x3110, {3, 0}, false},
      {"0x3146 never", 0x3146, {2, 1}, false},
      {"a single-image product never", 0x3540, {2, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CameraDevice device({.productId = static_cast<WORD>(c.productId), .deviceVersion = c.version}, drives);
    bus->Plug(device.Device());
    EnterUpdatePage(c.productId);
    ASSERT_TRUE(Update(Container(c.productId)));
    EXPECT_EQ(Job().m_failed, 0);
    const std::vector<Bytes> requests = device.Collection().Requests();
    EXPECT_EQ(requests.back()[1] == 4, c.blockWritten);
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(CrcLoaderRouteTest, AFaultAtEveryStepEndsTheJobWithItsTag) {
  std::vector<LoaderRouteFault> cases = {
      {"old loader: a block not written", {.loaderVersion = {1, 0, 1, 9}},
       [](auto& d) { d.LoaderCollection().FailAfter(sim::HidOp::Write, 2); }, L"[9][1]", 0},
      {"old loader: a block's status refused", {.loaderVersion = {1, 0, 2, 0}},
       [](auto& d) { d.LoaderCollection().RefuseNthUse(6, 1); }, L"[10][1]", 0},
      {"a main block not written", {}, [](auto& d) { d.Collection().FailAfter(sim::HidOp::Write, 5); }, L"[1]", 0},
  };
  for (LoaderRouteFault& shared : LoaderRouteFaults(L"")) cases.push_back(std::move(shared));
  // One container for every case; the faults come only from each case's params and fault function.
  const CString file = Container(0x3126);
  for (const LoaderRouteFault& c : cases) {
    SCOPED_TRACE(c.name);
    sim::CameraDeviceParams params = c.params;
    params.productId = 0x3126;
    sim::CameraDevice device(params, drives);
    bus->Plug(device.Device());
    c.fault(device);
    EnterUpdatePage(0x3126);
    ASSERT_TRUE(Update(file));
    EXPECT_STREQ(English(), Failure(c.tag.c_str()));
    EXPECT_EQ(Job().m_failed, c.failed);
    // Either the device or its loader may still be attached where the case stopped, so only
    // attached ones are unplugged.
    for (const auto& usb : {device.Device(), device.Loader()}) {
      if (usb->Attached()) bus->Unplug(usb);
    }
    driver.RunFor(10);
  }
}

// As the table expects, the code is the two lower-case letters after the last _ or - before the
// extension, so jp is found after a hyphen too. v1.2, FR in capitals and abc give no code. An
// empty or unknown code such as xx maps to prompt number 0, fr to 1, de to 4 and jp to 6.
TEST(ImageFileLanguage, TheCodeAtTheEndOfTheNameGivesTheLanguageOfRequest0x59) {
  struct Case {
    const wchar_t* path;
    const wchar_t* code;
    int prompt;
  };
  const Case cases[] = {
      {L"C:\\fw\\Varlo-v2.1_fr.img", L"fr", 1}, {L"/home/u/IMG/x-v1.0-jp.img", L"jp", 6},
      {L"fw-v1.2.img", L"", 0},                 {L"FW_FR.IMG", L"", 0},
      {L"fw_abc.img", L"", 0},                  {L"fw_de.img", L"de", 4},
      {L"fw_xx.img", L"xx", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.path).ToUtf8());
    EXPECT_STREQ(LanguageCodeOfImageFileName(c.path), c.code);
    EXPECT_EQ(LanguageCommandNumberFromLanguageId(LanguageIdFromFileCode(c.code)), c.prompt);
  }
}

TEST_F(CrcLoaderRouteTest, TheCrcLoaderRouteJobsFailCleanlyWhereverTheDeviceFails) {
  // Each setUp call replaces the device and returns small images under the same _fr file name as
  // the full test, so the language requests are part of every swept job.
  std::optional<sim::CameraDevice> device;
  // Requests 18 to 20 set the voice-prompt languages after the restart
  // (English when the file's is refused); a failure there fails nothing.
  SweepFaults({.name = "loader, then the device",
               .productId = 0x3126,
               .setUp = [&] {
                 device.emplace(sim::CameraDeviceParams{.productId = 0x3126}, drives);
                 bus->Plug(device->Device());
                 return WriteContainer(0x3126,
                                       {{.data = sim::PatternBytes(10, 1), .type = 0, .beginParameter = 0x11},
                                        {.data = {}, .type = 1, .beginParameter = 0x12},
                                        {.data = sim::PatternBytes(10, 3), .type = 3},
                                        {.data = {}, .type = 0}},
                                       "fw-v2.0_fr.img");
               },
               .optionalRequests = {18, 19, 20}});
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
