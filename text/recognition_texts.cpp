// The connection instructions of the DEVICE RECOGNITION page and the status and
// message-box texts of a recognition's outcome.
#include "text/recognition_texts.h"

#include "text/common_captions.h"
#include "text/support_contact.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

// Step number, then the NEXT caption; ends in "\r\n".
const Translations kPressNextStep = {
    L"%d. Press the [%s >] button.\r\n",       L"%d. Appuyez sur le bouton [%s >].\r\n",
    L"%d. Drücken Sie die Taste [%s >].\r\n",  L"%d. Premere [%s >].\r\n",
    L"%d. [%s >]ボタンを押します。\r\n",       L"%d. [%s >] 버튼을 누르십시오.\r\n",
    L"%d. Pulse [%s >].\r\n",                  L"%d. Druk op de knop [%s >].\r\n",
    L"%d. Нажмите кнопку [%s >].\r\n",         L"%d. 按下 [%s >] 按钮。\r\n",
    L"%d. Paina [%s >] painiketta\r\n",        L"%d. Stiskněte tlačítko [%s >].\r\n",
    L"%d. Naciśnij przycisk [%s >].\r\n"};

// Step 1 of the first-time instructions. The "1." is part of the text, so TextConnectInstructions
// must append the NEXT line as step 2. The trailing "\n\n" leaves a blank line before that line.
const Translations kPowerOffAndConnect = {
    L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n",
    L"1. Éteignez votre produit et connectez-le à votre PC à l'aide du câble USB fourni.\n\n",
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.\n\n",
    L"1. Spegnere il prodotto e collegarlo al PC con il cavo USB in dotazione.\n\n",
    L"1. 製品の電源を切り、付属のUSBケーブルでPCに接続します。\n\n",
    L"1. 제품의 전원을 끄고 제공된 USB 케이블로 PC에 연결하십시오.\n\n",
    L"1. Apague el producto y conéctelo al PC con el cable USB suministrado.\n\n",
    L"1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.\n\n",
    L"1. Выключите устройство и подключите его к ПК с помощью кабеля USB из комплекта поставки.\n\n",
    L"1. 关闭产品电源，然后使用随附的 USB 数据线将其连接到电脑。\n\n",
    L"1. Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla USB-kaapelilla.\n\n",
    L"1. Vypněte výrobek a připojte jej k počítači pomocí dodaného kabelu USB.\n\n",
    L"1. Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla USB.\n\n"};

// The first three connection steps; steps 2 and 3 name the brand in their %s.
// Step 2 breaks its line after a blank and indents the rest by four blanks.
const Translations kUnplugStep = {
    L"1. Unplug the USB cable from PC.\n\n",    L"1. Débranchez le câble USB du PC.\n\n",
    L"1. Ziehen Sie das USB-Kabel vom PC ab.\n\n", L"1. Scollegare il cavo USB dal PC.\n\n",
    L"1. USBケーブルをPCから外します。\n\n",     L"1. PC에서 USB 케이블을 분리하십시오.\n\n",
    L"1. Desconecte el cable USB del PC.\n\n",  L"1. Koppel de USB-kabel los van de pc.\n\n",
    L"1. Отсоедините кабель USB от ПК.\n\n",    L"1. 从电脑上拔下 USB 数据线。\n\n",
    L"1. Irrota USB-kaapeli tietokoneesta.\n\n", L"1. Odpojte kabel USB od počítače.\n\n",
    L"1. Odłącz kabel USB od komputera.\n\n"};
// Each text has exactly one %s, because TextConnectSteps passes only the brand; a translation with
// a second specifier would read past the arguments given. The four leading blanks after the break
// line up the wrapped half under the text that follows "2. ".
const Translations kReconnectStep = {
    L"2. Power off your %s product and connect it with PC \n    by the USB cable.\n\n",
    L"2. Éteignez votre produit %s et connectez-le au PC \n    à l'aide du câble USB.\n\n",
    L"2. Schalten Sie Ihr %s-Produkt aus und verbinden Sie es \n    über das USB-Kabel mit dem PC.\n\n",
    L"2. Spegnere il prodotto %s e collegarlo al PC \n    con il cavo USB.\n\n",
    L"2. %s製品の電源を切り、USBケーブルで \n    PCに接続します。\n\n",
    L"2. %s 제품의 전원을 끄고 USB 케이블로 \n    PC에 연결하십시오.\n\n",
    L"2. Apague su producto %s y conéctelo al PC \n    con el cable USB.\n\n",
    L"2. Schakel uw %s-product uit en sluit het \n    met de USB-kabel aan op de pc.\n\n",
    L"2. Выключите устройство %s и подключите его к ПК \n    с помощью кабеля USB.\n\n",
    L"2. 关闭 %s 产品的电源，然后用 USB 数据线 \n    将其连接到电脑。\n\n",
    L"2. Sammuta %s-tuote ja liitä se tietokoneeseen \n    USB-kaapelilla.\n\n",
    L"2. Vypněte výrobek %s a připojte jej k počítači \n    kabelem USB.\n\n",
    L"2. Wyłącz produkt %s i podłącz go do komputera \n    kablem USB.\n\n"};
// Ends in three line feeds, one more than steps 1 and 2, so a wider gap separates the numbered
// steps from the NEXT line that follows as step 4.
const Translations kPowerOnStep = {
    L"3. Power on your %s product.\n\n\n",      L"3. Allumez votre produit %s.\n\n\n",
    L"3. Schalten Sie Ihr %s-Produkt ein.\n\n\n", L"3. Accendere il prodotto %s.\n\n\n",
    L"3. %s製品の電源を入れます。\n\n\n",        L"3. %s 제품의 전원을 켜십시오.\n\n\n",
    L"3. Encienda su producto %s.\n\n\n",       L"3. Schakel uw %s-product in.\n\n\n",
    L"3. Включите устройство %s.\n\n\n",        L"3. 打开 %s 产品的电源。\n\n\n",
    L"3. Kytke %s-tuotteeseen virta.\n\n\n",    L"3. Zapněte výrobek %s.\n\n\n",
    L"3. Włącz produkt %s.\n\n\n"};
// Brand filled into steps 2 and 3. It is the same in every language and is not part of any
// translation table.
constexpr const wchar_t* kBrand = L"VARLO";

// Status part returned unformatted by TextDeviceActivated. Some languages shorten words here
// (French "Périph.", Spanish "Dispos."). No Formatted call sees this text, so a % in it would show
// as typed.
const Translations kDeviceActivated = {
    L"Device activated",      L"Périph. activé",     L"Gerät aktiviert",   L"Dispositivo attivato",
    L"デバイスがアクティベートされました", L"장치 활성화", L"Dispos. activado", L"Apparaat geactiveerd",
    L"Устройство активировано", L"设备已激活",       L"Laite aktivoitu",   L"Zařízení aktivováno",
    L"Urządzenie aktywne"};
// Returned as is by TextOddUsbInterfaces. It takes no argument, unlike the count status part
// below.
const Translations kOddUsbInterfaces = {
    L"odd USB interface(s)",          L"interface(s) USB inhabituelle(s)", L"überz. USB Schnittst.(n)",
    L"interfacce USB inattese",       L"奇数のUSBインタフェース",          L"비정상적인 USB 인터페이스",
    L"interf. USB impares",           L"vreemde USB-interface(s)",         L"дополнительный(ые) USB-порт(ы)",
    L"奇数 USB 接口",                 L"Tuntematon USB -sovitin(sovittimet)", L"nadpočetná rozhraní USB",
    L"nieparzysty(e) interfejs(y) USB"};

// Filled with the word for "less" or "more" below.
const Translations kUsbInterfaceCount = {
    L"%s USB interface(s)",  L"%s d'interface(s) USB", L"%s USB-Schnittst.(n)", L"%s interfacce USB",
    L"より%sUSBインタフェース", L"USB 인터페이스 %s",  L"%s  interfaces USB",   L"%s USB-interface(s)",
    L"%s USB-порт(ы)",       L"%s USB 接口",           L"%s USB -sovitin(sovittimet)", L"%s rozhraní USB",
    L"%s interfejs(ów) USB"};
// The words of the interface count, shared by its status part and its box.
const Translations kMoreWord = {L"more", L"plus",   L"mehr",    L"altro",   L"多くの",  L"초과",  L"más",
                                L"meer", L"больше", L"更多",    L"enemmän", L"více",    L"więcej"};
// Picked by CountWord only for results 5 and 7. The status part and the message box both call
// CountWord, so for the same result they agree on "less" or "more".
const Translations kLessWord = {L"less",  L"moins",  L"weniger", L"meno",       L"少ない", L"부족", L"menos",
                                L"minder", L"меньше", L"更少",    L"vähäisempi", L"méně",   L"mniej"};

// One %s, placed at the end after a blank line, receives the whole of TextConnectSteps with the
// brand and step 4 already filled in. The box therefore ends with the four numbered steps.
const Translations kDeviceActivatedMessage = {
    L"Device has successfully been activated upon recognition.\nFollow the instructions to recognize the device "
    L"again.\n\n%s",
    L"L'appareil a été activé avec succès lors de la reconnaissance.\nSuivez les instructions pour que l'appareil "
    L"soit reconnu à nouveau.\n\n%s",
    L"Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\nFolgen Sie den Anweisungen, damit das Gerät erneut "
    L"erkannt wird.\n\n%s",
    L"Il dispositivo è stato attivato correttamente durante il riconoscimento.\nSeguire le istruzioni per far "
    L"riconoscere di nuovo il dispositivo.\n\n%s",
    L"認識時にデバイスがアクティベートされました。\n手順に従って、デバイスをもう一度認識させてください。\n\n%s",
    L"인식 과정에서 장치가 활성화되었습니다.\n안내에 따라 장치를 다시 인식시키십시오.\n\n%s",
    L"El dispositivo se ha activado correctamente durante el reconocimiento.\nSiga las instrucciones para que el "
    L"dispositivo se reconozca de nuevo.\n\n%s",
    L"Het apparaat is bij de herkenning met succes geactiveerd.\nVolg de instructies om het apparaat opnieuw te laten "
    L"herkennen.\n\n%s",
    L"Устройство успешно активировано при распознавании.\nСледуйте инструкциям, чтобы устройство было распознано "
    L"снова.\n\n%s",
    L"设备已在识别时成功激活。\n请按照说明操作，以便重新识别设备。\n\n%s",
    L"Laite aktivoitiin onnistuneesti tunnistuksen yhteydessä.\nTunnista laite uudelleen noudattamalla ohjeita.\n\n%s",
    L"Zařízení bylo při rozpoznávání úspěšně aktivováno.\nPodle pokynů nechte zařízení znovu rozpoznat.\n\n%s",
    L"Urządzenie zostało pomyślnie aktywowane podczas rozpoznawania.\nPostępuj zgodnie z instrukcjami, aby urządzenie "
    L"zostało ponownie rozpoznane.\n\n%s"};

// The support address, then the Diagnostic Log menu caption.
const Translations kSupportRequest = {
    L"Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right mouse "
    L"button and selecting [%s] menu.\n",
    L"Envoyez un e-mail au support technique (%s) en joignant le journal de diagnostic, que vous pouvez créer en "
    L"cliquant avec le bouton droit de la souris et en sélectionnant le menu [%s].\n",
    L"Senden Sie eine E-Mail an den technischen Support (%s) mit dem Diagnoseprotokoll, das Sie erstellen können, "
    L"indem Sie die rechte Maustaste drücken und das Menü [%s] auswählen.\n",
    L"Inviare un'e-mail all'assistenza tecnica (%s) allegando il registro diagnostico, che si può creare premendo il "
    L"pulsante destro del mouse e selezionando il menu [%s].\n",
    L"診断ログを添えてテクニカルサポート（%s）にメールを送信してください。診断ログは、マウスの右ボタンを押して"
    L"[%s]メニューを選択すると作成できます。\n",
    L"진단 로그를 첨부하여 기술 지원팀(%s)에 이메일을 보내십시오. 진단 로그는 마우스 오른쪽 버튼을 누르고 [%s] "
    L"메뉴를 선택하여 만들 수 있습니다.\n",
    L"Envíe un correo electrónico al servicio técnico (%s) con el registro de diagnóstico, que puede crear pulsando "
    L"el botón derecho del ratón y seleccionando el menú [%s].\n",
    L"Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u kunt maken door op de "
    L"rechtermuisknop te drukken en het menu [%s] te kiezen.\n",
    L"Отправьте письмо в службу технической поддержки (%s), приложив журнал диагностики. Его можно создать, нажав "
    L"правую кнопку мыши и выбрав пункт меню [%s].\n",
    L"请通过电子邮件将诊断日志发送给技术支持 (%s)。按下鼠标右键并选择 [%s] 菜单即可创建诊断日志。\n",
    L"Lähetä sähköpostia tekniseen tukeen (%s) ja liitä mukaan diagnostiikkaloki, jonka voit luoda painamalla hiiren "
    L"oikeaa painiketta ja valitsemalla valikosta [%s].\n",
    L"Pošlete e-mail technické podpoře (%s) s diagnostickým protokolem, který vytvoříte stisknutím pravého tlačítka "
    L"myši a výběrem nabídky [%s].\n",
    L"Wyślij wiadomość e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, który można utworzyć, "
    L"naciskając prawy przycisk myszy i wybierając menu [%s].\n"};

// The word for "less" or "more", the word for "obtained" or "found", then the
// support request.
const Translations kUsbInterfaceCountMessage = {
    L"USB interface(s) %s than expected is(are) %s.\n%s",
    L"Il y a %s d'interfaces USB %s que prévu.\n%s",
    L"Es wurden %s USB-Schnittstellen als erwartet %s.\n%s",
    L"Sono %s le interfacce USB %s rispetto al previsto.\n%s",
    L"予想より%sUSBインタフェースが%sされました。\n%s",
    L"USB 인터페이스 %s: 예상과 다른 수의 USB 인터페이스가 %s되었습니다.\n%s",
    L"Hay %s interfaces USB %s de las esperadas.\n%s",
    L"Er zijn %s USB-interfaces %s dan verwacht.\n%s",
    L"USB-портов %s, чем ожидалось, было %s.\n%s",
    L"USB 接口数量比预期%s（%s结果）。\n%s",
    L"USB-sovittimien määrä on %s kuin odotettiin (%s määrä).\n%s",
    L"Rozhraní USB je %s, než se očekávalo; tolik jich bylo %s.\n%s",
    L"Interfejsów USB jest %s, niż oczekiwano; tyle ich %s.\n%s"};
// Second argument of the count message, chosen when obtained is TRUE. In English the sentence then
// ends "is(are) obtained.".
const Translations kObtainedWord = {L"obtained", L"obtenues", L"ermittelt", L"ottenute", L"取得", L"획득", L"obtenidas",
                                    L"verkregen", L"получено", L"获取",   L"saatu",    L"získáno", L"uzyskano"};
// Chosen when obtained is FALSE. In English the message then ends "... than expected is(are)
// found.", followed by the support request.
const Translations kFoundWord = {L"found",    L"trouvées",    L"gefunden", L"rilevate", L"検出", L"감지", L"encontradas",
                                 L"gevonden", L"обнаружено", L"检测",     L"löydetty", L"nalezeno", L"znaleziono"};

// The support request follows.
const Translations kUsbInterfaceProblem = {
    L"There is problem in the USB interface.\n%s",
    L"Un problème est survenu au niveau de l'interface USB.\n%s",
    L"Es liegt ein Problem mit der USB-Schnittstelle vor.\n%s",
    L"Si è verificato un problema nell'interfaccia USB.\n%s",
    L"USBインタフェースに問題があります。\n%s",
    L"USB 인터페이스에 문제가 있습니다.\n%s",
    L"Hay un problema en la interfaz USB.\n%s",
    L"Er is een probleem met de USB-interface.\n%s",
    L"Обнаружена проблема с интерфейсом USB.\n%s",
    L"USB 接口出现问题。\n%s",
    L"USB-sovittimessa on ongelma.\n%s",
    L"Došlo k potížím s rozhraním USB.\n%s",
    L"Wystąpił problem z interfejsem USB.\n%s"};

// The caller fills the model name.
const Translations kOtherDevice = {
    L"A device other than the %s is recognized. Select the appropriate device.\n",
    L"Un appareil autre que %s a été reconnu. Sélectionnez l'appareil approprié.\n",
    L"Es wurde ein anderes Gerät als %s erkannt. Wählen Sie das passende Gerät aus.\n",
    L"È stato riconosciuto un dispositivo diverso da %s. Selezionare il dispositivo appropriato.\n",
    L"%s以外のデバイスが認識されました。適切なデバイスを選択してください。\n",
    L"%s이(가) 아닌 다른 장치가 인식되었습니다. 올바른 장치를 선택하십시오.\n",
    L"Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n",
    L"Er is een ander apparaat dan %s herkend. Selecteer het juiste apparaat.\n",
    L"Распознано устройство, отличное от %s. Выберите подходящее устройство.\n",
    L"识别到的设备不是 %s。请选择正确的设备。\n",
    L"Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n",
    L"Bylo rozpoznáno jiné zařízení než %s. Vyberte správné zařízení.\n",
    L"Rozpoznano urządzenie inne niż %s. Wybierz właściwe urządzenie.\n"};

// Results 5 and 7 report fewer interfaces than expected, every other more.
CString CountWord(int result, int language) {
  // Worked cases: result 5 or 7 gives kLessWord ("less" in English); 6, 0, a negative value or any
  // other number gives kMoreWord. The language goes to TextIn unchanged, so its range rule applies
  // here too.
  return TextIn(result == 5 || result == 7 ? kLessWord : kMoreWord, language);
}

}  // namespace

// Numbered line that ends each instruction list. The caller chooses the number: 2 after the
// first-time step, and 4 after the reconnect steps.
CString TextPressNextStep(int step, int language) {
  // The NEXT caption is fetched in the same language. With step 4 in English the line reads "4.
  // Press the [", then that caption, then " >] button.\r\n". It ends in "\r\n", where the other
  // steps use "\n".
  return CString::Formatted(TextIn(kPressNextStep, language), step, TextNext(language));
}

CString TextConnectInstructions(int language) {
  // Plain concatenation. kPowerOffAndConnect is used without formatting, so it must contain no
  // specifier, and the 2 passed here must follow the "1." written into it.
  return TextIn(kPowerOffAndConnect, language) + TextPressNextStep(2, language);
}

// Fixed order: unplug, reconnect, power on, NEXT. Each table has its number written into the text,
// so reordering the pieces would leave the numbers out of sequence.
CString TextConnectSteps(int language) {
  // Each Formatted call receives only kBrand, once for step 2 and once for step 3. Step 1 has no
  // specifier and is used as returned.
  return TextIn(kUnplugStep, language) + CString::Formatted(TextIn(kReconnectStep, language), kBrand) +
         CString::Formatted(TextIn(kPowerOnStep, language), kBrand) + TextPressNextStep(4, language);
}

// Both plain getters return the table text for the language without formatting.
CString TextDeviceActivated(int language) { return TextIn(kDeviceActivated, language); }
CString TextOddUsbInterfaces(int language) { return TextIn(kOddUsbInterfaces, language); }

// Status part with the count word filled in. Result 7 in English gives "less USB interface(s)";
// result 3 gives "more USB interface(s)".
CString TextUsbInterfaceCount(int result, int language) {
  return CString::Formatted(TextIn(kUsbInterfaceCount, language), CountWord(result, language));
}

CString MessageTextDeviceActivated(int language) {
  // The steps are fully built before substitution and go in through %s, so their own characters
  // are not read as format specifiers again.
  return CString::Formatted(TextIn(kDeviceActivatedMessage, language), TextConnectSteps(language));
}

CString TextSupportRequest(int language) {
  return CString::Formatted(TextIn(kSupportRequest, language), kSupportEmailAddress, TextDiagnosticLog(language));
}

// Three arguments, in this order: the count word from CountWord, then kObtainedWord or kFoundWord
// depending on obtained, then the support request. Each translation keeps three %s, so this order
// must not change.
CString MessageTextUsbInterfaceCount(BOOL obtained, int result, int language) {
  // With obtained FALSE, result 5 and English, the box reads "USB interface(s) less than expected
  // is(are) found.\n" followed by the support request.
  return CString::Formatted(TextIn(kUsbInterfaceCountMessage, language), CountWord(result, language),
                            TextIn(obtained ? kObtainedWord : kFoundWord, language), TextSupportRequest(language));
}

CString MessageTextUsbInterfaceProblem(int language) {
  // One argument, the support request, placed after the line feed that ends the problem sentence.
  return CString::Formatted(TextIn(kUsbInterfaceProblem, language), TextSupportRequest(language));
}

// Returned with its %s still in place. The caller must format it with the model name before
// showing it, or the box would show the specifier itself.
CString MessageTextOtherDevice(int language) { return TextIn(kOtherDevice, language); }

// Lists every translation table of this file under the name of the getter it feeds, adding "/part"
// where one getter uses several tables. This lets the checks over all texts visit each table.
std::vector<NamedTranslations> RecognitionTexts() {
  // The pointers refer to namespace-scope constants, so they stay valid for the whole run. A table
  // added above but left out here is not in the list those checks receive.
  return {
      {"TextPressNextStep", &kPressNextStep},
      {"TextConnectInstructions", &kPowerOffAndConnect},
      {"TextConnectSteps/unplug", &kUnplugStep},
      {"TextConnectSteps/reconnect", &kReconnectStep},
      {"TextConnectSteps/power on", &kPowerOnStep},
      {"TextDeviceActivated", &kDeviceActivated},
      {"TextOddUsbInterfaces", &kOddUsbInterfaces},
      {"TextUsbInterfaceCount", &kUsbInterfaceCount},
      {"TextUsbInterfaceCount/more", &kMoreWord},
      {"TextUsbInterfaceCount/less", &kLessWord},
      {"MessageTextDeviceActivated", &kDeviceActivatedMessage},
      {"TextSupportRequest", &kSupportRequest},
      {"MessageTextUsbInterfaceCount", &kUsbInterfaceCountMessage},
      {"MessageTextUsbInterfaceCount/obtained", &kObtainedWord},
      {"MessageTextUsbInterfaceCount/found", &kFoundWord},
      {"MessageTextUsbInterfaceProblem", &kUsbInterfaceProblem},
      {"MessageTextOtherDevice", &kOtherDevice},
  };
}
