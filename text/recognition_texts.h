// The texts of the DEVICE RECOGNITION page: the connection instructions it
// shows, the status parts of a recognition's outcome and the texts of the
// outcome's message boxes. Every getter takes the interface language last and
// shows English for any value outside 1..12.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"
#include "text/common_words.h"

// "<step>. Press the [NEXT >] button.\r\n", with the NEXT caption of the
// language.
CString TextPressNextStep(int step, int language);

// The page's instructions: "1. Power off your product and connect it to your
// PC using the supplied USB cable.\n\n" followed by the NEXT step as step 2.
CString TextConnectInstructions(int language);

// The steps that bring a device back for a new recognition: "1. Unplug the
// USB cable from PC.", "2. Power off your VARLO product and connect it with
// PC \n    by the USB cable.", "3. Power on your VARLO product." and the NEXT
// step as step 4, each with its own line feeds.
CString TextConnectSteps(int language);

// Status parts of the outcome.
CString TextDeviceActivated(int language);   // "Device activated"
CString TextOddUsbInterfaces(int language);  // "odd USB interface(s)"
// "less USB interface(s)" for results 5 and 7, "more USB interface(s)" for
// any other result.
CString TextUsbInterfaceCount(int result, int language);

// "Device has successfully been activated upon recognition.\nFollow the
// instructions to recognize the device again.\n\n" followed by the
// connection steps.
CString MessageTextDeviceActivated(int language);

// "Send email to Technical Support (<address>) with diagnostic log which can be
// created by pressing the right mouse button and selecting [Diagnostic Log]
// menu.\n"
CString TextSupportRequest(int language);

// "USB interface(s) less than expected is(are) obtained.\n" followed by the
// support request: "less" or "more" as in TextUsbInterfaceCount, "obtained"
// when obtained is TRUE, else "found".
CString MessageTextUsbInterfaceCount(BOOL obtained, int result, int language);

// "There is problem in the USB interface.\n" followed by the support request.
CString MessageTextUsbInterfaceProblem(int language);

// "A device other than the %s is recognized. Select the appropriate device.\n";
// the caller fills the %s with the model name.
CString MessageTextOtherDevice(int language);

// The translated texts behind the getters, for the checks over all texts.
std::vector<NamedTranslations> RecognitionTexts();
