/*
 * A map from 16-bit key to byte value, in which every access holds the simulator lock. Set, Get
 * and Erase edit the store directly, skipping the logs and the failure sets. HostRead and
 * HostWrite log each call and check the failure sets before touching the map. The failure sets can
 * be toggled at any time and take effect on the next host call.
 */
#include "sim/ps_key_store.h"

#include "platform/clock.h"
#include "sim/sim_lock.h"

namespace sim {

void PsKeyStore::Set(WORD key, std::vector<BYTE> value) {
  Guard guard;
  m_keys[key] = std::move(value);
}

// Each word is stored low byte first; 0x4D10 becomes {0x10, 0x4D}.
void PsKeyStore::SetWords(WORD key, const std::vector<WORD>& words) {
  std::vector<BYTE> bytes;
  for (WORD w : words) {
    bytes.push_back(static_cast<BYTE>(w & 0xFF));
    bytes.push_back(static_cast<BYTE>(w >> 8));
  }
  Set(key, std::move(bytes));
}

std::optional<std::vector<BYTE>> PsKeyStore::Get(WORD key) const {
  Guard guard;
  auto it = m_keys.find(key);
  if (it == m_keys.end()) return std::nullopt;
  return it->second;
}

void PsKeyStore::Erase(WORD key) {
  Guard guard;
  m_keys.erase(key);
}

// Passing false removes the key from the set, so reads of it succeed again.
void PsKeyStore::FailReads(WORD key, bool fail) {
  Guard guard;
  if (fail) m_unreadable.insert(key);
  else m_unreadable.erase(key);
}

void PsKeyStore::FailWrites(WORD key, bool fail) {
  Guard guard;
  if (fail) m_unwritable.insert(key);
  else m_unwritable.erase(key);
}

std::vector<PsKeyStore::Write> PsKeyStore::Writes() const {
  Guard guard;
  return m_writes;
}

std::vector<WORD> PsKeyStore::Reads() const {
  Guard guard;
  return m_reads;
}

void PsKeyStore::ClearLogs() {
  Guard guard;
  m_writes.clear();
  m_reads.clear();
}

bool PsKeyStore::HostRead(WORD key, std::vector<BYTE>* value) {
  Guard guard;
  // The key is logged before the lookup, so missing and failed reads appear in Reads too.
  m_reads.push_back(key);
  auto it = m_keys.find(key);
  // On failure, *value is left unchanged.
  if (it == m_keys.end() || m_unreadable.count(key)) return false;
  *value = it->second;
  return true;
}

bool PsKeyStore::HostWrite(WORD key, const std::vector<BYTE>& value) {
  Guard guard;
  const bool stored = m_unwritable.count(key) == 0;
  // A refused write is still logged, with stored false, and the key keeps its old value.
  m_writes.push_back({key, value, stored, platform::Now()});
  if (stored) m_keys[key] = value;
  return stored;
}

}  // namespace sim
