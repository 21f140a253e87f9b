#pragma once
// Texts for people, in the language they read. Every such text of the core and the command
// line goes through translate(), whose calls Qt's lupdate collects into translations/*.ts
// as it collects QObject::tr() from the window; lrelease makes the .qm files that both
// programs load. What programs and files read (the devices listing, the text database,
// option values) never goes through it and stays as it is in every language.
//
// The text is looked up by its context (a name for the part that says it), the English
// text itself and, where one English text needs two translations, a disambiguation; n,
// when not -1, chooses among the language's plural forms and fills in %n.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace gpsu {

// Where translations come from: the command line's catalogue (qm_catalogue.h), the
// window's Qt translators. Nothing when the text has no translation.
using TranslationSource = std::function<std::optional<std::string>(const char* context, const char* source,
                                                                   const char* disambiguation, int n)>;

// Set once, before any other thread starts; an empty source gives every text in English.
void setTranslationSource(TranslationSource source);

// The text in the chosen language (UTF-8), or the English source when it has none.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

namespace detail {
std::string fillIn(std::string_view text, const std::string_view* args, std::size_t count);
inline std::string textOf(std::string_view text) { return std::string(text); }
inline std::string textOf(const std::string& text) { return text; }
inline std::string textOf(const char* text) { return text; }
template <class Number>
requires std::is_arithmetic_v<Number> std::string textOf(Number number) { return std::to_string(number); }
} // namespace detail

// text with %1, %2, ... (up to %9) replaced by args in turn, as QString::arg does, so the
// words round a value can be put in any order a language needs. A %digit with no argument
// stays as it is.
template <class... Args>
std::string fillIn(std::string_view text, const Args&... args) {
    const std::string values[] = {detail::textOf(args)..., std::string()};
    std::string_view views[sizeof...(Args) + 1];
    for (std::size_t i = 0; i < sizeof...(Args); ++i) views[i] = values[i];
    return detail::fillIn(text, views, sizeof...(Args));
}

} // namespace gpsu
