// What the two camera routes do for each of their products.
#pragma once

#include <cstdint>

// The camera-and-loader route.
enum class LanguageRestore {
  None,
  Block4,          // the voice-prompt language in configuration block 4
  Block4Long,      // the same in the long form of block 4
  Block4Extended,  // block 4, with the two language sets
};
struct CameraAndLoaderRule {
  bool announcesImages;  // begin requests for images 0 and 1 before anything else
  bool cameraStage;      // the camera's card takes image 2 first
  int firstLoaderImage;  // the loader takes this image and the next
  bool allMainImages;    // every image on the device's interface, else images 0 and 1
  LanguageRestore restore;
};
// The rule of a product of the route; null for any other.
const CameraAndLoaderRule* CameraAndLoaderRuleOf(int productId);
// True when a device takes a container made for another product: 0x3233
// takes 0x3232's from header version 1.2.3 build 1 (1020301) on.
bool CameraAndLoaderTakesContainer(int deviceProductId, std::uint32_t containerProductId, std::int64_t headerVersion);

// The camera copy route.
struct CameraCopyRule {
  bool cameraSteps;  // drive mode and the card stages first; images 0 and 1 only go over HID
  bool extraWaits;   // two more drive-mode rounds after the card was written
  bool setsLanguage; // the voice-prompt language set again after the images
  bool buttonPoll;   // the user holds the button before the finish
};
const CameraCopyRule* CameraCopyRuleOf(int productId);
