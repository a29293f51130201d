// The technical support's addresses, the one place the program takes them
// from wherever it shows or opens them.
#pragma once

inline constexpr const wchar_t* kSupportEmailAddress = L"support@varlo-helmets.example";
inline constexpr const wchar_t* kSupportWebAddress = L"https://www.varlo-helmets.example/support";
