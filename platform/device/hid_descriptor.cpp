/*
 * Walks a HID report descriptor item by item, tracking three things: the global state (with push
 * and pop), the local usages since the last main item, and the collection depth. Each collection
 * opened at depth 0 starts a new result. Input, output and feature items inside it add report size
 * times report count bits under the current report id. At the end, each kind's longest report
 * becomes a byte length with one byte added for the id.
 */
#include "platform/device/hid_descriptor.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

enum ItemType { kMain = 0, kGlobal = 1, kLocal = 2 };
enum MainTag { kInput = 8, kOutput = 9, kCollection = 10, kFeature = 11, kEndCollection = 12 };
enum GlobalTag { kUsagePage = 0, kReportSize = 7, kReportId = 8, kReportCount = 9, kPush = 10, kPop = 11 };
enum LocalTag { kUsage = 0 };

struct Globals {
  DWORD usagePage = 0;
  DWORD reportSize = 0;
  DWORD reportCount = 0;
  BYTE reportId = 0;
};

// Bits per report id of one kind of report of one collection.
using ReportBits = std::map<BYTE, DWORD>;

struct Collection {
  HidTopCollection result;
  ReportBits bits[3];  // input, output, feature
};

// Takes the longest report in bits, rounds it up to bytes and adds the id byte. For example, size
// 8 times count 7 is 56 bits, which gives 7 + 1 = 8. An empty map gives 0, and the result is
// capped at 0xFFFF.
WORD ByteLength(const ReportBits& bits) {
  DWORD longest = 0;
  for (const auto& [id, count] : bits) longest = std::max(longest, count);
  if (bits.empty()) return 0;
  return static_cast<WORD>(std::min<DWORD>((longest + 7) / 8 + 1, 0xFFFF));
}

}  // namespace

std::vector<HidTopCollection> ParseHidReportDescriptor(const BYTE* data, std::size_t size) {
  std::vector<Collection> collections;
  std::vector<Globals> stack;
  Globals globals;
  std::vector<DWORD> usages;  // local usages since the last main item (page in the high word when given)
  int depth = 0;
  bool numbered = false;

  for (std::size_t pos = 0; pos < size;) {
    const BYTE prefix = data[pos];
    if (prefix == 0xFE) {  // long item: skipped
      // Byte 1 of a long item holds its data length, so the item spans 3 plus that many bytes. A
      // header cut short ends the reading.
      if (pos + 2 >= size) break;
      pos += 3 + data[pos + 1];
      continue;
    }
    // Size code 3 means four data bytes; codes 0, 1 and 2 mean themselves.
    const std::size_t length = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (pos + 1 + length > size) break;
    DWORD value = 0;
    // Item data is little-endian.
    for (std::size_t i = 0; i < length; ++i) value |= static_cast<DWORD>(data[pos + 1 + i]) << (8 * i);
    const int type = (prefix >> 2) & 3;
    const int tag = prefix >> 4;
    pos += 1 + length;

    if (type == kGlobal) {
      switch (tag) {
        case kUsagePage: globals.usagePage = value; break;
        case kReportSize: globals.reportSize = value; break;
        case kReportCount: globals.reportCount = value; break;
        case kReportId: globals.reportId = static_cast<BYTE>(value); numbered = true; break;
        case kPush: stack.push_back(globals); break;
        case kPop:
          if (!stack.empty()) {
            globals = stack.back();
            stack.pop_back();
          }
          break;
        default: break;
      }
    } else if (type == kLocal) {
      // A four-byte usage carries its own page in the high word. A shorter usage takes the current
      // usage page, so page 0xFF00 and usage 0x01 become 0xFF000001.
      if (tag == kUsage) usages.push_back(length == 4 ? value : (globals.usagePage << 16) | (value & 0xFFFF));
    } else if (type == kMain) {
      if (tag == kCollection) {
        if (depth == 0) {
          Collection c;
          // The first local usage names the collection. Without one, the collection gets usage 0
          // on the current page.
          const DWORD usage = usages.empty() ? (globals.usagePage << 16) : usages.front();
          c.result.usagePage = static_cast<WORD>(usage >> 16);
          c.result.usage = static_cast<WORD>(usage & 0xFFFF);
          collections.push_back(std::move(c));
        }
        ++depth;
      } else if (tag == kEndCollection) {
        // A stray end-collection at depth 0 is ignored, so depth never goes negative.
        if (depth > 0) --depth;
      } else if ((tag == kInput || tag == kOutput || tag == kFeature) && depth > 0 && !collections.empty()) {
        const int kind = tag == kInput ? 0 : tag == kOutput ? 1 : 2;
        // Bits add up per report id across items, so several main items of one report sum. Items
        // in nested collections count toward their top-level collection.
        collections.back().bits[kind][globals.reportId] += globals.reportSize * globals.reportCount;
      }
      // Locals apply only to the main item that follows them.
      usages.clear();
    }
  }

  std::vector<HidTopCollection> result;
  for (Collection& c : collections) {
    c.result.inputLength = ByteLength(c.bits[0]);
    c.result.outputLength = ByteLength(c.bits[1]);
    c.result.featureLength = ByteLength(c.bits[2]);
    // Any report id anywhere in the descriptor sets numbered, so every collection gets the same
    // value.
    c.result.numberedReports = numbered;
    for (const auto& [id, count] : c.bits[0]) c.result.inputReportIds.push_back(id);
    result.push_back(std::move(c.result));
  }
  return result;
}

}  // namespace platform
