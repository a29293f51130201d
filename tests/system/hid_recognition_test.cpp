// Recognition over HID of 0x6042 (block channel) and 0x6838 (command
// channel) through the wizard: the record filled field by field, the name
// rules, the defaults of every failed read, and the archived record written
// back byte for byte.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "pages/recognition/recognition_page.h"
#include "model/product_ids.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/hid_function.h"
#include "tests/system/wizard_fixture.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

using sim::BlockFamilyParams;
using sim::CommandFamilyParams;

// Each test plugs one simulated family device onto its own bus, runs recognition through the
// wizard's recognition page, and then reads the record that the wizard filled.
class HidRecognitionTest : public StartedWizardTest {
 protected:
  // Wraps the personality in a simulated device and plugs it in. The device is kept in `device`,
  // which only ever holds the last device plugged, so a test that plugs twice must call Unplug in
  // between, as NameRules does.
  std::shared_ptr<sim::BlockFamilyPersonality> PlugBlock(const BlockFamilyParams& params = {}) {
    auto personality = std::make_shared<sim::BlockFamilyPersonality>(params);
    device = sim::MakeFamilyDevice(personality);
    bus->Plug(device);
    return personality;
  }
  // Does the same as PlugBlock for the command family, and likewise replaces `device`.
  std::shared_ptr<sim::CommandFamilyPersonality> PlugCommand(const CommandFamilyParams& params = {}) {
    auto personality = std::make_shared<sim::CommandFamilyPersonality>(params);
    device = sim::MakeFamilyDevice(personality);
    bus->Plug(device);
    return personality;
  }
  // Unplugs the device and forgets the last recognition's handles.
  void Unplug() {
    // The wizard's handles are closed before the bus removes the device, so the next case in a
    // loop starts with no handle left from the previous recognition.
    wizard->CloseDeviceHandles();
    bus->Unplug(device);
  }

  // NEXT on DEVICE RECOGNITION; the target is the default product.
  int Recognize(const CDeviceSettings* archived = nullptr, int returnPage = 0) {
    // The target is reset before every run; after a successful recognition m_productId holds the
    // recognised id instead, for example 0x6042 in the first test.
    wizard->m_productId = kDefaultTargetProduct;
    wizard->GoToPage(PAGE_RECOGNITION);
    wizard->m_recognitionPage.m_returnPage = returnPage;
    // After this clear, Requests() holds only the traffic of this recognition, and the write
    // filters in the archive tests depend on that.
    device->VendorFunction()->ClearLog();
    // RecognizeDevice takes a non-const pointer, hence the const_cast. Passing nullptr means no
    // record is written back, as NoArchivedRecordWritesNothing checks.
    return wizard->m_recognitionPage.RecognizeDevice(const_cast<CDeviceSettings*>(archived), TRUE);
  }

  const CDeviceSettings& Record() const { return wizard->m_deviceSettings; }
  // Flattens a version into five ints in field order, so gtest can compare it and print it as a
  // vector.
  static std::vector<int> Version(const FirmwareVersion& v) {
    return {v.major, v.minor, v.secondaryType, v.secondary, v.extra};
  }
  // The range includes both ends: Words(41, 44) gives four words, m_words[41] to m_words[44].
  std::vector<int> Words(int first, int last) const {
    return std::vector<int>(Record().m_words + first, Record().m_words + last + 1);
  }

  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  // This member is declared after bus, so it is built from an existing bus and destroyed before
  // the bus is.
  sim::BackendScope backends{bus};
  std::shared_ptr<sim::UsbDevice> device;
};

TEST_F(HidRecognitionTest, TheBlockProductIsRecognisedWithEveryField) {
  BlockFamilyParams params;
  params.name = "ABC";
  params.version = {2, 1, 0, 3, 0};
  params.auxVersion = {7, 8, 9};
  params.address = {0x00, 0x1A, 0x7D, 0x33, 0x24, 0x10};
  // The first word is the feature word. 0x8001 sets handsfree VOX and the bit 15 flag in
  // m_words[24]. The second word is copied into m_words[1] as 0x12.
  params.blocks[0x36] = {0x8001, 0x0012};
  // These 15 words are placed out of order. The first 14 go to m_words[42..55], so the marker
  // 0x66E9 is in word 42 and 10790 is in word 54. The last word, 3, goes to m_words[41], as
  // Words(41, 44) shows.
  params.blocks[0x44] = {0x66E9, 9000, 2, 8750, 8910, 9170, 9450, 9710, 9930, 10150, 10370, 10590, 10790, 1, 3};
  params.blocks[0x37] = sim::CharacterWords("0123");
  params.blocks[0x38] = sim::CharacterWords("");
  params.blocks[0x39] = sim::CharacterWords("99");
  PlugBlock(params);

  EXPECT_EQ(Recognize(), RECOGNITION_OK);
  EXPECT_EQ(wizard->m_productId, 0x6042);
  EXPECT_EQ(wizard->m_usbStatus, 0x6042);
  EXPECT_TRUE(wizard->m_recognized);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_deviceState, 4);  // the device answers its state with 0
  EXPECT_EQ(wizard->m_deviceState2, 5);
  EXPECT_EQ(Record().m_recognizedId, 0x6042);
  EXPECT_EQ(Record().m_deviceName, CString(L"ABC"));
  EXPECT_EQ(Version(Record().m_firmware), (std::vector<int>{2, 1, 0, 3, 0}));
  // For the block product, the second firmware version is a copy of the first.
  EXPECT_EQ(Version(Record().m_secondFirmware), (std::vector<int>{2, 1, 0, 3, 0}));
  EXPECT_EQ(std::vector<int>(Record().m_identityBytes, Record().m_identityBytes + 3), (std::vector<int>{7, 8, 9}));
  // The six address bytes become twelve upper-case hex digits. The identity text puts the last
  // three bytes in brackets.
  EXPECT_EQ(Record().m_deviceAddress, CString(L"001A7D332410"));
  EXPECT_EQ(Record().m_identityText, CString(L"001A7D[332410]"));
  // Feature word 0x8001: phone VOX and the bit 15 flag; word 1 as read.
  EXPECT_EQ(Record().m_handsfreeVox, 1);
  EXPECT_EQ(Record().m_words[24], 1);
  EXPECT_EQ(Record().m_intercomVox + Record().m_edr + Record().m_bitpoolRate + Record().m_words[18] +
                Record().m_words[20],
            0);
  EXPECT_EQ(Record().m_words[1], 0x12);
  EXPECT_EQ(Words(41, 44), (std::vector<int>{3, 0x66E9, 9000, 2}));
  EXPECT_EQ(Words(45, 55), (std::vector<int>{8750, 8910, 9170, 9450, 9710, 9930, 10150, 10370, 10590, 10790, 1}));
  EXPECT_EQ(Record().m_speedDial[0], CString(L"0123"));
  EXPECT_TRUE(Record().m_speedDial[1].IsEmpty());
  EXPECT_EQ(Record().m_speedDial[2], CString(L"99"));
  // The status text is the success sentence followed by the ready text of the firmware update
  // page, in English.
  EXPECT_EQ(wizard->m_statusText[kLanguageEnglish],
            CString::Formatted(L"Device recognized successfully. %s",
                               StatusTextReady(PAGE_FIRMWARE_UPDATE, 0, kLanguageEnglish)));
}

TEST_F(HidRecognitionTest, TheCommandProductIsRecognisedWithEveryField) {
  CommandFamilyParams params;
  params.name = "Ondrel 38";
  // There are two units. m_firmware takes unit 0's version, and unit 1 supplies only the identity
  // bytes.
  params.unitVersions = {{{2, 3, 0, 7, 1}, {5, 6, 0, 0, 4}}};
  params.address = {0x00, 0x1A, 0x7D, 0x41, 0x68, 0x38};
  PlugCommand(params);

  EXPECT_EQ(Recognize(), RECOGNITION_OK);
  EXPECT_EQ(wizard->m_usbStatus, 0x6838);
  EXPECT_EQ(wizard->m_deviceState, 3);
  EXPECT_EQ(Record().m_deviceName, CString(L"Ondrel 38"));
  EXPECT_EQ(Version(Record().m_firmware), (std::vector<int>{2, 3, 0, 7, 1}));
  // Auxiliary values from unit 1: first its extra, then its major and minor.
  EXPECT_EQ(std::vector<int>(Record().m_identityBytes, Record().m_identityBytes + 3), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(Record().m_identityText, CString(L"001A7D[416838]"));
  EXPECT_EQ(Words(0, 3), (std::vector<int>{0x020B, 0x2200, 0, 0}));
  EXPECT_EQ(Words(41, 55), std::vector<int>(15, 0));  // no FM block, not even its marker
  // These numbers come from the default CommandFamilyParams, because the test sets no speed dials.
  EXPECT_EQ(Record().m_speedDial[0], CString(L"5550100"));
  EXPECT_EQ(Record().m_speedDial[1], CString(L"5550101"));
  EXPECT_TRUE(Record().m_speedDial[2].IsEmpty());
  EXPECT_EQ(Record().m_handsfreeVox, 0);
}

// Each case starts from the default block parameters, changes one thing, recognises, and unplugs,
// so every case gets a fresh device.
TEST_F(HidRecognitionTest, NameRules) {
  struct Case {
    const char* name;
    std::function<void(BlockFamilyParams&)> set;
    const wchar_t* expected;  // nullptr: the model name
    bool refused = false;     // the name read is refused
  };
  // Block 0x3C decides the name. An empty block falls back to the model name. A single zero word
  // gives an empty name. After the leading word, each word is one character. Valid UTF-8 is
  // decoded, and a byte that is not valid UTF-8 becomes the code point of the same value, so 0xFC
  // becomes U+00FC.
  const Case cases[] = {
      {"word count 0", [](BlockFamilyParams& p) { p.blocks[0x3C] = {}; }, nullptr},
      {"word count 1", [](BlockFamilyParams& p) { p.blocks[0x3C] = {0}; }, L""},
      {"more words", [](BlockFamilyParams& p) { p.blocks[0x3C] = {0, 'A', 'B', 'C'}; }, L"ABC"},
      {"UTF-8", [](BlockFamilyParams& p) { p.name = "K\xC3\xA9lvo"; }, L"K\u00E9lvo"},
      {"not UTF-8", [](BlockFamilyParams& p) { p.name = "M\xFCller"; }, L"M\u00FCller"},
      {"unreadable", [](BlockFamilyParams&) {}, nullptr, true},
  };
  CString modelName;
  // The model name is computed once, before the loop, and serves every case whose expected value
  // is nullptr.
  GetModelName(modelName, 0x6042, FALSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockFamilyParams params;
    c.set(params);
    PlugBlock(params);
    if (c.refused) device->VendorFunction()->RefuseNthUse(3, 1);  // the first block read is the name's
    Recognize();
    EXPECT_EQ(Record().m_deviceName, c.expected ? CString(c.expected) : modelName);
    Unplug();
  }

  // The command product: an empty name gives the model name; 58 bytes all count.
  CommandFamilyParams empty;
  empty.name.clear();
  PlugCommand(empty);
  Recognize();
  // modelName is reused here for the command product's model name, which is what its empty name
  // falls back to.
  GetModelName(modelName, 0x6838, FALSE);
  EXPECT_EQ(Record().m_deviceName, modelName);
  Unplug();
  CommandFamilyParams full;
  // All 58 characters are kept, with no truncation.
  full.name = std::string(58, 'N');
  PlugCommand(full);
  Recognize();
  EXPECT_EQ(Record().m_deviceName.GetLength(), 58);
}

TEST_F(HidRecognitionTest, EveryFailedReadLeavesItsDefault) {
  // The block product without its feature, FM and second speed-dial blocks,
  // refusing its version, address and state.
  BlockFamilyParams params;
  params.blocks.erase(0x36);
  params.blocks.erase(0x44);
  params.blocks.erase(0x38);
  PlugBlock(params);
  auto vendor = device->VendorFunction();
  vendor->RefuseNthUse(1, 1);   // version
  vendor->RefuseNthUse(2, 1);   // address
  vendor->RefuseNthUse(26, 1);  // device state
  wizard->m_deviceSettings.m_deviceAddress = L"KEPT";
  EXPECT_EQ(Recognize(), RECOGNITION_OK);
  // When the version read is refused, the version stays 1.0.0.0.0.
  EXPECT_EQ(Version(Record().m_firmware), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(Record().m_identityBytes, Record().m_identityBytes + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(Record().m_identityText.IsEmpty());
  // When the state read is refused, the state is 3. In the first test the device answers 0 and the
  // state is 4.
  EXPECT_EQ(wizard->m_deviceState, 3);
  // Feature defaults.
  EXPECT_EQ(Record().m_handsfreeVox, 1);
  EXPECT_EQ(Record().m_bitpoolRate, 1);
  EXPECT_EQ(Words(18, 24), (std::vector<int>{1, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(Record().m_intercomVox + Record().m_edr + Record().m_voicePrompt + Record().m_sidetone, 0);
  EXPECT_EQ(Record().m_words[1], 32);
  // FM defaults: the marker and zeros.
  EXPECT_EQ(Record().m_words[42], 0x56E9);
  EXPECT_EQ(Words(43, 55), std::vector<int>(13, 0));
  EXPECT_EQ(Record().m_words[41], 0);
  // The unreadable number is empty, the others read.
  EXPECT_FALSE(Record().m_speedDial[0].IsEmpty());
  EXPECT_TRUE(Record().m_speedDial[1].IsEmpty());
  Unplug();

  // The command product without its configuration block keeps words 2 and 3.
  CommandFamilyParams command;
  command.blocks.erase(3);
  PlugCommand(command);
  // The record is reset when the page is entered; the words are set after that.
  wizard->m_productId = kDefaultTargetProduct;
  wizard->GoToPage(PAGE_RECOGNITION);
  wizard->m_deviceSettings.m_words[2] = 0x77;
  wizard->m_deviceSettings.m_words[3] = 0x88;
  EXPECT_EQ(wizard->m_recognitionPage.RecognizeDevice(nullptr, TRUE), RECOGNITION_OK);
  // Words 0 and 1 are read from the device, and words 2 and 3 keep the values set above.
  EXPECT_EQ(Words(0, 3), (std::vector<int>{3, 0x2200, 0x77, 0x88}));
}

TEST_F(HidRecognitionTest, AnArchivedRecordIsWrittenIntoTheBlockProductByteForByte) {
  auto personality = PlugBlock();
  CDeviceSettings archived;
  archived.m_recognizedId = 0x6042;
  archived.m_handsfreeVox = 1;
  archived.m_voicePrompt = 1;
  archived.m_words[1] = 0x1234;
  archived.m_words[41] = 3;
  // Words 45..54 become 8750, 8770, … 8930, written high byte first: 8750 = 0x222E, 8770 = 0x2242.
  for (int i = 0; i < 10; ++i) archived.m_words[45 + i] = 8750 + 20 * i;
  archived.m_words[43] = 9000;
  archived.m_words[44] = 2;
  archived.m_words[55] = 1;
  archived.m_speedDial[0] = L"12";
  archived.m_speedDial[2] = L"3";
  EXPECT_EQ(Recognize(&archived, PAGE_FIRMWARE_RESTORE), RECOGNITION_OK);

  std::vector<std::vector<BYTE>> writes;
  for (const auto& request : device->VendorFunction()->Requests()) {
    // Byte 1 equal to 4 marks a block write, and byte 3 is its word count. Only the 4 header bytes
    // plus 2 bytes per word are kept, so the feature write is 4 + 2·2 = 8 bytes and the FM write
    // is 4 + 2·15 = 34 bytes.
    if (request[1] == 4) writes.emplace_back(request.begin(), request.begin() + 4 + 2 * request[3]);
  }
  // The record computes its own feature word, so the test does not hard-code its bit layout. It is
  // written high byte first.
  const WORD feature = archived.GetFeatureWord();
  // The FM block follows the order described at 274: words 42..55, then word 41 (3) at the end;
  // 9000 becomes 0x23 0x28. Each speed-dial character takes a zero byte and then its character.
  const std::vector<std::vector<BYTE>> expected = {
      {1, 4, 0x36, 2, static_cast<BYTE>(feature >> 8), static_cast<BYTE>(feature), 0x12, 0x34},
      {1, 4, 0x44, 15, 0x66, 0xE9, 0x23, 0x28, 0x00, 0x02, 0x22, 0x2E, 0x22, 0x42, 0x22, 0x56, 0x22, 0x6A,
       0x22, 0x7E, 0x22, 0x92, 0x22, 0xA6, 0x22, 0xBA, 0x22, 0xCE, 0x22, 0xE2, 0x00, 0x01, 0x00, 0x03},
      {1, 4, 0x37, 2, 0x00, '1', 0x00, '2'},
      {1, 4, 0x38, 1, 0x00, 0x00},  // an empty number: one zero word
      {1, 4, 0x39, 1, 0x00, '3'},
  };
  EXPECT_EQ(writes, expected);
  // What recognition read back is what was written.
  EXPECT_EQ(Record().m_words[42], 0x66E9);
  EXPECT_EQ(Record().m_speedDial[0], CString(L"12"));
  // The return page passed to Recognize is where the wizard goes after recognition.
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
}

TEST_F(HidRecognitionTest, AnArchivedRecordGoesToTheCommandProductInFourReports) {
  PlugCommand();
  CDeviceSettings archived;
  archived.m_words[0] = 0x0102;
  archived.m_words[1] = 0x0304;
  archived.m_words[2] = 0x0506;
  archived.m_speedDial[0] = L"7";
  device->VendorFunction()->RefuseNthUse(4, 1);  // the first report fails; the rest still go
  EXPECT_EQ(Recognize(&archived, PAGE_FIRMWARE_RESTORE), RECOGNITION_OK);
  std::vector<std::vector<BYTE>> writes;
  for (const auto& request : device->VendorFunction()->Requests()) {
    // Command reports start with {1, 0x3C, 4, …}, so the write mark is in byte 2 here, not byte 1
    // as for the block product.
    if (request[2] == 4) writes.push_back(request);
  }
  // The refused first report is still counted, because the request is logged even though it fails.
  ASSERT_EQ(writes.size(), 4u);
  // Words go low byte first here: 0x0102 becomes 02 01, the reverse of the block product's order.
  EXPECT_EQ(std::vector<BYTE>(writes[0].begin(), writes[0].begin() + 10),
            (std::vector<BYTE>{1, 0x3C, 4, 3, 0x02, 0x01, 0x04, 0x03, 0x06, 0x05}));
  EXPECT_EQ(std::vector<BYTE>(writes[1].begin(), writes[1].begin() + 8),
            (std::vector<BYTE>{1, 0x3C, 4, 5, '7', 0, 0, 0}));
  EXPECT_EQ(writes[2][3], 6);
  EXPECT_EQ(writes[3][3], 7);
}

TEST_F(HidRecognitionTest, NoArchivedRecordWritesNothing) {
  PlugBlock();
  EXPECT_EQ(Recognize(), RECOGNITION_OK);
  // With no archived record, no request carries the write mark in byte 1.
  for (const auto& request : device->VendorFunction()->Requests()) EXPECT_NE(request[1], 4);
}

}  // namespace
}  // namespace wizard_test
