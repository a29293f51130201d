#include "app/main_demo_firmware.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "firmware/dfu_detection.h"
#include "model/product_catalogue.h"
#include "platform/paths.h"
#include "sim/firmware_container.h"
#include "sim/firmware_server/firmware_server.h"
#include "sim/image_version.h"
#include "sim/ps_devices.h"

namespace {

// The server offers the newer firmware (so the prompt shows); the block
// channel's also lies in IMG for Browse.
constexpr const char* kKelvoFirmwareFile = "Kelvo-12-v1.7.img";
constexpr const char* kKelvoServerPath = "firmware/Kelvo-12-v1.7-en.img";
constexpr const char* kHelmetServerPath = "firmware/Caldro-10-v4.3.img";
constexpr std::array<BYTE, 5> kOndrelVersionAfterUpdate{2, 4, 0, 1, 1};
constexpr const char* kOndrelServerPath = "firmware/Ondrel-38-v2.4.img";
// The FM radio headset's catalogue entry names the version it runs: no update.
constexpr const char* kRadioHelmetServerPath = "firmware/Radio-15-v1.2.img";
// The versions the headsets start with, kept by the server for FIRMWARE
// RESTORE: an update archives the settings and version it replaces, and the
// restore page offers that version back.
constexpr const char* kKelvoArchivedPaths[][2] = {{"English", "firmware/Kelvo-12-v1.6-en.img"},
                                                  {"French", "firmware/Kelvo-12-v1.6-fr.img"}};
constexpr const char* kHelmetArchivedPath = "firmware/Caldro-10-v4.2.img";

std::vector<BYTE> KelvoFirmware(const std::array<BYTE, 5>& version) {
  const std::string text = "Kelvo-12 v" + std::to_string(version[0]) + "." + std::to_string(version[1]);
  return sim::BuildContainer(
      {.text = text,
       .productId = 0x6042,
       .images = {{.data = sim::WithImageVersion(sim::PatternBytes(96 * 1024), version), .beginParameter = 1},
                  {.data = sim::PatternBytes(24 * 1024, 9), .beginParameter = 2}}});
}

std::vector<BYTE> OndrelFirmware() {
  return sim::BuildContainer({.text = "Ondrel-38 v2.4",
                              .productId = 0x6838,
                              .images = {{.data = sim::WithImageVersion(sim::PatternBytes(48 * 1024, 3),
                                                                        kOndrelVersionAfterUpdate),
                                          .type = 0,
                                          .beginParameter = 1,
                                          .version = {2, 4, 0, 1, 1}}}});
}

// A DFU image whose suffix seals the version it carries: the program refuses
// an image whose CRC does not hold.
std::vector<BYTE> HelmetFirmware(int versionCode) {
  return sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10, 64 * 1024,
                            sim::HelmetVersion(versionCode));
}

std::string AsText(const std::vector<BYTE>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string ModelFileName(int productId) {
  CString model;
  GetModelName(model, productId, TRUE);
  return model.ToUtf8();
}

}  // namespace

void OfferDemoFirmware(sim::FirmwareServer& server, int slowCatalogueSeconds) {
  const std::vector<BYTE> kelvo = KelvoFirmware(kKelvoVersionAfterUpdate);
  const std::string catalogue = ModelFileName(0x6042) + ":v1.7:" + kKelvoServerPath + "\n" + ModelFileName(0x4D10) +
                                ":v4.3:" + kHelmetServerPath + "\n" + ModelFileName(0x6838) + ":v2.4:" +
                                kOndrelServerPath + "\n" + ModelFileName(0x4D15) + ":v1.2:" + kRadioHelmetServerPath +
                                "\n";
  if (slowCatalogueSeconds > 0) {
    // In ten pieces over the time asked for: the program fetches it on its
    // UI thread, as it always does.
    constexpr int kPieces = 10;
    sim::FirmwareServer::Answer slow;
    slow.body = std::make_shared<const std::string>(catalogue);
    slow.slowStepBytes = catalogue.size() / kPieces + 1;
    slow.slowDelay = std::chrono::milliseconds(slowCatalogueSeconds * 1000 / kPieces);
    server.SetAnswer("Firmware", slow);
  } else {
    server.AddFile("Firmware", catalogue);
  }
  server.AddFile(kKelvoServerPath, AsText(kelvo));
  server.AddFile(kHelmetServerPath, AsText(HelmetFirmware(kHelmetCodeAfterUpdate)));
  server.AddFile(kOndrelServerPath, AsText(OndrelFirmware()));
  std::string revisions;
  for (const auto& [language, path] : kKelvoArchivedPaths) {
    revisions += ModelFileName(0x6042) + ":v1.6:" + language + ":" + path + "\n";
    server.AddFile(path, AsText(KelvoFirmware(kKelvoVersion)));
  }
  revisions += ModelFileName(0x4D10) + ":v4.2:" + kHelmetArchivedPath + "\n";
  server.AddFile(kHelmetArchivedPath, AsText(HelmetFirmware(kHelmetCode)));
  server.AddFile("Revisions", revisions);
  const CString folder = platform::ProgramFolder();
  if (folder.IsEmpty()) return;
  std::ofstream file(platform::NativePath(folder + L"IMG/" + CString(kKelvoFirmwareFile)), std::ios::binary);
  file.write(reinterpret_cast<const char*>(kelvo.data()), static_cast<std::streamsize>(kelvo.size()));
}
