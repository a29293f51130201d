// The HID image stage: images of a container written over the 1023-byte
// request channel, each begun (request 5, the begin parameter's low byte),
// sent in blocks of at most 1019 bytes (request 6 with the length high byte
// first, each block followed by a status read) and ended (request 7). The
// routes finish the interfaces that need it (request 8) themselves.
#pragma once

#include <climits>
#include <functional>

#include "firmware/container.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "platform/types.h"

// Where a stage stopped.
enum class HidStageStep { None, Begin, DataWrite, DataStatus, End, Cancelled };

// The failure tags of the stage's steps, as a route names them.
struct HidStageTags {
  const wchar_t* begin;
  const wchar_t* dataWrite;
  const wchar_t* dataStatus;
  const wchar_t* end;
};
// The tag of a failed step; "" for a stage asked to stop (or none failed).
const wchar_t* TagOf(const HidStageTags& tags, HidStageStep step);

struct HidStageOptions {
  ImageTable table = ImageTable::Long;
  int imageLimit = INT_MAX;  // images 0 to imageLimit - 1
  bool allOnFirst = false;   // every image on the first interface, whatever its type
  // Every request from a zeroed buffer; else bytes a step does not set keep
  // what the step before left there.
  bool clearEachRequest = false;
  // The end request as the last block's buffer under command 7 (even when
  // every other request is cleared).
  bool endKeepsLastBlock = false;
  BYTE lastDataCommand = kHidDataCommand;
  // A refused begin is sent once more after this pause (0: never).
  DWORD beginRepeatMs = 0;
};

class HidImageStage {
 public:
  struct Result {
    HidStageStep failed = HidStageStep::None;
    // The interfaces that took an image asking for the finish request
    // (type 0 on the first, type 1 on the second).
    bool finishFirst = false;
    bool finishSecond = false;
  };

  // Image types 0 and 2 go to the first interface, others to the second.
  Result Write(HANDLE* first, HANDLE* second, const FirmwareContainer& container, const HidStageOptions& options,
               const std::function<bool()>& cancelled);
  // One image's begin, blocks and end on one interface.
  HidStageStep WriteImage(HANDLE* h, const FirmwareContainer& container, const ContainerImage& image,
                          const HidStageOptions& options);
  // A request with this command (and byte 2) in the stage's buffer.
  BOOL Exchange(HANDLE* h, BYTE command, BYTE parameter, bool clear);
  BYTE* Request() { return m_request; }
  const BYTE* Reply() const { return m_reply; }

 private:
  BYTE m_request[kBlockRequestSize] = {};
  BYTE m_reply[kBlockReplySize] = {};
};
