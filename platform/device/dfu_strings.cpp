// The DFU library's list and result texts.
#include "platform/device/dfu_engine.h"

// A default position has no list and converts to null, as does one at or past the last element,
// which ends the walk loop.
CStringListX::Position::operator CStringX*() const {
  if (!m_list || m_index >= m_list->m_items.size()) return nullptr;
  return m_list->m_items[m_index].get();
}

// A position from another list or past the end does not move and gets a freshly emptied shared
// string, so writes through it are lost.
CStringX& CStringListX::GetNext(Position& pos) {
  if (pos.m_list != this || pos.m_index >= m_items.size()) {
    m_pastEnd = CStringX();
    return m_pastEnd;
  }
  return *m_items[pos.m_index++];
}

namespace {

struct ResultText {
  int code;
  const wchar_t* text;
};

constexpr ResultText kResultTexts[] = {
    {DFUEngine::success, L"Success"},
    {DFUEngine::errorNoDevice, L"Device not found"},
    {DFUEngine::errorNotInitialised, L"USB transport not initialised"},
    {DFUEngine::errorNotConnected, L"Not connected to a device"},
    {DFUEngine::errorKeyUnreadable, L"Persistent store key cannot be read"},
    {DFUEngine::errorKeyNotWritten, L"Persistent store key cannot be written"},
    {DFUEngine::errorBadArgument, L"Invalid argument"},
    {DFUEngine::errorFileInvalid, L"Invalid DFU file"},
    {DFUEngine::errorBusy, L"Another operation is in progress"},
    {DFUEngine::errorAborted, L"Operation aborted"},
    {DFUEngine::errorDeviceRefused, L"Device refused the request"},
};

}  // namespace

// A linear search; a code missing from the table, such as 99, keeps its number with the text
// "Unknown error".
DFUEngine::Result DFUEngine::Result::FromCode(int code) {
  for (const ResultText& row : kResultTexts) {
    if (row.code == code) return Result(code, row.text);
  }
  return Result(code, L"Unknown error");
}
