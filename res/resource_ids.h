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

// Controls of the DEVICE SETTING page's fixed rows (the older products):
// labels, help buttons, Enable/Disable pairs and the other value controls.
constexpr int IDC_SETTING_DEFAULT = 1035;
constexpr int IDC_SETTING_CANCEL = 1036;
constexpr int IDC_SETTING_MORE = 1100;
constexpr int IDC_VOX_PHONE_LABEL = 1037;
constexpr int IDC_VOX_PHONE_ENABLE = 1038;
constexpr int IDC_VOX_PHONE_DISABLE = 1039;
constexpr int IDC_VOX_INTERCOM_LABEL = 1040;
constexpr int IDC_VOX_INTERCOM_ENABLE = 1041;
constexpr int IDC_VOX_INTERCOM_DISABLE = 1042;
constexpr int IDC_EDR_LABEL = 1043;
constexpr int IDC_EDR_HELP = 1044;
constexpr int IDC_EDR_ENABLE = 1045;
constexpr int IDC_EDR_DISABLE = 1046;
constexpr int IDC_EDR_NOTE = 1047;
constexpr int IDC_PLC_LABEL = 1048;
constexpr int IDC_PLC_HELP = 1049;
constexpr int IDC_PLC_ENABLE = 1050;
constexpr int IDC_PLC_DISABLE = 1051;
constexpr int IDC_A2DP_LABEL = 1052;
constexpr int IDC_A2DP_HELP = 1053;
constexpr int IDC_A2DP_ENABLE = 1054;
constexpr int IDC_A2DP_DISABLE = 1055;
constexpr int IDC_MIC_BOOST_LABEL = 1056;
constexpr int IDC_MIC_BOOST_HELP = 1057;
constexpr int IDC_MIC_BOOST_ENABLE = 1058;
constexpr int IDC_MIC_BOOST_DISABLE = 1059;
constexpr int IDC_GAIN_LABEL = 1060;
constexpr int IDC_GAIN_HELP = 1061;
constexpr int IDC_GAIN_LOW = 1062;
constexpr int IDC_GAIN_MEDIUM = 1063;
constexpr int IDC_GAIN_HIGH = 1064;
constexpr int IDC_TIMEOUT_LABEL = 1065;
constexpr int IDC_TIMEOUT_HELP = 1066;
constexpr int IDC_TIMEOUT_EDIT = 1067;
constexpr int IDC_TIMEOUT_SPIN = 1068;
constexpr int IDC_RESTART_NOTE = 1069;
constexpr int IDC_TIMEOUT_UNIT = 1070;
constexpr int IDC_AUDIO_BOOST_LABEL = 1071;
constexpr int IDC_AUDIO_BOOST_HELP = 1072;
constexpr int IDC_AUDIO_BOOST_ENABLE = 1073;
constexpr int IDC_AUDIO_BOOST_DISABLE = 1074;
constexpr int IDC_RESTART_NOTE_BUTTON = 1075;
constexpr int IDC_SIDETONE_LABEL = 1076;
constexpr int IDC_SIDETONE_HELP = 1077;
constexpr int IDC_SIDETONE_ENABLE = 1078;
constexpr int IDC_SIDETONE_DISABLE = 1079;
constexpr int IDC_MOTION_LABEL = 1080;
constexpr int IDC_MOTION_HELP = 1081;
constexpr int IDC_MOTION_LIST = 1182;
constexpr int IDC_HUSHMARK_LABEL = 1082;
constexpr int IDC_HUSHMARK_HELP = 1093;
constexpr int IDC_HUSHMARK_ENABLE = 1094;
constexpr int IDC_HUSHMARK_DISABLE = 1095;
constexpr int IDC_TANDREL_LABEL = 1083;
constexpr int IDC_TANDREL_HELP = 1084;
constexpr int IDC_TANDREL_ENABLE = 1085;
constexpr int IDC_TANDREL_DISABLE = 1086;
constexpr int IDC_VEILMIX_LABEL = 1087;
constexpr int IDC_VEILMIX_HELP = 1088;
constexpr int IDC_VEILMIX_LIST = 1183;
constexpr int IDC_NAVIGATION_LABEL = 1089;
constexpr int IDC_NAVIGATION_HELP = 1090;
constexpr int IDC_NAVIGATION_ENABLE = 1091;
constexpr int IDC_NAVIGATION_DISABLE = 1092;
constexpr int IDC_AGC_LABEL = 1096;
constexpr int IDC_AGC_HELP = 1097;
constexpr int IDC_AGC_ENABLE = 1098;
constexpr int IDC_AGC_DISABLE = 1099;

// Controls of the FM radio presets page.
constexpr int IDC_FM_DEFAULT = 1082;
constexpr int IDC_FM_CANCEL = 1083;
constexpr int IDC_FM_RDS_HELP = 1084;
constexpr int IDC_FM_RDS_LABEL = 1085;
constexpr int IDC_FM_RDS_DISABLE = 1087;
constexpr int IDC_FM_RDS_ENABLE = 1088;
constexpr int IDC_FM_TITLE = 1112;
constexpr int IDC_FM_REGION_LABEL = 1139;
constexpr int IDC_FM_NOTE = 1140;
constexpr int IDC_FM_REGION_LIST = 1142;
// A preset row: its check box, the text field that shows the frequency, the
// hidden field that holds the spin's position, the spin, the unit label.
struct FmPresetRowIds {
  int check, text, value, spin, unit;
};
constexpr FmPresetRowIds kFmPresetRowIds[] = {
    {1091, 1129, 1086, 1090, 1089}, {1095, 1130, 1092, 1093, 1094}, {1099, 1131, 1096, 1097, 1098},
    {1103, 1132, 1100, 1101, 1102}, {1107, 1133, 1104, 1105, 1106}, {1111, 1134, 1108, 1109, 1110},
    {1116, 1135, 1113, 1114, 1115}, {1120, 1136, 1117, 1118, 1119}, {1124, 1137, 1121, 1122, 1123},
    {1128, 1138, 1125, 1126, 1127},
};

// Controls of the speed-dial page: the label and the field of each number.
constexpr int IDC_SPEED_DIAL_DEFAULT = 1172;
constexpr int IDC_SPEED_DIAL_CANCEL = 1173;
constexpr int IDC_SPEED_DIAL_NOTE = 1140;
struct SpeedDialRowIds {
  int label, number;
};
constexpr SpeedDialRowIds kSpeedDialRowIds[] = {{1174, 1175}, {1176, 1177}, {1178, 1179}};

// Controls of the message box.
constexpr int IDC_MESSAGE_SYMBOL = 1025;
constexpr int IDC_MESSAGE_TEXT = 1026;

// Controls of the about box.
constexpr int IDC_ABOUT_PICTURE = 1025;
constexpr int IDC_ABOUT_TITLE = 1018;
constexpr int IDC_ABOUT_TEXT = 1019;
