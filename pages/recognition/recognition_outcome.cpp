/*
 * Maps each recognition result code to a fixed table row that sets the status kind, the warning
 * colour, the message box kind, their order and the page move. Results with no row fall back to
 * one other-device row. The text builders join failed, ready and problem texts from the text
 * modules with format strings, choosing the pieces from that row. The box builder pairs each box
 * kind with its text, symbol, e-mail offer and pixel size. A separate list marks the results whose
 * quiet run is repeated with messages.
 */
#include "pages/recognition/recognition_outcome.h"

#include <algorithm>
#include <iterator>

#include "text/recognition_texts.h"
#include "text/status_texts.h"

namespace {

// The DeviceActivated status always names this page's ready text, whatever page the caller passes.
constexpr int kRecognitionPage = 2;

// Results 5 to 9 offer the support e-mail and end on WELCOME; 4 to 8 are
// shown only when the run shows messages. Every other value behaves as 3.
constexpr RecognitionOutcome kOutcomes[] = {
    {RECOGNITION_OK, false, OutcomeStatus::Success, false, OutcomeBox::None, false, OutcomeMove::Success},
    {RECOGNITION_BOOT_FORM, false, OutcomeStatus::Success, false, OutcomeBox::None, false, OutcomeMove::Success},
    {RECOGNITION_NOTHING_FOUND, false, OutcomeStatus::CannotOpenUsb, true, OutcomeBox::None, true,
     OutcomeMove::Stay},
    {RECOGNITION_NO_CAMERA_MARKER, false, OutcomeStatus::CheckSdCard, true, OutcomeBox::None, true,
     OutcomeMove::Stay},
    {RECOGNITION_STORE_FIXED, true, OutcomeStatus::DeviceActivated, false, OutcomeBox::Activation, true,
     OutcomeMove::Stay},
    {RECOGNITION_TOO_FEW_INTERFACES, true, OutcomeStatus::InterfaceCount, true, OutcomeBox::InterfaceCount, false,
     OutcomeMove::Welcome},
    {RECOGNITION_TOO_MANY_INTERFACES, true, OutcomeStatus::InterfaceCount, true, OutcomeBox::InterfaceCount, false,
     OutcomeMove::Welcome},
    {RECOGNITION_COUNT_MISMATCH, true, OutcomeStatus::InterfaceCountFound, true, OutcomeBox::InterfaceCountFound,
     false, OutcomeMove::Welcome},
    {RECOGNITION_COUNT_MISMATCH_2, true, OutcomeStatus::InterfaceCountFound, true,
     OutcomeBox::InterfaceCountFound, false, OutcomeMove::Welcome},
    {RECOGNITION_ODD_INTERFACES, false, OutcomeStatus::OddInterfaces, true, OutcomeBox::InterfaceProblem, false,
     OutcomeMove::Welcome},
};
// The fallback for every result that has no row above, RECOGNITION_UNSUPPORTED among them: no
// status change, the other-device box, then WELCOME.
constexpr RecognitionOutcome kOtherDeviceOutcome{RECOGNITION_UNSUPPORTED, false, OutcomeStatus::None, false,
                                                 OutcomeBox::OtherDevice, false, OutcomeMove::Welcome};

// Every result listed here has a warning status, but not every warning result is listed:
// RECOGNITION_NO_CAMERA_MARKER is not retried.
constexpr int kRetriedResults[] = {RECOGNITION_NOTHING_FOUND,  RECOGNITION_TOO_FEW_INTERFACES,
                                   RECOGNITION_TOO_MANY_INTERFACES, RECOGNITION_COUNT_MISMATCH,
                                   RECOGNITION_COUNT_MISMATCH_2, RECOGNITION_ODD_INTERFACES};

// The sizes of the boxes, in pixels.
constexpr SIZE kActivationBoxSize{550, 290};
constexpr SIZE kInterfaceBoxSize{520, 180};
constexpr SIZE kOtherDeviceBoxSize{440, 130};

}  // namespace

bool IsRetriedRecognitionResult(int result) {
  return std::find(std::begin(kRetriedResults), std::end(kRetriedResults), result) != std::end(kRetriedResults);
}

// Returns a reference into static storage, so it never dangles. Any unlisted value, e.g. a
// negative one, gets kOtherDeviceOutcome.
const RecognitionOutcome& OutcomeOf(int result) {
  const auto row = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                [result](const RecognitionOutcome& o) { return o.result == result; });
  return row != std::end(kOutcomes) ? *row : kOtherDeviceOutcome;
}

CString OutcomeStatusText(int result, int page, int usbStatus, int language) {
  // Built on every call, though the DeviceActivated, None and Success branches never use it.
  const CString failed = StatusTextFailed(page, usbStatus, language);
  switch (OutcomeOf(result).status) {
    case OutcomeStatus::CannotOpenUsb:
      return CString::Formatted(L"%s. %s", failed, StatusTextCannotOpenUsb(language));
    case OutcomeStatus::CheckSdCard:
      return CString::Formatted(L"%s. %s", failed, StatusTextCheckSdCard(language));
    case OutcomeStatus::DeviceActivated:
      // The only status that starts with the activated text instead of the failure text.
      return CString::Formatted(L"%s. %s", TextDeviceActivated(language),
                                StatusTextReady(kRecognitionPage, 1, language));
    case OutcomeStatus::InterfaceCount:
      return CString::Formatted(L"%s. %s", failed, TextUsbInterfaceCount(result, language));
    case OutcomeStatus::InterfaceCountFound:
      // The same call as InterfaceCount: only the literal " [2]" tells the two statuses apart.
      return CString::Formatted(L"%s. %s [2]", failed, TextUsbInterfaceCount(result, language));
    case OutcomeStatus::OddInterfaces:
      return CString::Formatted(L"%s. %s", failed, TextOddUsbInterfaces(language));
    case OutcomeStatus::None:
    case OutcomeStatus::Success:
      break;
  }
  return CString();
}

OutcomeBoxContent OutcomeBoxOf(OutcomeBox box, int result, const CString& modelName, int language) {
  switch (box) {
    case OutcomeBox::Activation:
      // Activation is the only box here with symbol 0. Every other box has symbol 1.
      return {MessageTextDeviceActivated(language), 0, false, kActivationBoxSize};
    case OutcomeBox::InterfaceCount:
      return {MessageTextUsbInterfaceCount(TRUE, result, language), 1, true, kInterfaceBoxSize};
    case OutcomeBox::InterfaceCountFound:
      return {MessageTextUsbInterfaceCount(FALSE, result, language), 1, true, kInterfaceBoxSize};
    case OutcomeBox::InterfaceProblem:
      return {MessageTextUsbInterfaceProblem(language), 1, true, kInterfaceBoxSize};
    case OutcomeBox::OtherDevice:
      // The name goes in as an argument: a name is never read as a format.
      return {CString::Formatted(MessageTextOtherDevice(language), modelName), 1, false, kOtherDeviceBoxSize};
    case OutcomeBox::None:
      break;
  }
  // Box None gets the defaults: an empty text, symbol 1, no e-mail offer and size 0 x 0.
  return {};
}

CString SuccessStatusText(int result, int page, int usbStatus, int language) {
  // For the boot form the doubled %% leaves a literal %s in the head, e.g. "Firmware management
  // mode. %s", ready for the second Formatted call. Other results use the succeeded text itself as
  // the format.
  const CString head = result == RECOGNITION_BOOT_FORM
                           ? CString::Formatted(L"%s. %%s", StatusTextFirmwareManagementMode(language))
                           : StatusTextSucceeded(page, usbStatus, language);
  // The ready text always gets USB status 0 here, whereas BootFormReturnStatusText passes the
  // device's usbStatus on.
  return CString::Formatted(head, StatusTextReady(page + 1, 0, language));
}

CString BootFormReturnStatusText(int page, int usbStatus, int language) {
  // The succeeded text serves as the format, so its one %s takes the next page's ready text.
  return CString::Formatted(StatusTextSucceeded(page, usbStatus, language),
                            StatusTextReady(page + 1, usbStatus, language));
}
