// The record of one firmware job: the offered firmware and its voice-prompt
// editions, the image file the job writes, its state, progress and result
// flags, the thirteen texts it leaves for the status line and the pop-up shown
// while the device needs the user.
//
// Two threads share it: a route worker writes the state, the flags, the
// counters and the texts; the UI thread's job watch reads them once a second.
// The numbers are atomic; the texts are a locked mailbox, and a writer fills
// them before it sets m_finished, so a watch that sees the end also sees them.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "model/update_routes.h"
#include "platform/cstring.h"
#include "text/text_scheme.h"

class CDialogMessageBox;

// A modeless box as the record holds it: the page that opens it hands over
// the closer too (it destroys the window and the object), so the record
// neither knows the window nor shows one.
using CProgressPopup = std::unique_ptr<CDialogMessageBox, void (*)(CDialogMessageBox*)>;

// The values of m_state.
enum CFirmwareJobState : int {
  JOB_IDLE = 0,
  JOB_SERVER_CHECK = 1,
  JOB_DOWNLOADING = 2,
  JOB_STARTED = 3,
  JOB_IMAGE_READ = 4,
  JOB_IMAGE_CHECKED = 5,
  JOB_RECONFIGURING = 6,
  JOB_WRITING = 7,
  JOB_WRITTEN = 9,
  JOB_BACKUP_FAILED = 11,
};

// The job's texts, one per interface language: a mailbox the writers fill and
// the job watch empties.
class CJobMessages {
 public:
  void Set(int language, const CString& text);
  // Text L := compose(L) for every language, under one lock.
  void SetAll(const std::function<CString(int language)>& compose);
  void Clear();
  CString Get(int language) const;
  // The text, emptied in the mailbox.
  CString Take(int language);

 private:
  mutable std::mutex m_lock;
  CString m_texts[kUiLanguageCount];
};

class CFirmwareJobContext {
 public:
  // Editions are held in slots of this many, grown by as many again.
  static constexpr int kChoiceBlock = 50;

  CFirmwareJobContext();
  ~CFirmwareJobContext();
  CFirmwareJobContext(const CFirmwareJobContext&) = delete;
  CFirmwareJobContext& operator=(const CFirmwareJobContext&) = delete;

  std::atomic<int> m_state{JOB_IDLE};
  // The product the job writes and its route, set on the UI thread when the
  // job is dispatched; what the job watch reads while the job runs.
  int m_productId = 0;
  UpdateRoute m_route = UpdateRoute::UsbDfu;
  // Server path of the offered image (of the chosen edition when there are several).
  CString m_serverImagePath;
  // The offered editions: entry i of both lists describes edition i; the
  // first m_choiceCount entries hold one, the lists are m_choiceCapacity long.
  std::vector<CString> m_choicePaths;
  std::vector<CString> m_choiceLanguages;  // English language names
  int m_choiceCapacity = kChoiceBlock;
  int m_choiceCount = 0;
  // The local file the job writes; also where the page's download goes.
  CString m_dfuImagePath;
  int m_offeredMajor = 0;
  int m_offeredMinor = 0;
  int m_offeredType = 0;
  int m_offeredNumber = 0;
  // The restore panel's readiness: on the restore page ACTION is enabled only while it is 1.
  int m_restoreReady = 1;
  // Percent; below 0 nothing shows (-10 after a reset, -1 once a file was chosen), 100 success.
  std::atomic<int> m_progress{-10};
  std::atomic<int> m_loaderProgressSeen{0};
  std::atomic<int> m_finished{0};
  // 0 none, 1 failed, 2 the connected device is not the recognised one.
  std::atomic<int> m_failed{0};
  CJobMessages m_messages;
  // The modeless box shown while the device needs the user; closed with the record.
  CProgressPopup m_progressPopup{nullptr, nullptr};
  std::atomic<int> m_userActionPending{0};
  // Which hold text the pop-up shows: 1 one control, otherwise two.
  std::atomic<int> m_actionVariant{0};
  std::atomic<int> m_idleTicks{0};
  std::atomic<int> m_ticks{0};
  std::atomic<int> m_ticks2{0};

  // Mode 3 starts a new job on the update page; any other mode (the restore
  // panel passes 4) makes the record idle and ready for a restore.
  void Reset(int mode);
  void GrowChoices();
  // Appends an edition; callers ask FindLanguageCode first to avoid doubles.
  void AddFileChoice(const CString& path, const CString& language);
  // The first edition of that language (compared ignoring case), or -1.
  int FindLanguageCode(const CString& language) const;
  // "major.minor" into the offered version; 1, or 0 with both 0.
  int ParseVersion(const CString& text);
  // "type.number.major.minor" into the offered version; 1, or 0 with all four 0.
  int ParseVersion4(const CString& text);
  void CloseProgressPopup();
  // The product the job is for, and the route that serves it.
  void SetProduct(int productId);
};
