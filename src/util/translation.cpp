#include "util/translation.h"

namespace gpsu {

namespace {

// Written once at start-up, before other threads exist, and only read after: the threads'
// creation orders the write before every read.
TranslationSource& installedSource() {
    static TranslationSource source;
    return source;
}

// Qt's tr() puts n in for %n; the English source of a plural text relies on it too.
std::string withNumber(std::string text, int n) {
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

} // namespace

void setTranslationSource(TranslationSource source) { installedSource() = std::move(source); }

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    std::string text;
    if (const TranslationSource& from = installedSource()) {
        if (std::optional<std::string> found = from(context, source, disambiguation, n)) text = std::move(*found);
    }
    if (text.empty()) text = source;
    return n >= 0 ? withNumber(std::move(text), n) : text;
}

namespace detail {

std::string fillIn(std::string_view text, const std::string_view* args, std::size_t count) {
    std::string out;
    out.reserve(text.size() + 16 * count);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < count) {
                out += args[next - '1'];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace detail

} // namespace gpsu
