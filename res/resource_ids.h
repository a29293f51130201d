// Resource ids of the program: dialog templates, menus, strings and controls.
#pragma once

// Dialog templates.
constexpr unsigned IDD_ABOUT_BOX = 100;
constexpr unsigned IDD_UPDATER_DIALOG = 102;
constexpr unsigned IDD_WELCOME_PAGE = 182;
constexpr unsigned IDD_RECOGNITION_PAGE = 183;
constexpr unsigned IDD_MESSAGE_BOX = 184;
constexpr unsigned IDD_FIRMWARE_UPDATE_PAGE = 185;
constexpr unsigned IDD_FIRMWARE_RESTORE_PAGE = 186;
constexpr unsigned IDD_DEVICE_SETTING_PAGE = 187;
constexpr unsigned IDD_NEW_UPDATE_FOUND = 188;
constexpr unsigned IDD_FM_RADIO_PAGE = 189;
constexpr unsigned IDD_LANGUAGE_MANAGER = 190;
constexpr unsigned IDD_SPEED_DIAL_PAGE = 193;

// Menus and strings.
constexpr unsigned IDR_CONTEXT_MENU = 191;
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDM_ABOUTBOX = 16;

// Context-menu commands.
constexpr int ID_MENU_DIAGNOSTIC_LOG = 32778;
constexpr int ID_MENU_ABOUT = 32780;
constexpr int ID_MENU_LANGUAGE = 32783;
constexpr int ID_MENU_CLOSE = 32784;

// Controls of the wizard frame (the "X" button is IDOK).
constexpr int IDC_BACKGROUND = 1001;
constexpr int IDC_DEVICE_PICTURE = 1002;
constexpr int IDC_DEVICE_NAME = 1003;
constexpr int IDC_DEVICE_VERSION = 1004;
constexpr int IDC_ABOUT_BUTTON = 1006;
constexpr int IDC_PAGE_WELCOME = 1007;
constexpr int IDC_PAGE_RECOGNITION = 1008;
constexpr int IDC_PAGE_UPDATE = 1009;
constexpr int IDC_PAGE_RESTORE = 1010;
constexpr int IDC_PAGE_SETTING = 1011;
constexpr int IDC_TAB_STRIP = 1012;
constexpr int IDC_STATUS_BOX = 1013;
constexpr int IDC_PAGE_FRAME = 1014;
constexpr int IDC_FULL_STATUS = 1015;
constexpr int IDC_STATUS_LINE = 1016;
constexpr int IDC_BACK = 1017;
constexpr int IDC_NEXT = 1018;
constexpr int IDC_ACTION = 1019;
constexpr int IDC_TO_UPDATE = 1020;
constexpr int IDC_PROGRESS = 1021;
constexpr int IDC_PERCENT_SIGN = 1022;
constexpr int IDC_PERCENT_VALUE = 1023;
constexpr int IDC_TO_RESTORE = 1024;
constexpr int IDC_SUBPAGE_1 = 1025;
constexpr int IDC_SUBPAGE_2 = 1027;
constexpr int IDC_LANGUAGE_ICON = 1166;
constexpr int IDC_SUBPAGE_LIST = 1171;

// Controls of the pages that the wizard reads.
constexpr int IDC_START_BUTTON = 1032;         // WELCOME
constexpr int IDC_FIRMWARE_FILE = 1028;        // FIRMWARE UPDATE
constexpr int IDC_VOICE_PROMPT_LIST = 1032;    // FIRMWARE UPDATE
constexpr int IDC_UPDATE_INSTRUCTIONS = 1207;  // FIRMWARE UPDATE
constexpr int IDC_RESTORE_LANGUAGE_LIST = 1034;
constexpr int IDC_SETTINGS_GRID = 1201;

// Controls of the FIRMWARE RESTORE page. Row n (1 to 6) is the label
// IDC_RESTORE_ROW_LABEL + 2(n-1) and the value beside it, one id higher.
constexpr int IDC_RESTORE_TITLE = 1012;
constexpr int IDC_RESTORE_VERSION_LABEL = 1013;
constexpr int IDC_RESTORE_VERSION = 1014;
constexpr int IDC_RESTORE_DATE_LABEL = 1015;
constexpr int IDC_RESTORE_DATE = 1016;
constexpr int IDC_RESTORE_ROW_LABEL = 1017;
constexpr int IDC_RESTORE_LANGUAGE_LABEL = 1167;
constexpr int IDC_RESTORE_SETTING_LIST = 1202;

// Controls of the message box.
constexpr int IDC_MESSAGE_SYMBOL = 1025;
constexpr int IDC_MESSAGE_TEXT = 1026;

// Controls of the about box.
constexpr int IDC_ABOUT_PICTURE = 1025;
constexpr int IDC_ABOUT_TITLE = 1018;
constexpr int IDC_ABOUT_TEXT = 1019;
