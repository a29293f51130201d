// Words of the wizard's device header when it shows no device name. Each pair
// is one phrase broken over the name line and the version line where the
// language's word order breaks it: French, Italian, Spanish, Russian, Czech
// and Polish name the management first, and German hyphenates its compound.
// Each line holds one text in English, French, German, Italian, Japanese,
// Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech and Polish.
#include "text/label_texts.h"

const TextTable g_textTitleNoDevice{
    {L"No device", L"Aucun appareil", L"Kein Gerät", L"Nessun dispositivo", L"デバイスが", L"장치가",
     L"Ningún dispositivo", L"Geen apparaat", L"Устройство", L"设备", L"Laitetta ei", L"Zařízení", L"Nie rozpoznano"},
};

const TextTable g_textTitleRecognized{
    {L"recognized", L"reconnu", L"erkannt", L"riconosciuto", L"認識されていません", L"인식되지 않음", L"reconocido",
     L"herkend", L"не распознано", L"未识别", L"tunnistettu", L"nerozpoznáno", L"urządzenia"},
};

const TextTable g_textTitleFirmware{
    {L"Firmware", L"Gestion", L"Firmware-", L"Gestione", L"ファームウェア", L"펌웨어", L"Gestión", L"Firmware-",
     L"Управление", L"固件", L"Laiteohjelmiston", L"Správa", L"Zarządzanie"},
};

const TextTable g_textTitleManagement{
    {L"Management", L"du micrologiciel", L"Verwaltung", L"firmware", L"管理", L"관리", L"de firmware", L"beheer",
     L"прошивкой", L"管理", L"hallinta", L"firmwaru", L"oprogramowaniem układowym"},
};
