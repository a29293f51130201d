// Which of its controls a device asks the user to hold while a job writes
// it: one control, or two together, by product.
#pragma once

#include <utility>

enum class DeviceControl { JogDial, PhoneButton, CenterButton, PlusButton, MinusButton, LButton, RButton, PttButton,
                           PairingButton };

// The control to hold.
DeviceControl HoldButtonControl(int productId);
// The two controls to hold together, in the order the message names them.
std::pair<DeviceControl, DeviceControl> HoldTwoButtonsControls(int productId);
