// The helmets that switch to a DFU loader of their own: the loader command
// over HID, the loader found under its own id, the image through the
// engine, the helmet back with its new version.
#include <array>
#include <utility>

#include "pages/message_box.h"
#include "sim/dfu_function.h"
#include "sim/dfu_loader_helmet.h"
#include "sim/firmware_container.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

// Builds on FirmwareRouteTest: each test plugs simulated helmets through PlugHelmet, runs Update
// on a written container, and then checks both what the wizard shows and what the simulated device
// received.
class LoaderDfuRouteTest : public FirmwareRouteTest {
 protected:
  // The helmet at 4.2, taken as recognised there; an update brings it to 4.3.
  sim::DfuLoaderHelmet PlugHelmet(WORD productId, WORD loaderId, bool switches = true) {
    // The loader id is the product id the helmet answers under once it has switched; with switches
    // false it stays as it is, and the second test expects no download in that case.
    sim::DfuLoaderHelmet helmet({.productId = productId,
                                 .loaderProductId = loaderId,
                                 .versionAfterUpdate = std::array<BYTE, 4>{4, 3, 0, 0},
                                 .switches = switches});
    bus->Plug(helmet.Device());
    // The helmet is plugged before the wizard reaches the update page, so it is there when the
    // page records it at 4.2.
    EnterUpdatePage(productId, 4, 2);
    // The recognition after the job is set to 4.3, the same version the helmet is built to report
    // once its image is in.
    RecognizeAgainAs(productId, 4, 3);
    return helmet;
  }
};

TEST_F(LoaderDfuRouteTest, TheHelmetSwitchesToItsLoaderWhichTakesTheImage) {
  // Three product/loader pairs, each loader id being its product id plus one.
  const std::pair<WORD, WORD> products[] = {{0x6020, 0x6021}, {0x6022, 0x6023}, {0x6024, 0x6025}};
  for (const auto& [productId, loaderId] : products) {
    SCOPED_TRACE(productId);
    const sim::DfuLoaderHelmet helmet = PlugHelmet(productId, loaderId);
    const std::vector<BYTE> image = DfuImageFor(productId);
    // Taken before the job because recognitionsAfterJob keeps growing across the loop; the check
    // below asks for exactly one more.
    const std::size_t recognitions = recognitionsAfterJob.size();
    ASSERT_TRUE(Update(WriteContainer(image)));
    EXPECT_EQ(recognitionsAfterJob.size(), recognitions + 1) << English().ToUtf8();
    // The loader holds exactly the image and manifested it once; the product id check shows the
    // helmet came back under its own id and not the loader's.
    EXPECT_EQ(helmet.Device()->Dfu()->Image(), image);
    EXPECT_EQ(helmet.Device()->Dfu()->Manifests(), 1);
    EXPECT_EQ(helmet.Device()->ProductId(), productId);
    EXPECT_EQ(helmet.Version(), (std::array<BYTE, 4>{4, 3, 0, 0}));
    // The HID side saw the version check and the loader command only.
    const std::vector<Seen> seen = SeenBy(*helmet.Device()->VendorFunction());
    // The vector comparison also fails on any extra or reordered request.
    EXPECT_EQ(seen, (std::vector<Seen>{{1, 0, 0}, {14, 0, 0}}));
    // The helmet is unplugged and the driver run briefly so the removal is handled before the next
    // pair is plugged.
    bus->Unplug(helmet.Device());
    driver.RunFor(10);
  }
}

TEST_F(LoaderDfuRouteTest, AHelmetThatIsNotTheOneRecognisedOrNeverSwitchesIsNotWritten) {
  struct Case {
    const char* name;
    bool switches;
    // The minor written over the recorded version after plugging: 1 differs from the helmet's 4.2,
    // and 2 matches it.
    int recordedMinor;
    const wchar_t* status;  // null: gone, the box and then WELCOME
  };
  const Case cases[] = {
      {"another version on the device", true, 1, L"Failed to update firmware. Not the recognized device"},
      {"no loader after the command", false, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::DfuLoaderHelmet helmet = PlugHelmet(0x6020, 0x6021, c.switches);
    wizard->m_deviceSettings.m_firmware.minor = c.recordedMinor;
    CString box;
    // The next modal is taken as the message box; its text is kept and OK is clicked so the wizard
    // can go on.
    driver.OnNextModal([&](platform::testing::ModalDialog& modal) {
      box = dynamic_cast<CDialogMessageBox&>(modal.Dialog()).m_text;
      modal.Click(IDOK);
    });
    ASSERT_TRUE(Update(WriteContainer(DfuImageFor(0x6020))));
    // With a status line the failure stays on the update page and no box is shown.
    if (c.status != nullptr) {
      EXPECT_STREQ(English(), c.status);
      EXPECT_TRUE(box.IsEmpty());
    } else {
      EXPECT_STREQ(box, MessageTextDeviceNotConnected(kLanguageEnglish));
      EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
    }
    // Neither case may start a download on the DFU side, and no recognition follows.
    EXPECT_EQ(helmet.Device()->Dfu()->Downloads(), 0);
    EXPECT_TRUE(recognitionsAfterJob.empty());
    bus->Unplug(helmet.Device());
    driver.RunFor(10);
  }
}

TEST_F(LoaderDfuRouteTest, TheLoaderRouteFailsCleanlyWhereverTheDeviceFails) {
  SweepFaults({.name = "loader switch, then the engine",
               .productId = 0x6020,
               .setUp =
                   [&] {
                     // Only versionAfterUpdate is given, so the helmet keeps its default ids; the
                     // container is written for 0x6020.
                     bus->Plug(sim::DfuLoaderHelmet({.versionAfterUpdate = std::array<BYTE, 4>{4, 3, 0, 0}}).Device());
                     return WriteContainer(DfuImageFor(0x6020));
                   },
               .major = 4,
               .minor = 2});
  // The count of jobs the sweep ran is recorded as a test property.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
