// The texts of the status line and of the job and error messages: one heading
// per wizard page for each stage of work, the reasons and progress parts that
// callers join to a heading, and the message-box texts. Every getter takes the
// interface language last and shows English for any value outside 1..12.
// None of them keeps state, so any thread may call them.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/common_words.h"

// True when usbStatus says the device answers in its firmware-management
// (boot) mode: 0x8000 or more as a signed int, so negative values are not.
constexpr bool IsFirmwareManagementUsbStatus(int usbStatus) { return usbStatus >= 0x8000; }

// Page headings; page is a wizard page 1..7, anything else gives an empty text.
// The ready status of a page: page 1 "Press NEXT to proceed.", the others
// "Ready for <page title>"; pages 3 and 4 add ". Cannot make backup firmware"
// while the device is in its firmware-management mode.
CString StatusTextReady(int page, int usbStatus, int language);
// "On updating firmware." and so on; usbStatus is not used.
CString StatusTextInProgress(int page, int usbStatus, int language);
// Page 1 "%s selected. %s" and page 2 "Device recognized successfully. %s"
// are templates the caller fills; pages 3..7 are finished texts.
CString StatusTextSucceeded(int page, int usbStatus, int language);
// "Failed to update firmware" and so on; empty for page 1. Callers join it to
// a reason as "%s. %s".
CString StatusTextFailed(int page, int usbStatus, int language);

// Reasons and progress parts.
CString StatusTextCannotOpenUsb(int language);
CString StatusTextFirmwareManagementMode(int language);
CString StatusTextCheckSdCard(int language);  // ends with its own full stop
CString StatusTextNotRecognizedDevice(int language);
CString StatusTextCannotGetStatus(int language);
CString StatusTextFirmwareCorrupted(int language);
// "Firmware not for <display name of productId>"; an unknown product leaves
// the name empty.
CString StatusTextFirmwareNotForModel(int productId, int language);
CString StatusTextCannotGetDevice(int language);
CString StatusTextCannotConnectToServer(int language);
CString StatusTextFailedToDownloadLatestFirmware(int language);
CString StatusTextCannotOpenFile(int language);
CString StatusTextUsbNotMatch(int language);
CString StatusTextCannotUpdateFirmware(int language);
CString StatusTextTryAgain(int language);
CString StatusTextCameraFirmwareUpdateFailed(int language);
CString StatusTextFirmwareVersionUnsupported(int language);
CString StatusTextCannotMakeBackupFirmware(int language);
CString StatusTextNoBackupFirmware(int language);
CString StatusTextNoBackupFirmwareOnServer(int language);
CString StatusTextCheckingFirmware(int language);
CString StatusTextCheckingBackupFirmware(int language);
CString StatusTextWithoutBackupFirmware(int language);
CString StatusTextAboutToMakeBackupFirmware(int language);
CString StatusTextAboutToDownloadLatestFirmware(int language);
CString StatusTextAboutToDownloadBackupFirmware(int language);

// Instructions. StatusTextPressButton is the template "Press the [%s] button";
// the other three are finished texts built from it.
CString StatusTextPressButton(int language);
CString StatusTextPressUpdateButton(int language);          // "Press the [UPDATE] button"
CString StatusTextPressRestoreButton(int language);         // "Press the [RESTORE] button"
CString StatusTextPressRestoreAfterLanguage(int language);  // "... after selecting voice prompt language"

// Message-box texts.
// "Recognized device is not connected or ...\nSelect appropriate device.\n"
CString MessageTextDeviceNotConnected(int language);
// "Press and hold the <control> until this message disappears.", the control
// chosen by product.
CString MessageTextHoldButton(int productId, int language);
// The same with the two controls of the product: "the <first> and <second>".
CString MessageTextHoldTwoButtons(int productId, int language);
// The message after the settings backup before an update failed, pointing to
// the support site (its French, German and Spanish pages in those languages).
CString MessageTextBackupFileFailed(int language);

// The support web page a language's messages point to.
CString SupportWebPage(int language);

// The translated texts behind the getters, for the checks over all texts.
std::vector<NamedTranslations> StatusHeadingTexts();
std::vector<NamedTranslations> StatusReasonTexts();
std::vector<NamedTranslations> StatusMessageTexts();
