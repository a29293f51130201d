// Resource ids of the program: dialog templates, controls and pictures.
#pragma once

constexpr unsigned IDD_UPDATER_DIALOG = 102;
