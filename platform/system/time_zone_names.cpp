// The Windows key name of each IANA time zone, including the older link names
// that /etc/localtime may still point to (Asia/Chongqing, PRC...).
#include <string_view>

#include "platform/system/time_zone.h"

namespace {

// One Windows key together with the IANA names, current and older link names alike, that map to
// it.
struct ZoneGroup {
  // FillNames copies it into TimeZoneKeyName and, cut to at most 31 characters, into StandardName
  // and DaylightName.
  const wchar_t* windowsKey;
  std::string_view zones;  // IANA names separated by spaces
};

// WindowsTimeZoneKeyName searches the groups from top to bottom, and the first group holding a
// name wins, so a name listed twice maps to the earlier group. Long lists are adjacent string
// literals that the compiler joins, so every piece except the last must end in a space; without
// it, two names fuse into one that nothing matches. Names are compared exactly, case included, so
// "asia/shanghai" finds no key. Etc/GMT names use the POSIX sign: Etc/GMT-8 is eight hours east of
// UTC, so it sits with the UTC+8 zones.
constexpr ZoneGroup kZoneGroups[] = {
    // UTC+8 and its neighbours first: the region of the firmware server depends on them.
    {L"China Standard Time",
     "Asia/Shanghai Asia/Chongqing Asia/Chungking Asia/Harbin Asia/Hong_Kong Asia/Macau Asia/Macao PRC Hongkong"},
    {L"Taipei Standard Time", "Asia/Taipei ROC"},
    {L"Singapore Standard Time",
     "Asia/Singapore Asia/Kuala_Lumpur Asia/Kuching Asia/Manila Asia/Makassar Asia/Ujung_Pandang Asia/Brunei "
     "Etc/GMT-8 Singapore"},
    {L"W. Australia Standard Time", "Australia/Perth Australia/West"},
    {L"North Asia East Standard Time", "Asia/Irkutsk"},
    {L"Ulaanbaatar Standard Time", "Asia/Ulaanbaatar Asia/Ulan_Bator Asia/Choibalsan"},
    {L"Aus Central W. Standard Time", "Australia/Eucla"},
    {L"Central Asia Standard Time",
     "Asia/Urumqi Asia/Kashgar Asia/Almaty Asia/Qostanay Asia/Bishkek Antarctica/Vostok Indian/Chagos Etc/GMT-6"},
    {L"Tokyo Standard Time", "Asia/Tokyo Asia/Jayapura Asia/Dili Pacific/Palau Etc/GMT-9 Japan"},
    {L"Korea Standard Time", "Asia/Seoul ROK"},
    {L"North Korea Standard Time", "Asia/Pyongyang"},
    {L"Transbaikal Standard Time", "Asia/Chita"},
    {L"SE Asia Standard Time",
     "Asia/Bangkok Asia/Jakarta Asia/Saigon Asia/Ho_Chi_Minh Asia/Phnom_Penh Asia/Vientiane Asia/Pontianak "
     "Antarctica/Davis Indian/Christmas Etc/GMT-7"},
    {L"W. Mongolia Standard Time", "Asia/Hovd"},
    {L"North Asia Standard Time", "Asia/Krasnoyarsk Asia/Novokuznetsk"},
    {L"N. Central Asia Standard Time", "Asia/Novosibirsk"},
    {L"Altai Standard Time", "Asia/Barnaul"},
    {L"Tomsk Standard Time", "Asia/Tomsk"},
    {L"Myanmar Standard Time", "Asia/Yangon Asia/Rangoon Indian/Cocos"},
    {L"Bangladesh Standard Time", "Asia/Dhaka Asia/Dacca Asia/Thimphu Asia/Thimbu"},
    {L"Omsk Standard Time", "Asia/Omsk"},
    {L"Nepal Standard Time", "Asia/Kathmandu Asia/Katmandu"},
    {L"India Standard Time", "Asia/Kolkata Asia/Calcutta"},
    {L"Sri Lanka Standard Time", "Asia/Colombo"},
    {L"Pakistan Standard Time", "Asia/Karachi"},
    {L"West Asia Standard Time",
     "Asia/Tashkent Asia/Samarkand Asia/Dushanbe Asia/Ashgabat Asia/Ashkhabad Asia/Aqtau Asia/Aqtobe Asia/Atyrau "
     "Asia/Oral Antarctica/Mawson Indian/Maldives Indian/Kerguelen Etc/GMT-5"},
    {L"Qyzylorda Standard Time", "Asia/Qyzylorda"},
    {L"Ekaterinburg Standard Time", "Asia/Yekaterinburg"},
    {L"Afghanistan Standard Time", "Asia/Kabul"},
    {L"Iran Standard Time", "Asia/Tehran Iran"},
    {L"Arabian Standard Time", "Asia/Dubai Asia/Muscat Etc/GMT-4"},
    {L"Azerbaijan Standard Time", "Asia/Baku"},
    {L"Georgian Standard Time", "Asia/Tbilisi"},
    {L"Caucasus Standard Time", "Asia/Yerevan"},
    {L"Mauritius Standard Time", "Indian/Mauritius Indian/Reunion Indian/Mahe"},
    {L"Russia Time Zone 3", "Europe/Samara"},
    {L"Astrakhan Standard Time", "Europe/Astrakhan Europe/Ulyanovsk"},
    {L"Saratov Standard Time", "Europe/Saratov"},
    {L"Volgograd Standard Time", "Europe/Volgograd"},
    {L"Arab Standard Time", "Asia/Riyadh Asia/Kuwait Asia/Qatar Asia/Bahrain Asia/Aden Antarctica/Syowa"},
    {L"Arabic Standard Time", "Asia/Baghdad"},
    {L"E. Africa Standard Time",
     "Africa/Nairobi Africa/Addis_Ababa Africa/Asmara Africa/Asmera Africa/Dar_es_Salaam Africa/Djibouti "
     "Africa/Kampala Africa/Mogadishu Indian/Antananarivo Indian/Comoro Indian/Mayotte Etc/GMT-3"},
    {L"Russian Standard Time", "Europe/Moscow Europe/Simferopol Europe/Kirov W-SU"},
    {L"Belarus Standard Time", "Europe/Minsk"},
    {L"Turkey Standard Time", "Europe/Istanbul Asia/Istanbul Turkey"},
    {L"Jordan Standard Time", "Asia/Amman"},
    {L"Syria Standard Time", "Asia/Damascus"},
    {L"Middle East Standard Time", "Asia/Beirut"},
    {L"Israel Standard Time", "Asia/Jerusalem Asia/Tel_Aviv Israel"},
    {L"West Bank Standard Time", "Asia/Hebron Asia/Gaza"},
    {L"Egypt Standard Time", "Africa/Cairo Egypt"},
    {L"GTB Standard Time", "Europe/Athens Europe/Bucharest Asia/Nicosia Asia/Famagusta Europe/Nicosia"},
    {L"E. Europe Standard Time", "Europe/Chisinau Europe/Tiraspol"},
    {L"FLE Standard Time",
     "Europe/Kyiv Europe/Kiev Europe/Helsinki Europe/Riga Europe/Sofia Europe/Tallinn Europe/Vilnius "
     "Europe/Mariehamn Europe/Uzhgorod Europe/Zaporozhye"},
    {L"Kaliningrad Standard Time", "Europe/Kaliningrad"},
    {L"South Africa Standard Time",
     "Africa/Johannesburg Africa/Maputo Africa/Harare Africa/Lusaka Africa/Blantyre Africa/Gaborone "
     "Africa/Lubumbashi Africa/Bujumbura Africa/Kigali Africa/Maseru Africa/Mbabane Etc/GMT-2"},
    {L"Sudan Standard Time", "Africa/Khartoum"},
    {L"South Sudan Standard Time", "Africa/Juba"},
    {L"Libya Standard Time", "Africa/Tripoli Libya"},
    {L"Namibia Standard Time", "Africa/Windhoek"},
    {L"W. Europe Standard Time",
     "Europe/Berlin Europe/Amsterdam Europe/Andorra Europe/Rome Europe/Stockholm Europe/Vienna Europe/Zurich "
     "Europe/Oslo Europe/Luxembourg Europe/Malta Europe/Monaco Europe/San_Marino Europe/Vatican Europe/Vaduz "
     "Europe/Gibraltar Europe/Busingen Arctic/Longyearbyen Atlantic/Jan_Mayen"},
    {L"Central Europe Standard Time",
     "Europe/Budapest Europe/Belgrade Europe/Bratislava Europe/Ljubljana Europe/Prague Europe/Tirane "
     "Europe/Podgorica"},
    {L"Romance Standard Time", "Europe/Paris Europe/Brussels Europe/Copenhagen Europe/Madrid Africa/Ceuta"},
    {L"Central European Standard Time", "Europe/Warsaw Europe/Sarajevo Europe/Skopje Europe/Zagreb Poland"},
    {L"W. Central Africa Standard Time",
     "Africa/Lagos Africa/Algiers Africa/Tunis Africa/Kinshasa Africa/Luanda Africa/Douala Africa/Libreville "
     "Africa/Malabo Africa/Niamey Africa/Ndjamena Africa/Porto-Novo Africa/Bangui Africa/Brazzaville Etc/GMT-1"},
    {L"Morocco Standard Time", "Africa/Casablanca Africa/El_Aaiun"},
    {L"Sao Tome Standard Time", "Africa/Sao_Tome"},
    {L"GMT Standard Time",
     "Europe/London Europe/Dublin Europe/Lisbon Europe/Guernsey Europe/Isle_of_Man Europe/Jersey Europe/Belfast "
     "Atlantic/Canary Atlantic/Faroe Atlantic/Faeroe Atlantic/Madeira GB GB-Eire Eire Portugal"},
    {L"Greenwich Standard Time",
     "Atlantic/Reykjavik Africa/Abidjan Africa/Accra Africa/Bamako Africa/Banjul Africa/Bissau Africa/Conakry "
     "Africa/Dakar Africa/Freetown Africa/Lome Africa/Monrovia Africa/Nouakchott Africa/Ouagadougou "
     "Atlantic/St_Helena Iceland"},
    {L"UTC",
     "Etc/UTC Etc/UCT Etc/GMT Etc/GMT+0 Etc/GMT-0 Etc/GMT0 Etc/Greenwich Etc/Universal Etc/Zulu UTC UCT GMT GMT+0 "
     "GMT-0 GMT0 Greenwich Universal Zulu America/Danmarkshavn"},
    {L"Cape Verde Standard Time", "Atlantic/Cape_Verde Etc/GMT+1"},
    {L"Azores Standard Time", "Atlantic/Azores America/Scoresbysund"},
    {L"UTC-02", "America/Noronha Atlantic/South_Georgia Etc/GMT+2"},
    {L"Greenland Standard Time", "America/Nuuk America/Godthab"},
    {L"Saint Pierre Standard Time", "America/Miquelon"},
    {L"E. South America Standard Time", "America/Sao_Paulo Brazil/East"},
    {L"Tocantins Standard Time", "America/Araguaina"},
    {L"Bahia Standard Time", "America/Bahia"},
    {L"Argentina Standard Time",
     "America/Argentina/Buenos_Aires America/Buenos_Aires America/Argentina/Cordoba America/Cordoba "
     "America/Argentina/Mendoza America/Mendoza America/Argentina/Salta America/Argentina/Jujuy "
     "America/Argentina/Tucuman America/Argentina/Catamarca America/Argentina/La_Rioja America/Argentina/San_Juan "
     "America/Argentina/San_Luis America/Argentina/Rio_Gallegos America/Argentina/Ushuaia"},
    {L"Montevideo Standard Time", "America/Montevideo"},
    {L"Magallanes Standard Time", "America/Punta_Arenas Antarctica/Palmer"},
    {L"SA Eastern Standard Time",
     "America/Cayenne America/Paramaribo America/Fortaleza America/Belem America/Maceio America/Recife "
     "America/Santarem Antarctica/Rothera Atlantic/Stanley Etc/GMT+3"},
    {L"Newfoundland Standard Time", "America/St_Johns Canada/Newfoundland"},
    {L"Atlantic Standard Time",
     "America/Halifax America/Glace_Bay America/Goose_Bay America/Moncton America/Thule Atlantic/Bermuda "
     "Canada/Atlantic"},
    {L"Pacific SA Standard Time", "America/Santiago Chile/Continental"},
    {L"Paraguay Standard Time", "America/Asuncion"},
    {L"Central Brazilian Standard Time", "America/Cuiaba America/Campo_Grande"},
    {L"Venezuela Standard Time", "America/Caracas"},
    {L"SA Western Standard Time",
     "America/La_Paz America/Manaus America/Boa_Vista America/Porto_Velho America/Puerto_Rico "
     "America/Santo_Domingo America/Barbados America/Martinique America/Guadeloupe America/Port_of_Spain "
     "America/Guyana America/Curacao America/Aruba America/Antigua America/Anguilla America/Dominica "
     "America/Grenada America/Montserrat America/St_Kitts America/St_Lucia America/St_Thomas America/St_Vincent "
     "America/Tortola America/Kralendijk America/Lower_Princes America/Marigot America/St_Barthelemy "
     "Brazil/West Etc/GMT+4"},
    {L"Turks And Caicos Standard Time", "America/Grand_Turk"},
    {L"Cuba Standard Time", "America/Havana Cuba"},
    {L"Haiti Standard Time", "America/Port-au-Prince"},
    {L"Eastern Standard Time (Mexico)", "America/Cancun"},
    {L"US Eastern Standard Time",
     "America/Indiana/Indianapolis America/Indianapolis America/Fort_Wayne America/Indiana/Marengo "
     "America/Indiana/Vevay US/East-Indiana"},
    {L"Eastern Standard Time",
     "America/New_York America/Toronto America/Detroit America/Nassau America/Iqaluit America/Montreal "
     "America/Nipigon America/Thunder_Bay America/Kentucky/Louisville America/Louisville "
     "America/Kentucky/Monticello America/Indiana/Petersburg America/Indiana/Vincennes America/Indiana/Winamac "
     "US/Eastern US/Michigan Canada/Eastern EST5EDT"},
    {L"SA Pacific Standard Time",
     "America/Bogota America/Lima America/Guayaquil America/Panama America/Jamaica America/Cayman "
     "America/Rio_Branco America/Eirunepe America/Atikokan America/Coral_Harbour Jamaica Etc/GMT+5"},
    {L"Central Standard Time (Mexico)",
     "America/Mexico_City America/Monterrey America/Merida America/Bahia_Banderas America/Chihuahua "
     "Mexico/General"},
    {L"Canada Central Standard Time", "America/Regina America/Swift_Current Canada/Saskatchewan"},
    {L"Central Standard Time",
     "America/Chicago America/Winnipeg America/Matamoros America/Ojinaga America/Rankin_Inlet America/Resolute "
     "America/Rainy_River America/Menominee America/Indiana/Knox America/Knox_IN America/Indiana/Tell_City "
     "America/North_Dakota/Center America/North_Dakota/New_Salem America/North_Dakota/Beulah US/Central "
     "Canada/Central CST6CDT"},
    {L"Central America Standard Time",
     "America/Guatemala America/Belize America/Costa_Rica America/El_Salvador America/Tegucigalpa "
     "America/Managua Pacific/Galapagos Etc/GMT+6"},
    {L"Easter Island Standard Time", "Pacific/Easter Chile/EasterIsland"},
    {L"Mountain Standard Time",
     "America/Denver America/Edmonton America/Boise America/Cambridge_Bay America/Inuvik America/Yellowknife "
     "America/Ciudad_Juarez America/Shiprock US/Mountain Canada/Mountain Navajo MST7MDT"},
    {L"Mountain Standard Time (Mexico)", "America/Mazatlan Mexico/BajaSur"},
    {L"US Mountain Standard Time",
     "America/Phoenix America/Hermosillo America/Creston America/Dawson_Creek America/Fort_Nelson US/Arizona "
     "Etc/GMT+7 MST"},
    {L"Yukon Standard Time", "America/Whitehorse America/Dawson Canada/Yukon"},
    {L"Pacific Standard Time", "America/Los_Angeles America/Vancouver US/Pacific Canada/Pacific PST8PDT"},
    {L"Pacific Standard Time (Mexico)", "America/Tijuana America/Ensenada America/Santa_Isabel Mexico/BajaNorte"},
    {L"UTC-08", "Pacific/Pitcairn Etc/GMT+8"},
    {L"Alaskan Standard Time",
     "America/Anchorage America/Juneau America/Metlakatla America/Nome America/Sitka America/Yakutat US/Alaska"},
    {L"UTC-09", "Pacific/Gambier Etc/GMT+9"},
    {L"Marquesas Standard Time", "Pacific/Marquesas"},
    {L"Aleutian Standard Time", "America/Adak America/Atka US/Aleutian"},
    {L"Hawaiian Standard Time",
     "Pacific/Honolulu Pacific/Johnston Pacific/Rarotonga Pacific/Tahiti US/Hawaii Etc/GMT+10 HST"},
    {L"UTC-11", "Pacific/Pago_Pago Pacific/Samoa Pacific/Niue Pacific/Midway US/Samoa Etc/GMT+11"},
    {L"Dateline Standard Time", "Etc/GMT+12"},
    {L"E. Australia Standard Time", "Australia/Brisbane Australia/Lindeman Australia/Queensland"},
    {L"AUS Eastern Standard Time",
     "Australia/Sydney Australia/Melbourne Australia/Canberra Australia/ACT Australia/NSW Australia/Victoria"},
    {L"Tasmania Standard Time", "Australia/Hobart Australia/Currie Australia/Tasmania Antarctica/Macquarie"},
    {L"Cen. Australia Standard Time",
     "Australia/Adelaide Australia/Broken_Hill Australia/South Australia/Yancowinna"},
    {L"AUS Central Standard Time", "Australia/Darwin Australia/North"},
    {L"Lord Howe Standard Time", "Australia/Lord_Howe Australia/LHI"},
    {L"Yakutsk Standard Time", "Asia/Yakutsk Asia/Khandyga"},
    {L"Vladivostok Standard Time", "Asia/Vladivostok Asia/Ust-Nera"},
    {L"West Pacific Standard Time",
     "Pacific/Port_Moresby Pacific/Guam Pacific/Saipan Pacific/Chuuk Pacific/Truk Pacific/Yap "
     "Antarctica/DumontDUrville Etc/GMT-10"},
    {L"Bougainville Standard Time", "Pacific/Bougainville"},
    {L"Magadan Standard Time", "Asia/Magadan"},
    {L"Sakhalin Standard Time", "Asia/Sakhalin"},
    {L"Russia Time Zone 10", "Asia/Srednekolymsk"},
    {L"Norfolk Standard Time", "Pacific/Norfolk"},
    {L"Central Pacific Standard Time",
     "Pacific/Guadalcanal Pacific/Noumea Pacific/Efate Pacific/Pohnpei Pacific/Ponape Pacific/Kosrae "
     "Antarctica/Casey Etc/GMT-11"},
    {L"Russia Time Zone 11", "Asia/Kamchatka Asia/Anadyr"},
    {L"New Zealand Standard Time", "Pacific/Auckland Antarctica/McMurdo Antarctica/South_Pole NZ"},
    {L"UTC+12",
     "Pacific/Tarawa Pacific/Majuro Pacific/Kwajalein Pacific/Funafuti Pacific/Wake Pacific/Wallis Pacific/Nauru "
     "Kwajalein Etc/GMT-12"},
    {L"Fiji Standard Time", "Pacific/Fiji"},
    {L"Chatham Islands Standard Time", "Pacific/Chatham NZ-CHAT"},
    {L"UTC+13", "Pacific/Kanton Pacific/Enderbury Pacific/Fakaofo Etc/GMT-13"},
    {L"Tonga Standard Time", "Pacific/Tongatapu"},
    {L"Samoa Standard Time", "Pacific/Apia"},
    {L"Line Islands Standard Time", "Pacific/Kiritimati Etc/GMT-14"},
};

// Walks the list one name at a time and compares whole names: "Asia/Taipei ROC" holds "ROC" but
// not "Asia" or "Taipei".
bool ListHolds(std::string_view list, std::string_view zone) {
  while (!list.empty()) {
    // npos for the last name; substr(0, npos) then takes the rest of the list.
    const std::size_t end = list.find(' ');
    // Trace for "ROC" in "Asia/Taipei ROC": end is 11 and "Asia/Taipei" differs, so 12 characters
    // are dropped. Then end is npos and "ROC" matches.
    if (list.substr(0, end) == zone) return true;
    // After the last name there is nothing left to drop.
    if (end == std::string_view::npos) break;
    // Drops the name and its one space. Two spaces in a row would yield an empty name, which
    // matches only an empty zone, and an empty zone never reaches this function.
    list.remove_prefix(end + 1);
  }
  // Also the answer for an empty list.
  return false;
}

}  // namespace

namespace platform {

// Scans every group and its names on each call. The const wchar_t* key is copied into the returned
// string.
std::wstring WindowsTimeZoneKeyName(std::string_view ianaZone) {
  // An empty name, as for a POSIX-rule zone or a path without a valid zone name, gives an empty
  // key without scanning.
  if (ianaZone.empty()) return {};
  for (const ZoneGroup& group : kZoneGroups) {
    if (ListHolds(group.zones, ianaZone)) return group.windowsKey;
  }
  // A zone missing from the table gives an empty key, and so empty names in
  // DYNAMIC_TIME_ZONE_INFORMATION.
  return {};
}

}  // namespace platform
