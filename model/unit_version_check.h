// Which firmware versions a device must still report before a settings page
// writes to it over HID: none, the record's main version, its second one, or
// the second one on the first interface and the third on the second.
#pragma once

enum class UnitVersionCheck { None, Main, Second, SecondAndThird };
