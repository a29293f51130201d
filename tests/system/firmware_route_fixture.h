// Firmware jobs through the wizard on simulated devices: a wizard on the
// update page with a simulated bus, containers written to IMG, and UPDATE
// run until the job watch has ended the job.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sim/backends.h"
#include "sim/firmware_container.h"
#include "sim/hid_function.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {

namespace fs = std::filesystem;
using sim::ContainerImageSpec;

inline constexpr DWORD kJobLimitMs = 600000;

class FirmwareRouteTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    server.AddFile("x64/Software", "no update here");
    StartWizard();
  }
  void TearDown() override {
    if (wizard) {
      wizard->m_updatePage.StopRouteWorker();
      wizard->CloseDeviceHandles();
    }
    WizardTest::TearDown();
  }

  // A container file in IMG; its path.
  CString WriteContainer(const std::vector<BYTE>& bytes, const char* name = "fw.img") {
    const fs::path path = programFolder / "IMG" / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return CString(platform::DecodeUtf8(path.string()));
  }
  CString WriteContainer(int productId, std::vector<ContainerImageSpec> images, const char* name = "fw.img") {
    return WriteContainer(sim::BuildContainer({.productId = static_cast<std::uint32_t>(productId), .images = images}),
                          name);
  }

  // FIRMWARE UPDATE for a device the wizard takes as recognised, its server check over.
  void EnterUpdatePage(int productId, int major = 1, int minor = 0) {
    Recognize(productId, major, minor);
    wizard->EnterFirmwareUpdatePage(TRUE);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
  }
  // UPDATE with this file; returns once the job watch has ended the job.
  bool Update(const CString& file) {
    Page().m_editImageFile.SetWindowText(file);
    wizard->RefreshControls();
    Click(IDC_ACTION);
    return driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs);
  }
  // Recognition after a job, as a successful one would leave it.
  void RecognizeAgainAs(int productId, int major, int minor) {
    wizard->m_recognitionPage.m_recognizeForTests = [=, this](CDeviceSettings*, BOOL) {
      recognitionsAfterJob.push_back(wizard->m_recognitionPage.m_returnPage);
      Recognize(productId, major, minor);
      wizard->EnterFirmwareUpdatePage(FALSE);
      return 0;
    };
  }

  CDialogFirmwareUpdate& Page() { return wizard->m_updatePage; }
  CFirmwareJobContext& Job() { return Page().m_job; }
  CString English() const { return wizard->m_statusText[kLanguageEnglish]; }

  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  std::vector<int> recognitionsAfterJob;
};

// Requests as the device saw them: bytes 0 to 3 and the payload length.
struct Seen {
  BYTE command;
  BYTE byte2;
  BYTE byte3;
  bool operator==(const Seen&) const = default;
};
inline std::vector<Seen> SeenBy(const sim::HidFunction& collection) {
  std::vector<Seen> seen;
  for (const std::vector<BYTE>& report : collection.Requests()) seen.push_back({report[1], report[2], report[3]});
  return seen;
}

}  // namespace wizard_test
