// The report-channel stage: an image written to a loader over the 62-byte
// command-report channel. Every output report is {1, 0x3C, command,
// parameter, payload...} from a zeroed buffer:
//   1 information (parameter: target): 5 version bytes of what the device holds;
//   5 begin; 6 a data block (parameter: its length n <= 58, n image bytes),
//     answered by the CRC-16 of what the loader received, low byte first;
//   0x5B verify all (payload {2, running CRC low, high}); 8 run; 10 status.
// Two ways to drive it: the timed exchange (data blocks sent, then their
// answer read with 1000 polls) and the table-driven exchange.
#pragma once

#include <functional>

#include "firmware/container.h"
#include "platform/types.h"

constexpr BYTE kReportInformation = 1;
constexpr BYTE kReportBegin = 5;
constexpr BYTE kReportData = 6;
constexpr BYTE kReportRun = 8;
constexpr BYTE kReportStatus = 10;
constexpr BYTE kReportVerifyAll = 0x5B;

// Where the stage stopped.
enum class ReportStep { None, Skipped, Information, Begin, DataSend, DataRead, DataCrc, VerifyAll, Run, Cancelled };

struct ReportChannelOptions {
  bool timed = false;        // the timed exchange, else the table-driven one
  bool askInformation = false;
  BYTE target = 0;           // byte 3 of the information request
  BYTE beginParameter = 0;
  BYTE runParameter = 0;
  // The timed exchange's time-outs.
  int informationTimeoutMs = 500;
  int beginTimeoutMs = 10000;
  int verifyTimeoutMs = 1000;
  int runTimeoutMs = 500;
  int statusTimeoutMs = 500;
};

class ReportChannelStage {
 public:
  explicit ReportChannelStage(const ReportChannelOptions& options) : m_options(options) {}

  // Information (when asked), begin, blocks with their CRC checks, verify
  // all and run. Skipped when the device already holds the image's version.
  ReportStep WriteImage(HANDLE* h, const FirmwareContainer& container, const ContainerImage& image,
                        const std::function<bool()>& cancelled);
  // The status request after the device came back.
  bool Status(HANDLE* h);

 private:
  // One request and its whole answer (answerBytes counted as the channel
  // counts them: echo, status and result).
  bool Exchange(HANDLE* h, BYTE command, BYTE parameter, int timeoutMs, int answerBytes);
  ReportStep SendBlock(HANDLE* h, const BYTE* block, int n, WORD* deviceCrc);

  ReportChannelOptions m_options;
  BYTE m_request[62] = {};
  BYTE m_reply[62] = {};
};
