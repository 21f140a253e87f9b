#include "database/text_excerpt.h"

#include "database/cell_text.h"
#include "util/printable_text.h"
#include "util/utf8.h"

namespace gpsu::db {

std::string textExcerpt(std::string_view text) {
    // Cut before converting: the text may be far longer than what is shown of it.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < EXCERPT_MAX_CHARACTERS; ++characters) {
        const std::size_t length = decodeUtf8(text.substr(end)).length;
        end += length ? length : 1; // a byte of another encoding is one character
    }
    std::string excerpt = printableText(textAsUtf8(text.substr(0, end)));
    if (end < text.size()) excerpt += "…";
    return excerpt;
}

} // namespace gpsu::db
