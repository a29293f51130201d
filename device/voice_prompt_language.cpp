#include "device/voice_prompt_language.h"

#include <cstring>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "platform/diagnostics.h"

namespace {

constexpr BYTE kLanguageBlock = 4;
constexpr int kReplyEcho = 1;
constexpr int kReplyBlock = 3;
constexpr int kReplyWordCount = 4;
constexpr int kReplyFirstWord = 5;
constexpr int kReplyLanguageByte = 12;
constexpr int kRequestWordCount = 3;
constexpr int kRequestLanguageByte = 11;
constexpr BYTE kLanguageCodeBits = 0x1F;
constexpr BYTE kRewrittenMark = 0x20;  // a 2-word block rewritten in the 4-word form
constexpr int kShortFormWords = 2;
constexpr int kLongFormWords = 4;

enum class BlockForm { ShortOrLong, AtLeastFive };

bool Accepted(int words, BlockForm form) {
  if (form == BlockForm::AtLeastFive) return words >= 5;
  return words == kShortFormWords || words >= kLongFormWords;
}

BOOL WriteLanguage(HANDLE* h, int languageCode, BlockForm form) {
  BYTE request[kBlockRequestSize] = {};
  request[0] = 1;
  request[1] = kHidBlockReadCommand;
  request[2] = kLanguageBlock;
  BYTE reply[kBlockReplySize] = {};
  if (!HidRequest(h, request, reply)) return FALSE;
  const int words = reply[kReplyWordCount];
  if (!Accepted(words, form)) return FALSE;
  // The block goes back as it was read: a reply that is not block 4's, or
  // whose word count does not fit the report, must not be written anywhere.
  if (reply[kReplyEcho] != kHidBlockReadCommand || reply[kReplyBlock] != kLanguageBlock ||
      kReplyFirstWord + 2 * words > kBlockReplySize) {
    platform::Trace("hid", "block 4 read back damaged: the language is not written");
    return FALSE;
  }
  reply[kReplyLanguageByte] = static_cast<BYTE>((reply[kReplyLanguageByte] & ~kLanguageCodeBits) |
                                                (languageCode & kLanguageCodeBits));

  // The block as read: block number, word count and words, from reply byte 3.
  std::memset(request, 0, sizeof request);
  request[0] = 1;
  request[1] = kHidBlockWriteCommand;
  std::memcpy(request + 2, reply + 3, kBlockReplySize - 3);
  if (form == BlockForm::ShortOrLong && words == kShortFormWords) {
    request[kRequestWordCount] = kLongFormWords;
    request[kRequestLanguageByte] |= kRewrittenMark;
  }
  return HidRequest(h, request, reply);
}

}  // namespace

BOOL WriteVoicePromptLanguage(HANDLE* h, int languageCode) {
  return WriteLanguage(h, languageCode, BlockForm::ShortOrLong);
}

BOOL WriteVoicePromptLanguageV5(HANDLE* h, int languageCode) {
  return WriteLanguage(h, languageCode, BlockForm::AtLeastFive);
}
