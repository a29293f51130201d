// The helmet families of the simulator as the program reaches them: found
// through SetupAPI and HID.DLL, opened with CreateFileW, asked with WriteFile
// and ReadFile on the block channel or HidD_SetOutputReport and
// HidD_GetInputReport on the command channel; whole replies are compared with
// the bytes the host reads them by.
#include "device_fixture.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/two_unit_device.h"

namespace {

using simtest::BlockRequest;
using simtest::CommandReport;
using simtest::ListHid;
using simtest::OpenVendor;
using simtest::PollChunk;

using Bytes = std::vector<BYTE>;

// One block-channel exchange: the 1023-byte request, the 67-byte reply.
Bytes Exchange(HANDLE h, Bytes request) {
  // BlockRequest pads the request to the 1023-byte output report.
  const Bytes report = BlockRequest(std::move(request));
  DWORD done = 0;
  EXPECT_TRUE(WriteFile(h, report.data(), 1023, &done, nullptr));
  // Prefilled with 0xEE, so any byte the read did not write fails the comparison.
  Bytes reply(67, 0xEE);
  EXPECT_TRUE(ReadFile(h, reply.data(), 67, &done, nullptr));
  EXPECT_EQ(67u, done);
  return reply;
}

// A block reply as read: report id 1, command, status, data, zeros.
Bytes BlockReply(BYTE command, BYTE status, const Bytes& data = {}) {
  Bytes reply{1, command, status};
  reply.insert(reply.end(), data.begin(), data.end());
  // Zero padding up to the 67-byte input report.
  reply.resize(67, 0);
  return reply;
}

// One command-channel exchange: the reply [command, status, data...] put
// together from its chunks (the device is done when a poll comes back empty).
Bytes CommandExchange(HANDLE h, BYTE command, const Bytes& params = {}) {
  Bytes report = CommandReport(command, params);
  EXPECT_TRUE(HidD_SetOutputReport(h, report.data(), 62));
  Bytes reply;
  // At most 8 polls. Empty polls before any data are skipped, and the first empty poll after data
  // ends the reply.
  for (int poll = 0; poll < 8; ++poll) {
    const Bytes chunk = PollChunk(h);
    if (chunk[1] == 0 && !reply.empty()) break;
    // Chunk byte 1 gives the payload length, and the payload starts at byte 2.
    reply.insert(reply.end(), chunk.begin() + 2, chunk.begin() + 2 + chunk[1]);
  }
  return reply;
}

Bytes CommandReply(BYTE command, BYTE status, const Bytes& data, std::size_t dataBytes) {
  Bytes reply{command, status};
  reply.insert(reply.end(), data.begin(), data.end());
  // Pads with zeros to 2 + dataBytes, and cuts off data longer than that.
  reply.resize(2 + dataBytes, 0);
  return reply;
}

// The raw bytes of the text, with no terminator.
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A device of a family on the bus, its personality at hand, its vendor
// collection opened.
template <class F>
class SimFamily : public simtest::SimDevices {
 protected:
  HANDLE Plug(const typename F::Parameters& params) {
    // The personality is kept so that tests can read its blocks. Tests compare the returned handle
    // with INVALID_HANDLE_VALUE.
    m_device = std::make_shared<F>(params);
    m_bus->Plug(sim::MakeFamilyDevice(m_device));
    return OpenVendor(params.productId);
  }
  std::shared_ptr<F> m_device;
};

// ---- the block family (0x6042) ----

using SimBlockFamily = SimFamily<sim::BlockFamilyPersonality>;

TEST_F(SimBlockFamily, AnswersTheRecognitionRequestsByteForByte) {
  sim::BlockFamilyParams params;
  // The version reply is version followed by auxVersion: 2, 1, 0, 3, 0, 7, 8, 9.
  params.version = {2, 1, 0, 3, 0};
  params.auxVersion = {7, 8, 9};
  params.address = {0x00, 0x1A, 0x7D, 0x2C, 0x9B, 0xD2};
  params.name = "ABC";
  params.stateQuery = 0;
  params.deviceState = 1;
  params.blocks[0x36] = {0x8001, 0x0012};
  params.blocks[5] = {0x001B};
  // Block 0x44 words go out high byte first: 0x66E9 as 0x66, 0xE9; 9010 (0x2332) as 0x23, 0x32;
  // 8750 (0x222E) as 0x22, 0x2E.
  params.blocks[0x44] = {0x66E9, 9010, 2, 8750, 8800, 8850, 8900, 8950, 9000, 9050, 9100, 9150, 9200, 1, 3};
  HANDLE h = Plug(params);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);

  // A block read replies with the block number, its word count and the words, high byte first.
  // "ABC" becomes a leading zero word plus one word per character, 4 words in all. Blocks 0x37 and
  // 0x39 are not set here, so they hold the personality's own contents. A block that is not held,
  // or an unknown command, gets status 2 and no data.
  const struct {
    const char* what;
    Bytes request;
    Bytes reply;
  } cases[] = {
      {"version", {1}, BlockReply(1, 0, {2, 1, 0, 3, 0, 7, 8, 9})},
      {"address", {2}, BlockReply(2, 0, {0x00, 0x1A, 0x7D, 0x2C, 0x9B, 0xD2})},
      {"state query", {18}, BlockReply(18, 0, {0})},
      {"device state", {26}, BlockReply(26, 0, {1})},
      {"name", {3, 0x3C}, BlockReply(3, 0, {0x3C, 4, 0, 0, 0, 'A', 0, 'B', 0, 'C'})},
      {"feature word", {3, 0x36}, BlockReply(3, 0, {0x36, 2, 0x80, 0x01, 0x00, 0x12})},
      {"hardware variant", {3, 5}, BlockReply(3, 0, {5, 1, 0x00, 0x1B})},
      {"FM block", {3, 0x44},
       BlockReply(3, 0, {0x44, 15, 0x66, 0xE9, 0x23, 0x32, 0, 2, 0x22, 0x2E, 0x22, 0x60, 0x22, 0x92, 0x22, 0xC4,
                         0x22, 0xF6, 0x23, 0x28, 0x23, 0x5A, 0x23, 0x8C, 0x23, 0xBE, 0x23, 0xF0, 0, 1, 0, 3})},
      {"speed dial 1", {3, 0x37}, BlockReply(3, 0, {0x37, 7, 0, '5', 0, '5', 0, '5', 0, '0', 0, '1', 0, '0', 0, '0'})},
      {"empty speed dial", {3, 0x39}, BlockReply(3, 0, {0x39, 1, 0, 0})},
      {"a block it does not hold", {3, 0x50}, BlockReply(3, 2)},
      {"an unknown command", {0x20}, BlockReply(0x20, 2)},
  };
  // Every case is one exchange on the same handle, and the failure message names the case.
  for (const auto& c : cases) EXPECT_EQ(c.reply, Exchange(h, c.request)) << c.what;
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimBlockFamily, KeepsEachBlockWithTheLengthItWasLastWrittenWith) {
  sim::BlockFamilyParams params;
  params.blocks[4] = {0x0102, 0x0304};
  HANDLE h = Plug(params);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // The preset 2-word block reads back with count 2, each word high byte first.
  EXPECT_EQ(BlockReply(3, 0, {4, 2, 0x01, 0x02, 0x03, 0x04}), Exchange(h, {3, 4}));

  // The 2-word block rewritten in the 4-word form reads back 4 words.
  EXPECT_EQ(BlockReply(4, 0), Exchange(h, {4, 4, 4, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x20, 0xC5}));
  EXPECT_EQ(BlockReply(3, 0, {4, 4, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x20, 0xC5}), Exchange(h, {3, 4}));
  // The store keeps the 4 words as written.
  EXPECT_EQ((std::vector<WORD>{0x0102, 0x0304, 0x0000, 0x20C5}), m_device->Block(4));

  // Shorter again: only the new count of words comes back.
  EXPECT_EQ(BlockReply(4, 0), Exchange(h, {4, 4, 1, 0xAB, 0xCD, 0xEE, 0xEE}));
  EXPECT_EQ(BlockReply(3, 0, {4, 1, 0xAB, 0xCD}), Exchange(h, {3, 4}));

  // A new block is held from its first write on.
  EXPECT_EQ(BlockReply(3, 2), Exchange(h, {3, 23}));
  EXPECT_EQ(BlockReply(4, 0), Exchange(h, {4, 23, 1, 0x00, 0x02}));
  EXPECT_EQ((std::vector<WORD>{0x0002}), m_device->Block(23));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimBlockFamily, AReplyCarriesAtMost31WordsOfALongerBlock) {
  HANDLE h = Plug({});
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Writes 40 words, 0x1000 to 0x1027, into block 0x50, and all of them are stored.
  Bytes write{4, 0x50, 40};
  for (BYTE i = 0; i < 40; ++i) write.insert(write.end(), {0x10, i});
  EXPECT_EQ(BlockReply(4, 0), Exchange(h, write));
  EXPECT_EQ(40u, m_device->Block(0x50)->size());

  Bytes expected{0x50, 31};
  for (BYTE i = 0; i < 31; ++i) expected.insert(expected.end(), {0x10, i});
  // 3 header bytes + block + count + 31 × 2 = 67 fills exactly one reply; the last 9 words are not
  // sent.
  EXPECT_EQ(BlockReply(3, 0, expected), Exchange(h, {3, 0x50}));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimBlockFamily, StaleWordsFollowAShortBlockUntilItIsWritten) {
  sim::BlockFamilyParams params;
  params.blocks[4] = {0x1111, 0x2222};
  // Words set to follow block 4 in a reply even though its count is 2.
  params.staleWords[4] = {0x0000, 0x00C3};
  HANDLE h = Plug(params);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Word count 2, yet reply byte 12 (low byte of word 3) is 0xC3.
  const Bytes reply = Exchange(h, {3, 4});
  // The stale 0x0000 and 0x00C3 follow the two counted words: 3 header bytes, block, count and 4
  // word bytes come before them, which puts 0xC3 at index 12.
  EXPECT_EQ(BlockReply(3, 0, {4, 2, 0x11, 0x11, 0x22, 0x22, 0x00, 0x00, 0x00, 0xC3}), reply);
  EXPECT_EQ(0xC3, reply[12]);

  // Rewriting the block, even with the same count, drops the stale words.
  Exchange(h, {4, 4, 2, 0x11, 0x11, 0x22, 0x22});
  EXPECT_EQ(BlockReply(3, 0, {4, 2, 0x11, 0x11, 0x22, 0x22}), Exchange(h, {3, 4}));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimBlockFamily, TheNameBlockHoldsOneNameByteAWord) {
  // "Zoë" is 4 bytes in UTF-8, so the block is a leading zero word plus four one-byte words, 5 in
  // all. An empty name leaves just the zero word, and an explicit empty block reads back with
  // count 0 and no name.
  const struct {
    const char* what;
    std::optional<std::vector<WORD>> block;  // an explicit name block
    std::string name;
    Bytes data;
  } cases[] = {
      {"UTF-8 bytes", std::nullopt, "Zo\xC3\xAB", {0x3C, 5, 0, 0, 0, 'Z', 0, 'o', 0, 0xC3, 0, 0xAB}},
      {"empty name", std::nullopt, "", {0x3C, 1, 0, 0}},
      {"word count 0", std::vector<WORD>{}, "unused", {0x3C, 0}},
  };
  for (const auto& c : cases) {
    sim::BlockFamilyParams params;
    params.name = c.name;
    // An explicit block takes the place of the one built from the name.
    if (c.block) params.blocks[sim::kBlockFamilyNameBlock] = *c.block;
    auto device = sim::MakeBlockFamilyDevice(params);
    m_bus->Plug(device);
    HANDLE h = OpenVendor(sim::kBlockFamilyProductId);
    ASSERT_NE(INVALID_HANDLE_VALUE, h) << c.what;
    EXPECT_EQ(BlockReply(3, 0, c.data), Exchange(h, {3, 0x3C})) << c.what;
    EXPECT_TRUE(CloseHandle(h));
    // Unplugged so that the next case's OpenVendor finds only its own device.
    m_bus->Unplug(device);
  }

  // A long name keeps its first 30 bytes: the reply's 31 words.
  HANDLE h = Plug({.name = std::string(40, 'x')});
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  const Bytes reply = Exchange(h, {3, 0x3C});
  EXPECT_EQ(31, reply[4]);
  // Byte 66, the last byte of the reply, is the low byte of word 31, which holds an 'x'.
  EXPECT_EQ('x', reply[66]);
  EXPECT_EQ(31u, m_device->Block(sim::kBlockFamilyNameBlock)->size());
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimBlockFamily, ADecoyCollectionComesBeforeTheVendorOne) {
  auto device = sim::MakeBlockFamilyDevice({.productId = 0x6042, .decoyCollection = true});
  m_bus->Plug(device);
  const auto entries = ListHid();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(1, entries[0].caps.UsagePage);
  EXPECT_EQ(0xFF00, entries[1].caps.UsagePage);
  EXPECT_EQ(1, entries[1].caps.Usage);
  EXPECT_EQ(1023, entries[1].caps.OutputReportByteLength);
  EXPECT_EQ(67, entries[1].caps.InputReportByteLength);
  // The vendor collection sits on interface mi_01, after the decoy, with 1023-byte output and
  // 67-byte input reports.
  EXPECT_NE(-1, entries[1].path.Find(L"pid_6042&mi_01"));
  EXPECT_EQ(0x6042, entries[1].attributes.ProductID);

  HANDLE h = OpenVendor(0x6042);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // OpenVendor skips the decoy and reaches the collection that answers.
  EXPECT_EQ(BlockReply(26, 0, {0}), Exchange(h, {26}));
  EXPECT_TRUE(CloseHandle(h));
}

// ---- the command family (0x6838) ----

using SimCommandFamily = SimFamily<sim::CommandFamilyPersonality>;

// The host's reply table: command, data bytes of its reply.
constexpr std::pair<BYTE, std::size_t> kReplyTable[] = {
    {0x00, 0}, {0x01, 5}, {0x02, 6}, {0x03, 58}, {0x04, 0}, {0x05, 0}, {0x06, 2}, {0x07, 0}, {0x08, 0},
    {0x09, 0}, {0x0A, 1}, {0x0B, 0}, {0x0C, 0},  {0x0D, 0}, {0x50, 0}, {0x51, 0}, {0x52, 0}, {0x53, 0},
    {0x54, 0}, {0x55, 0}, {0x56, 0}, {0x57, 0},  {0x58, 0}, {0x59, 0}, {0x5A, 0}, {0x5B, 0},
};

TEST_F(SimCommandFamily, EveryReplyHasTheLengthOfTheHostsTable) {
  HANDLE h = Plug({});
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  for (const auto& [command, dataBytes] : kReplyTable) {
    // Block 3 for the block commands, unit 0 for the version.
    // The loader's commands (5, 6, 8, 0x5B) have their own test; a run here
    // would restart the device.
    if (command == 5 || command == 6 || command == 8 || command == 0x5B) continue;
    // Block 3 for commands 3 and 4, and 0 for the rest.
    const Bytes params = command == 3 || command == 4 ? Bytes{3} : Bytes{0};
    const Bytes reply = CommandExchange(h, command, params);
    // Every reply is the command, the status and exactly the table's count of data bytes.
    ASSERT_EQ(2 + dataBytes, reply.size()) << "command " << int{command};
    EXPECT_EQ(command, reply[0]);
    EXPECT_EQ(0, reply[1]) << "command " << int{command};
  }
  // Refusals keep the length too, so the host sees their status at once.
  EXPECT_EQ(CommandReply(3, 2, {}, 58), CommandExchange(h, 3, {0x70}));
  // A version request for unit 2 is refused, still with 5 zero data bytes.
  EXPECT_EQ(CommandReply(1, 2, {}, 5), CommandExchange(h, 1, {2}));
  // A command outside the table has no length to keep.
  EXPECT_EQ((Bytes{0x20, 2}), CommandExchange(h, 0x20));
  EXPECT_EQ((Bytes{0x0E, 2}), CommandExchange(h, 0x0E));
  EXPECT_EQ((Bytes{0x5C, 2}), CommandExchange(h, 0x5C));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimCommandFamily, AnswersTheRecognitionRequestsByteForByte) {
  sim::CommandFamilyParams params;
  // One five-byte version per unit, unit 0 first.
  params.unitVersions = {{{3, 2, 1, 9, 4}, {5, 6, 0, 0, 7}}};
  params.address = {0x00, 0x1A, 0x7D, 0x41, 0x68, 0x38};
  params.name = "Ondrel \xE2\x98\x85";
  // Configuration words come back low byte first: 0x020B as 0x0B, 0x02 and 0xBEEF as 0xEF, 0xBE.
  params.blocks[3] = {0x020B, 0x2200, 0x0005, 0xBEEF};
  // "0123" packed into a block of kCommandBlockWords words; it reads back as the four bytes
  // followed by zeros.
  params.blocks[6] = sim::PackBytes("0123", sim::kCommandBlockWords);
  // Reply data for 0x0D is set, but the table gives 0x0D no data bytes, so none is sent.
  params.replyData = {{0x0D, {0x12, 0x34}}};
  HANDLE h = Plug(params);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);

  const struct {
    const char* what;
    BYTE command;
    Bytes params;
    Bytes reply;
  } cases[] = {
      {"unit 0 version", 1, {0}, {1, 0, 3, 2, 1, 9, 4}},
      {"unit 1 version", 1, {1}, {1, 0, 5, 6, 0, 0, 7}},
      {"address", 2, {}, {2, 0, 0x00, 0x1A, 0x7D, 0x41, 0x68, 0x38}},
      {"name", 3, {2}, CommandReply(3, 0, Text("Ondrel \xE2\x98\x85"), 58)},
      {"configuration", 3, {3}, CommandReply(3, 0, {0x0B, 0x02, 0x00, 0x22, 0x05, 0x00, 0xEF, 0xBE}, 58)},
      {"speed dial 2", 3, {6}, CommandReply(3, 0, Text("0123"), 58)},
      {"the loader's status", 0x0A, {}, {0x0A, 0, 0}},
      {"data cut to the table", 0x0D, {}, {0x0D, 0}},
  };
  // All cases run on the same handle, and each failure names its case.
  for (const auto& c : cases) EXPECT_EQ(c.reply, CommandExchange(h, c.command, c.params)) << c.what;
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimCommandFamily, ABlockWriteReadsBackAsWritten) {
  HANDLE h = Plug({});
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // w0, w1, w2 low byte first, the rest of the report zero.
  EXPECT_EQ((Bytes{4, 0}), CommandExchange(h, 4, {3, 0x21, 0x3C, 0x20, 0x00, 0x02, 0x00}));
  EXPECT_EQ(CommandReply(3, 0, {0x21, 0x3C, 0x20, 0x00, 0x02, 0x00}, 58), CommandExchange(h, 3, {3}));
  // The whole block, kCommandBlockWords long, is compared, so the zero tail is checked too.
  std::vector<WORD> expected(sim::kCommandBlockWords, 0);
  expected[0] = 0x3C21;
  expected[1] = 0x0020;
  expected[2] = 0x0002;
  EXPECT_EQ(expected, m_device->Block(3));

  // A speed-dial number as 16-bit characters fills the block to its last byte.
  Bytes number{5};
  // 29 characters of two bytes each make 58 bytes, the whole block. The digits run from 0 to 9 and
  // repeat.
  for (int i = 0; i < 29; ++i) number.insert(number.end(), {static_cast<BYTE>('0' + i % 10), 0});
  EXPECT_EQ((Bytes{4, 0}), CommandExchange(h, 4, number));
  EXPECT_EQ(CommandReply(3, 0, Bytes(number.begin() + 1, number.end()), 58), CommandExchange(h, 3, {5}));
  EXPECT_TRUE(CloseHandle(h));
}

// CRC-16/XMODEM's check value: "123456789" gives 0x31C3.
TEST_F(SimCommandFamily, TheLoaderTakesAnImageBlockByBlockAndRestartsOnItsRun) {
  sim::CommandFamilyParams params;
  params.versionAfterUpdate = std::array<BYTE, 5>{4, 0, 0, 0, 0};
  params.swappedCrcBlock = 2;
  HANDLE h = Plug(params);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Data sent before command 5 begins an image is refused.
  EXPECT_EQ(CommandReply(6, 2, {}, 2), CommandExchange(h, 6, {1, 0xAA})) << "data before a begin";
  EXPECT_EQ((Bytes{5, 0}), CommandExchange(h, 5));
  // A data block is its length, 9, followed by the bytes. The reply holds the block's CRC, 0x31C3,
  // low byte first.
  EXPECT_EQ(CommandReply(6, 0, {0xC3, 0x31}, 2), CommandExchange(h, 6, {9, '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  // The second block's CRC comes back swapped; the bytes are still taken.
  EXPECT_EQ(CommandReply(6, 0, {0x31, 0xC3}, 2), CommandExchange(h, 6, {9, '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  // A length of 59 is refused even with no bytes after it, and the image keeps the 18 bytes of the
  // two blocks.
  EXPECT_EQ(CommandReply(6, 2, {}, 2), CommandExchange(h, 6, {59})) << "longer than a report holds";
  ASSERT_EQ(1u, m_device->Images().size());
  EXPECT_EQ(18u, m_device->Images()[0].size());

  // The whole image's CRC: refused when wrong, done when right.
  const std::string whole = "123456789123456789";
  // CRC-16/XMODEM over both blocks: start at 0, xor each byte into the high byte, then do eight
  // shifts with polynomial 0x1021.
  WORD crc = 0;
  for (const char c : whole) {
    crc = static_cast<WORD>(crc ^ (static_cast<BYTE>(c) << 8));
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<WORD>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  const BYTE low = static_cast<BYTE>(crc & 0xFF), high = static_cast<BYTE>(crc >> 8);
  // The command's last two bytes are the CRC. High byte first is refused; low byte first is
  // accepted.
  EXPECT_EQ((Bytes{0x5B, 2}), CommandExchange(h, 0x5B, {0, 2, high, low}));
  EXPECT_EQ((Bytes{0x5B, 0}), CommandExchange(h, 0x5B, {0, 2, low, high}));
  // Once the image is accepted, the data byte of the loader's status reads 0.
  EXPECT_EQ((Bytes{0x0A, 0, 0}), CommandExchange(h, 0x0A));

  // The run restarts the device: off the bus, then back at its new version.
  EXPECT_EQ((Bytes{8, 0}), CommandExchange(h, 8));
  // The run is counted once.
  EXPECT_EQ(1, m_device->Runs());
  EXPECT_TRUE(CloseHandle(h));
  // The device leaves within restartLeaveMs, so no HID interface is listed, and it is back after
  // restartReturnMs.
  Sleep(params.restartLeaveMs);
  EXPECT_TRUE(ListHid().empty());
  Sleep(params.restartReturnMs);
  h = OpenVendor(0x6838);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Unit 0 now reports versionAfterUpdate.
  EXPECT_EQ((Bytes{1, 0, 4, 0, 0, 0, 0}), CommandExchange(h, 1, {0}));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimCommandFamily, AnswersBehindADecoyCollection) {
  m_bus->Plug(sim::MakeCommandFamilyDevice({.decoyCollection = true}));
  const auto entries = ListHid();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(1, entries[0].caps.UsagePage);
  EXPECT_EQ(0xFF00, entries[1].caps.UsagePage);
  // The command family's vendor collection takes 62-byte output reports.
  EXPECT_EQ(62, entries[1].caps.OutputReportByteLength);
  EXPECT_NE(-1, entries[1].path.Find(L"pid_6838&mi_01"));
  HANDLE h = OpenVendor(0x6838);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // The default name comes back as text, padded with zeros to 58 data bytes.
  EXPECT_EQ(CommandReply(3, 0, Text("ONDREL 38"), 58), CommandExchange(h, 3, {2}));
  EXPECT_TRUE(CloseHandle(h));
}

// ---- the two-unit device (0x5345 and 0x5346) ----

using SimTwoUnitDevice = simtest::SimDevices;

TEST_F(SimTwoUnitDevice, TheUnitsAreTwoVendorInterfacesWithTheirOwnProductIds) {
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice();
  // Plug adds both units to the bus, and Unplug below removes both.
  device.Plug(*m_bus);
  const auto entries = ListHid();
  ASSERT_EQ(2u, entries.size());
  const WORD ids[] = {0x5345, 0x5346};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(0x7C35, entries[i].attributes.VendorID);
    EXPECT_EQ(ids[i], entries[i].attributes.ProductID);
    // Paths carry the vendor and product ids in lower case, listed in unit order.
    EXPECT_NE(-1, entries[i].path.Find(i == 0 ? L"vid_7c35&pid_5345" : L"vid_7c35&pid_5346")) << i;
    EXPECT_EQ(0xFF00, entries[i].caps.UsagePage);
    EXPECT_EQ(1, entries[i].caps.Usage);
    EXPECT_EQ(1023, entries[i].caps.OutputReportByteLength);
    EXPECT_EQ(67, entries[i].caps.InputReportByteLength);
  }

  device.Unplug(*m_bus);
  EXPECT_TRUE(ListHid().empty());
}

TEST_F(SimTwoUnitDevice, EachUnitAnswersWithItsOwnVersionAndBlocks) {
  sim::TwoUnitParams params;
  params.units[0].version = {3, 1, 4, 1};
  params.units[0].hardwareVariant = 27;
  params.units[1].version = {5, 9, 2, 6};
  params.units[1].hardwareVariant = 11;
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice(params);
  device.Plug(*m_bus);

  const struct {
    WORD productId;
    Bytes version;
    BYTE variant;
  } units[] = {{0x5345, {3, 1, 4, 1}, 27}, {0x5346, {5, 9, 2, 6}, 11}};
  for (const auto& unit : units) {
    HANDLE h = OpenVendor(unit.productId);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    // Each unit replies with its own 4-byte version.
    EXPECT_EQ(BlockReply(1, 0, unit.version), Exchange(h, {1})) << unit.productId;
    // Command 48 is answered with status 0 and no data.
    EXPECT_EQ(BlockReply(48, 0), Exchange(h, {48}));
    // Block 5 holds one word, the unit's hardware variant, high byte first.
    EXPECT_EQ(BlockReply(3, 0, {5, 1, 0, unit.variant}), Exchange(h, {3, 5}));
    // Block 9 is not held, and command 26 is refused on these units.
    EXPECT_EQ(BlockReply(3, 2), Exchange(h, {3, 9}));
    EXPECT_EQ(BlockReply(26, 2), Exchange(h, {26}));
    EXPECT_TRUE(CloseHandle(h));
  }

  // A write reaches only the unit it was sent to.
  HANDLE h = OpenVendor(0x5346);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Writes 5 words to block 4 of the second unit, the fourth word being 0x0025.
  EXPECT_EQ(BlockReply(4, 0), Exchange(h, {4, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0x25, 0, 0}));
  EXPECT_EQ(BlockReply(3, 0, {4, 5, 0, 0, 0, 0, 0, 0, 0, 0x25, 0, 0}), Exchange(h, {3, 4}));
  EXPECT_EQ((std::vector<WORD>{0, 0, 0, 0x25, 0}), device.personalities[1]->Block(4));
  // The first unit's block 4 keeps its 4 zero words.
  EXPECT_EQ((std::vector<WORD>{0, 0, 0, 0}), device.personalities[0]->Block(4));
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimTwoUnitDevice, AUnitInItsBootFormAndDecoyCollections) {
  sim::TwoUnitParams params;
  params.units[0].bootForm = true;
  params.decoyCollection = true;
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice(params);
  device.Plug(*m_bus);

  std::vector<std::pair<WORD, WORD>> seen;  // product id, usage page
  for (const auto& entry : ListHid()) seen.emplace_back(entry.attributes.ProductID, entry.caps.UsagePage);
  // In its boot form unit 0 is listed under 0xD340, and each unit's decoy collection (usage page
  // 1) comes before its vendor collection.
  EXPECT_EQ((std::vector<std::pair<WORD, WORD>>{{0xD340, 1}, {0xD340, 0xFF00}, {0x5346, 1}, {0x5346, 0xFF00}}), seen);

  // Back from its boot form under its own product id.
  m_bus->Reenumerate(device.units[0], {.leaveAfterMs = 0, .returnAfterMs = 100, .productId = sim::kTwoUnitFirstProductId});
  Sleep(200);
  HANDLE h = OpenVendor(0x5345);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // The unit answers with the default version 1, 2, 3, 0.
  EXPECT_EQ(BlockReply(1, 0, {1, 2, 3, 0}), Exchange(h, {1}));
  EXPECT_TRUE(CloseHandle(h));
}

}  // namespace
