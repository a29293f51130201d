// How a recognition ended, as the recognition paths report it.
#pragma once

// Results of CDialogDeviceRecognition::RecognizeDevice.
enum RecognitionResult : int {
  RECOGNITION_OK = 0,
  RECOGNITION_BOOT_FORM = 1,
  RECOGNITION_NOTHING_FOUND = 2,
  RECOGNITION_UNSUPPORTED = 3,
  RECOGNITION_STORE_FIXED = 4,
  RECOGNITION_TOO_FEW_INTERFACES = 5,
  RECOGNITION_TOO_MANY_INTERFACES = 6,
  RECOGNITION_COUNT_MISMATCH = 7,
  RECOGNITION_COUNT_MISMATCH_2 = 8,
  RECOGNITION_ODD_INTERFACES = 9,
  RECOGNITION_NO_CAMERA_MARKER = 10,
};

// The result's name, for the trace ("ok", "nothing found", ...).
const char* RecognitionResultName(int result);
