/*
 * Collects the program's texts into named modules, each a list of named entries holding one string
 * per interface language, for the checks over all texts. Three builders turn the differing sources
 * into that common entry form: named translations and help text sources are copied entry by entry,
 * and choice tables are expanded to one entry per choice, each language read through the table.
 * TextModules runs them afresh on every call and keeps no state.
 */
#include "text/text_registry.h"

#include "text/audio_setting_texts.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"
#include "text/help_texts_1.h"
#include "text/help_texts_2.h"
#include "text/help_texts_3.h"
#include "text/label_texts.h"
#include "text/radio_feature_texts.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"
#include "text/update_check_texts.h"

namespace {

// Copies each named translation as its name plus the strings its pointer leads to; every text
// pointer is dereferenced, so none may be null.
TextModule FromTranslations(const char* module, const std::vector<NamedTranslations>& named) {
  TextModule out{module, {}};
  for (const NamedTranslations& text : named) out.texts.push_back({text.name, *text.text});
  return out;
}

TextModule FromHelpTexts(const char* module, const std::vector<help::HelpTextSource>& sources) {
  // The same copy for help text sources, except that the module's third field is set to false
  // where the other two builders leave its default.
  TextModule out{module, {}, false};
  for (const help::HelpTextSource& source : sources) out.texts.push_back({source.name, *source.text});
  return out;
}

// A table of n choices gives n texts.
TextModule FromTables(const char* module, const std::vector<NamedTextTable>& tables) {
  TextModule out{module, {}};
  for (const NamedTextTable& table : tables) {
    for (int choice = 0; choice < table.choices; ++choice) {
      // A one-choice table keeps its bare name; a larger one gives one entry per choice with the
      // index in brackets, so a table T of three choices gives T[0], T[1] and T[2].
      RegisteredText text{table.choices == 1 ? table.name : std::string(table.name) + "[" + std::to_string(choice) + "]",
                          {}};
      // Fills one slot per interface language, 0 to kUiLanguageCount-1, each read through the
      // table for this choice.
      for (int language = 0; language < kUiLanguageCount; ++language) {
        text.text[static_cast<std::size_t>(language)] = table.table->At(language, choice).GetString();
      }
      out.texts.push_back(std::move(text));
    }
  }
  return out;
}

}  // namespace

// Builds all fourteen modules afresh on each call and in this fixed order; nothing is cached
// between calls.
std::vector<TextModule> TextModules() {
  return {
      FromTranslations("common words", CommonWordTexts()),
      FromTranslations("common captions", CommonCaptionTexts()),
      FromTranslations("firmware update", FirmwareUpdateTexts()),
      FromTranslations("recognition", RecognitionTexts()),
      FromTranslations("status headings", StatusHeadingTexts()),
      FromTranslations("status reasons", StatusReasonTexts()),
      FromTranslations("status messages", StatusMessageTexts()),
      FromTranslations("update check", UpdateCheckTexts()),
      FromHelpTexts("help texts 1", help::HelpTexts1()),
      FromHelpTexts("help texts 2", help::HelpTexts2()),
      FromHelpTexts("help texts 3", help::HelpTexts3()),
      FromTables("labels", LabelTextTables()),
      FromTables("audio settings", AudioSettingTextTables()),
      FromTables("radio and camera", RadioFeatureTextTables()),
  };
}
