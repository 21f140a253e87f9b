#include "settings/option_texts.h"

#include <cctype>

#include "util/translation.h"

namespace gpsu {

namespace {

// The English name, looked up among the names the catalogues use: each has its own
// translate() with the name written out, the form the translation tools collect.
std::string translatedOptionName(std::string_view name) {
    if (name == "User Speed Limit") return translate("SettingsOption", "User Speed Limit");
    if (name == "Highway Mode Speed Limit") return translate("SettingsOption", "Highway Mode Speed Limit");
    if (name == "Expert Mode Speed Limit") return translate("SettingsOption", "Expert Mode Speed Limit");
    if (name == "Silent Mode Speed Limit") return translate("SettingsOption", "Silent Mode Speed Limit");
    if (name == "City1 Mode Speed Limit") return translate("SettingsOption", "City1 Mode Speed Limit");
    if (name == "City2 Mode Speed Limit") return translate("SettingsOption", "City2 Mode Speed Limit");
    if (name == "City3 Mode Speed Limit") return translate("SettingsOption", "City3 Mode Speed Limit");
    if (name == "Smart Mode Speed Limit") return translate("SettingsOption", "Smart Mode Speed Limit");
    //: How far above the speed limit the unit starts warning.
    if (name == "Excess Speed") return translate("SettingsOption", "Excess Speed");
    if (name == "XBand") return translate("SettingsOption", "XBand");
    if (name == "K Band") return translate("SettingsOption", "K Band");
    if (name == "Ka Band") return translate("SettingsOption", "Ka Band");
    //: The Strelka traffic radar.
    if (name == "Strelka") return translate("SettingsOption", "Strelka");
    if (name == "Static Camera") return translate("SettingsOption", "Static Camera");
    if (name == "Mobile Camera") return translate("SettingsOption", "Mobile Camera");
    if (name == "Video Camera") return translate("SettingsOption", "Video Camera");
    //: How far ahead of a camera from the database the unit warns.
    if (name == "GPS Distance") return translate("SettingsOption", "GPS Distance");
    //: Which warning goes first when a radar and a database camera come together.
    if (name == "Alert Priority") return translate("SettingsOption", "Alert Priority");
    //: Spoken warnings on or off.
    if (name == "Voice") return translate("SettingsOption", "Voice");
    if (name == "AutoMute") return translate("SettingsOption", "AutoMute");
    //: The time zone: hours added to GMT.
    if (name == "GMT+") return translate("SettingsOption", "GMT+");
    if (name == "Alert Mode") return translate("SettingsOption", "Alert Mode");
    if (name == "Brightness") return translate("SettingsOption", "Brightness");
    if (name == "Volume") return translate("SettingsOption", "Volume");
    return std::string(name);
}

// The number at the start of token and the rest, when the token starts with one.
bool splitNumber(std::string_view token, std::string_view& number, std::string_view& unit) {
    std::size_t digits = 0;
    while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
    if (digits == 0) return false;
    number = token.substr(0, digits);
    unit = token.substr(digits);
    return true;
}

std::string translatedWordValue(std::string_view token) {
    //: The option's value: switched off.
    if (token == "OFF") return translate("SettingsValue", "OFF");
    //: The option's value: switched on.
    if (token == "ON") return translate("SettingsValue", "ON");
    //: GPS Distance chosen by the unit from the speed.
    if (token == "AUTO") return translate("SettingsValue", "AUTO");
    //: Alert Priority: the radar's warning goes first.
    if (token == "Radar") return translate("SettingsValue", "Radar");
    //: Alert Priority: the database camera's warning goes first.
    if (token == "GPS") return translate("SettingsValue", "GPS");
    //: Alert Priority: neither goes first.
    if (token == "No") return translate("SettingsValue", "No");
    //: An alert mode, as the unit names it.
    if (token == "Highway") return translate("SettingsValue", "Highway");
    //: An alert mode, as the unit names it.
    if (token == "Expert") return translate("SettingsValue", "Expert");
    //: An alert mode, as the unit names it.
    if (token == "Silent") return translate("SettingsValue", "Silent");
    //: An alert mode, as the unit names it.
    if (token == "City1") return translate("SettingsValue", "City1");
    //: An alert mode, as the unit names it.
    if (token == "City2") return translate("SettingsValue", "City2");
    //: An alert mode, as the unit names it.
    if (token == "City3") return translate("SettingsValue", "City3");
    //: An alert mode, as the unit names it.
    if (token == "Smart mode") return translate("SettingsValue", "Smart mode");
    //: The display's brightness.
    if (token == "Bright") return translate("SettingsValue", "Bright");
    //: The display's brightness.
    if (token == "Dim") return translate("SettingsValue", "Dim");
    //: The display's brightness.
    if (token == "Dark") return translate("SettingsValue", "Dark");
    return std::string(token);
}

} // namespace

std::string OptionNameText(const OptionDef& option) {
    std::string_view name = TrimmedLabel(option);
    const std::size_t dot = name.find(". ");
    if (dot != std::string_view::npos) name.remove_prefix(dot + 2);
    return translatedOptionName(name);
}

std::string OptionLabelText(const OptionDef& option) {
    const std::string_view label = option.label;
    const std::size_t dot = label.find(". ");
    if (dot == std::string_view::npos) return translatedOptionName(label);
    return std::string(label.substr(0, dot + 2)) + OptionNameText(option);
}

std::string OptionValueText(std::string_view token) {
    std::string_view number;
    std::string_view unit;
    if (splitNumber(token, number, unit)) {
        //: A speed in the settings: the number, then the unit.
        if (unit == "km/h") return fillIn(translate("SettingsValue", "%1km/h"), number);
        //: A distance in metres in the settings.
        if (unit == "M") return fillIn(translate("SettingsValue", "%1M"), number);
        //: The time zone's hours added to GMT.
        if (unit == "hours") return fillIn(translate("SettingsValue", "%1hours"), number);
        return std::string(token);
    }
    return translatedWordValue(token);
}

std::vector<std::string> OptionListTexts(OptionList list) {
    std::vector<std::string> texts;
    for (const std::string& token : OptionListEntries(list)) texts.push_back(OptionValueText(token));
    return texts;
}

std::optional<std::string> OptionTokenOfText(OptionList list, std::string_view text) {
    for (const std::string& token : OptionListEntries(list))
        if (OptionValueText(token) == text) return token;
    return std::nullopt;
}

} // namespace gpsu
