// Internal: class registrations of the standard controls, run once by
// EnsureBuiltinClasses.
#pragma once

namespace platform::ui {
void EnsureDialogClass();
void RegisterStaticClass();
void RegisterButtonClass();
void RegisterEditClass();
void RegisterProgressClass();
void RegisterComboBoxClass();
void RegisterListBoxClass();
void RegisterListViewClass();
void RegisterHeaderClass();
void RegisterUpDownClass();
void RegisterScrollBarClass();
void RegisterToolTipClass();
void RegisterMenuClass();
void RegisterInertClasses();  // rich edit and web browser
}  // namespace platform::ui
