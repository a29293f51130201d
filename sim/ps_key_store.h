// The persistent store of a simulated DFU-engine device: 16-bit keys holding
// byte values (16-bit words, little-endian), with reads and writes that can
// be made to fail key by key, and logs of what the host asked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/types.h"

namespace sim {

class PsKeyStore {
 public:
  struct Write {
    WORD key = 0;
    std::vector<BYTE> bytes;
    bool stored = false;  // false when a scripted failure refused it
    std::uint64_t time = 0;
  };

  void Set(WORD key, std::vector<BYTE> value);
  void SetWords(WORD key, const std::vector<WORD>& words);
  std::optional<std::vector<BYTE>> Get(WORD key) const;
  void Erase(WORD key);

  void FailReads(WORD key, bool fail = true);
  void FailWrites(WORD key, bool fail = true);

  std::vector<Write> Writes() const;
  std::vector<WORD> Reads() const;  // keys asked for, in order, failed ones included
  void ClearLogs();

  // The host side (the simulator's DFU backend).
  bool HostRead(WORD key, std::vector<BYTE>* value);
  bool HostWrite(WORD key, const std::vector<BYTE>& value);

 private:
  std::map<WORD, std::vector<BYTE>> m_keys;
  std::set<WORD> m_unreadable;
  std::set<WORD> m_unwritable;
  std::vector<Write> m_writes;
  std::vector<WORD> m_reads;
};

}  // namespace sim
