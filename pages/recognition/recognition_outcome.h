// What the user sees at the end of a recognition, by its result: the status
// line's text in every language and its colour, the message box, and where
// the wizard goes. UI-free: the recognition page shows what this describes.
#pragma once

#include "device/recognition_result.h"
#include "platform/cstring.h"
#include "platform/types.h"

// True for the results after which a quiet recognition asks for a second
// run with messages (the wizard posts NEXT).
bool IsRetriedRecognitionResult(int result);

enum class OutcomeStatus {
  None,            // the status line is left as it is
  Success,         // built by the success step from the return page
  CannotOpenUsb,   // "<failed>. Cannot open USB"
  CheckSdCard,     // "<failed>. Check your SD Card."
  DeviceActivated,  // "Device activated. <ready for DEVICE RECOGNITION>"
  InterfaceCount,  // "<failed>. <less|more> USB interface(s)"
  InterfaceCountFound,  // the same with " [2]"
  OddInterfaces,   // "<failed>. odd USB interface(s)"
};

enum class OutcomeBox { None, Activation, InterfaceCount, InterfaceCountFound, InterfaceProblem, OtherDevice };

enum class OutcomeMove { Stay, Welcome, Success };

struct RecognitionOutcome {
  int result;
  bool onlyWithMessages;  // a quiet run shows nothing and stays
  OutcomeStatus status;
  bool warning;           // the status line in orange
  OutcomeBox box;
  bool statusBeforeBox;   // the status (and the page reset) comes first
  OutcomeMove move;
};

// The outcome of a result; any value without a row of its own is treated as
// an other-device result.
const RecognitionOutcome& OutcomeOf(int result);

// The status text of a result's outcome in a language, for the current page
// and the device's USB status (empty when the outcome leaves the status line
// alone or builds it from the return page).
CString OutcomeStatusText(int result, int page, int usbStatus, int language);

// A message box of the outcome: its text, symbol, whether it offers the
// support e-mail in its Cancel slot, and its size in pixels. modelName fills
// the other-device text.
struct OutcomeBoxContent {
  CString text;
  int symbol = 1;
  bool offersEmail = false;
  SIZE size{0, 0};
};
OutcomeBoxContent OutcomeBoxOf(OutcomeBox box, int result, const CString& modelName, int language);

// The success step's status when the wizard stays on its way to FIRMWARE
// UPDATE: "Device recognized successfully. <ready for page + 1>" (result 0)
// or "Firmware management mode. <ready ...>" (result 1).
CString SuccessStatusText(int result, int page, int usbStatus, int language);
// After a return page above 100, for a device in its boot form.
CString BootFormReturnStatusText(int page, int usbStatus, int language);
