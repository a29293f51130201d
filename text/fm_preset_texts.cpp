// Each text in the thirteen interface languages, in the order English,
// French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian,
// Chinese, Finnish, Czech, Polish.
#include "text/fm_preset_texts.h"

namespace {

// Format string for a typed preset outside the band. The first %0.1f takes the band's lower end
// and the second its upper end, in that order in all thirteen entries, and each prints with one
// decimal. Example: passing 87.5 and 108.0 gives "between 87.5 MHz and 108.0 MHz" in English. The
// Russian entry writes the unit as МГц, and every other entry keeps MHz. Because %f reads a double
// from the variable arguments, the caller passes floating-point values, not integers.
const Translations kFmPresetRange = {
    L"FM Radio preset should be between %0.1f MHz and %0.1f MHz. Enter valid value again.",
    L"La présélection radio FM doit être comprise entre %0.1f MHz et %0.1f MHz. Saisissez à nouveau une valeur "
    L"valide.",
    L"Der UKW-Senderspeicher muss zwischen %0.1f MHz und %0.1f MHz liegen. Geben Sie erneut einen gültigen Wert ein.",
    L"La preselezione radio FM deve essere compresa tra %0.1f MHz e %0.1f MHz. Inserire di nuovo un valore valido.",
    L"FMラジオのプリセットは %0.1f MHz から %0.1f MHz の間で指定してください。有効な値を再度入力してください。",
    L"FM 라디오 프리셋은 %0.1f MHz에서 %0.1f MHz 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
    L"La presintonía de radio FM debe estar entre %0.1f MHz y %0.1f MHz. Introduzca de nuevo un valor válido.",
    L"De FM-radiovoorkeuze moet tussen %0.1f MHz en %0.1f MHz liggen. Voer opnieuw een geldige waarde in.",
    L"Предустановка FM-радио должна быть в диапазоне от %0.1f МГц до %0.1f МГц. Введите допустимое значение ещё раз.",
    L"FM 收音机预设应介于 %0.1f MHz 和 %0.1f MHz 之间。请重新输入有效值。",
    L"FM-radion esiasetuksen on oltava välillä %0.1f MHz – %0.1f MHz. Anna kelvollinen arvo uudelleen.",
    L"Předvolba rádia FM musí být v rozsahu %0.1f MHz až %0.1f MHz. Zadejte znovu platnou hodnotu.",
    L"Zapisana stacja radia FM musi mieć częstotliwość od %0.1f MHz do %0.1f MHz. Wprowadź ponownie prawidłową "
    L"wartość.",
};

// Message for a typed preset off the band's channel grid. No entry holds a placeholder, so the
// result of TextFmPresetInvalid is shown as returned. In each language it ends with the same
// request for a valid value that closes the range message.
const Translations kFmPresetInvalid = {
    L"FM Radio preset is not valid. Enter valid value again.",
    L"La présélection radio FM n'est pas valide. Saisissez à nouveau une valeur valide.",
    L"Der UKW-Senderspeicher ist ungültig. Geben Sie erneut einen gültigen Wert ein.",
    L"La preselezione radio FM non è valida. Inserire di nuovo un valore valido.",
    L"FMラジオのプリセットが無効です。有効な値を再度入力してください。",
    L"FM 라디오 프리셋이 올바르지 않습니다. 올바른 값을 다시 입력하십시오.",
    L"La presintonía de radio FM no es válida. Introduzca de nuevo un valor válido.",
    L"De FM-radiovoorkeuze is ongeldig. Voer opnieuw een geldige waarde in.",
    L"Недопустимая предустановка FM-радио. Введите допустимое значение ещё раз.",
    L"FM 收音机预设无效。请重新输入有效值。",
    L"FM-radion esiasetus ei kelpaa. Anna kelvollinen arvo uudelleen.",
    L"Předvolba rádia FM není platná. Zadejte znovu platnou hodnotu.",
    L"Zapisana stacja radia FM jest nieprawidłowa. Wprowadź ponownie prawidłową wartość.",
};

// Help on alternative frequencies, laid out like the settings help texts: a bracketed title, then
// "\n", then the body. Every entry keeps the abbreviations RDS and AF and the expansion Radio Data
// System, so the feature's name reads the same across languages. No entry holds a % sign, so the
// text needs no formatting.
const Translations kHelpRdsAf = {
    L"[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative Frequencies) "
    L"enables the headset to re-tune to an alternative frequency for the same radio station if the primary frequency "
    L"loses signal strength. Please check that your local radio stations support the RDS AF feature.",
    L"[RDS (Radio Data System) AF (fréquences alternatives)]\nLa fonction RDS AF (fréquences alternatives du Radio "
    L"Data System) permet au casque de se régler sur une autre fréquence de la même station de radio lorsque le "
    L"signal de la fréquence principale faiblit. Vérifiez que vos stations de radio locales prennent en charge la "
    L"fonction RDS AF.",
    L"[RDS (Radio Data System) AF (Alternativfrequenzen)]\nMit RDS AF (Alternativfrequenzen des Radio Data System) "
    L"stellt sich das Headset auf eine alternative Frequenz desselben Radiosenders um, wenn das Signal der "
    L"Hauptfrequenz schwächer wird. Bitte prüfen Sie, ob Ihre örtlichen Radiosender die Funktion RDS AF "
    L"unterstützen.",
    L"[RDS (Radio Data System) AF (frequenze alternative)]\nRDS AF (frequenze alternative del Radio Data System) "
    L"consente all'auricolare di sintonizzarsi su una frequenza alternativa della stessa stazione radio quando il "
    L"segnale della frequenza principale si indebolisce. Verificare che le stazioni radio locali supportino la "
    L"funzione RDS AF.",
    L"[RDS (Radio Data System) AF (代替周波数)]\nRDS AF (Radio Data System の代替周波数) を使用すると、受信中の"
    L"周波数の電波が弱くなったときに、ヘッドセットが同じラジオ局の別の周波数に切り替わります。お住まいの地域の"
    L"ラジオ局が RDS AF 機能に対応しているかご確認ください。",
    L"[RDS (Radio Data System) AF (대체 주파수)]\nRDS AF (Radio Data System 대체 주파수)는 기본 주파수의 신호가 "
    L"약해지면 헤드셋이 같은 라디오 방송국의 대체 주파수로 다시 맞추도록 합니다. 지역 라디오 방송국이 RDS AF "
    L"기능을 지원하는지 확인하십시오.",
    L"[RDS (Radio Data System) AF (frecuencias alternativas)]\nRDS AF (frecuencias alternativas del Radio Data "
    L"System) permite que los auriculares se sintonicen en una frecuencia alternativa de la misma emisora cuando la "
    L"señal de la frecuencia principal se debilita. Compruebe que sus emisoras de radio locales admiten la función "
    L"RDS AF.",
    L"[RDS (Radio Data System) AF (alternatieve frequenties)]\nMet RDS AF (alternatieve frequenties van het Radio "
    L"Data System) stemt de headset af op een alternatieve frequentie van hetzelfde radiostation wanneer het signaal "
    L"van de hoofdfrequentie zwakker wordt. Controleer of uw lokale radiostations de functie RDS AF ondersteunen.",
    L"[RDS (Radio Data System) AF (альтернативные частоты)]\nФункция RDS AF (альтернативные частоты системы Radio "
    L"Data System) позволяет гарнитуре перестраиваться на альтернативную частоту той же радиостанции, если сигнал "
    L"основной частоты ослабевает. Убедитесь, что ваши местные радиостанции поддерживают функцию RDS AF.",
    L"[RDS (Radio Data System) AF（替代频率）]\nRDS AF（Radio Data System 替代频率）可在主频率信号减弱时，让耳机"
    L"重新调谐到同一电台的替代频率。请确认您当地的电台支持 RDS AF 功能。",
    L"[RDS (Radio Data System) AF (vaihtoehtoiset taajuudet)]\nRDS AF (Radio Data Systemin vaihtoehtoiset "
    L"taajuudet) antaa kuulokkeiden virittyä saman radioaseman vaihtoehtoiselle taajuudelle, jos päätaajuuden "
    L"signaali heikkenee. Tarkista, tukevatko paikalliset radioasemasi RDS AF -toimintoa.",
    L"[RDS (Radio Data System) AF (alternativní frekvence)]\nRDS AF (alternativní frekvence systému Radio Data "
    L"System) umožňuje náhlavní soupravě přeladit na alternativní frekvenci stejné rozhlasové stanice, když signál "
    L"hlavní frekvence zeslábne. Ověřte, zda vaše místní rozhlasové stanice funkci RDS AF podporují.",
    L"[RDS (Radio Data System) AF (częstotliwości alternatywne)]\nRDS AF (częstotliwości alternatywne systemu Radio "
    L"Data System) pozwala zestawowi słuchawkowemu przestroić się na alternatywną częstotliwość tej samej stacji "
    L"radiowej, gdy sygnał częstotliwości głównej słabnie. Sprawdź, czy lokalne stacje radiowe obsługują funkcję "
    L"RDS AF.",
};

}  // namespace

// Returns the range message with both %0.1f still in place, and the caller formats it with the two
// band ends, lower first. This getter and the two below pass the interface language straight to
// TextIn without checking it themselves.
CString TextFmPresetRange(int language) { return TextIn(kFmPresetRange, language); }
// Plain lookup; the invalid-preset message needs no formatting.
CString TextFmPresetInvalid(int language) { return TextIn(kFmPresetInvalid, language); }
// Plain lookup of the RDS AF help; there is nothing to fill.
CString HelpTextRdsAf(int language) { return TextIn(kHelpRdsAf, language); }

// Lists the three tables under the names of their getters, in the order the getters are defined.
// The pointers refer to namespace-scope constants with static storage, so they stay valid for the
// whole run, and each call builds a new vector of three entries. A text added to this file is seen
// by code that walks this list only once it also has an entry here.
std::vector<NamedTranslations> FmPresetTexts() {
  return {{"TextFmPresetRange", &kFmPresetRange},
          {"TextFmPresetInvalid", &kFmPresetInvalid},
          {"HelpTextRdsAf", &kHelpRdsAf}};
}
