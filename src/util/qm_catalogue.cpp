/*
 * Checks a .qm file's bytes once, keeps them whole, and answers lookups straight from them through
 * blocks held as offset and length. load hands the bytes it read to fromBytes, which finds the
 * blocks and checks the plural rules that pluralForm later walks without bounds checks. find rules
 * out an unlisted context, picks the plural form, searches the sorted hash table, and lets message
 * compare the stored texts and decode the translation. Lookups change nothing in the catalogue.
 */
#include "util/qm_catalogue.h"

#include <algorithm>
#include <cstring>

#include "util/read_file.h"
#include "util/utf8.h"

namespace gpsu {

namespace {

// Far more than the translations of every text this program has.
constexpr std::size_t MOST_BYTES = 16u << 20;

constexpr std::uint8_t MAGIC[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of the file, each a tag byte and a big-endian length before its bytes.
enum BlockTag : std::uint8_t { CONTEXTS = 0x2f, HASHES = 0x42, MESSAGES = 0x69, NUMERUS_RULES = 0x88 };

// The fields of one message.
enum MessageTag : std::uint8_t {
    END = 1,
    TRANSLATION = 3,
    OBSOLETE1 = 5,
    SOURCE_TEXT = 6,
    CONTEXT = 7,
    COMMENT = 8,
};

// The plural rules: conditions on n, joined by AND and OR, one rule per form but the last.
enum RuleCode : std::uint8_t {
    RULE_EQ = 0x01,
    RULE_LT = 0x02,
    RULE_LEQ = 0x03,
    RULE_BETWEEN = 0x04,
    RULE_OPERATOR = 0x07,
    RULE_NOT = 0x08,
    RULE_MOD_10 = 0x10,
    RULE_MOD_100 = 0x20,
    RULE_LEAD_1000 = 0x40,
    RULE_AND = 0xfd,
    RULE_OR = 0xfe,
    RULE_NEW = 0xff,
};

std::uint32_t read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint16_t read16(const std::uint8_t* p) { return std::uint16_t(p[0] << 8 | p[1]); }

// The ELF hash the file's tables are keyed on.
void hashOn(const char* text, std::uint32_t& h) {
    for (const auto* k = reinterpret_cast<const unsigned char*>(text); *k; ++k) {
        h = (h << 4) + *k;
        // The top four bits are folded into bits 4 to 7 and cleared, so the next shift pushes
        // nothing out of the 32 bits.
        const std::uint32_t g = h & 0xf0000000u;
        if (g) h ^= g >> 24;
        h &= ~g;
    }
}

// hashOn carries on from h, so the two texts hash as if joined, with nothing between them. A
// result of 0 becomes 1, so 0 is never looked up.
std::uint32_t hashOf(const char* text, const char* more = "") {
    std::uint32_t h = 0;
    hashOn(text, h);
    hashOn(more, h);
    return h ? h : 1;
}

// Whether the stored bytes (which may end in a NUL) are text.
bool matches(const std::uint8_t* stored, std::size_t length, const char* text) {
    if (length > 0 && stored[length - 1] == 0) --length;
    return std::strlen(text) == length && std::memcmp(stored, text, length) == 0;
}

// Checks that comparisons and joiners alternate and that the last item is a comparison with all
// its operands. An empty block is valid: every n then takes form 0.
bool validRules(const std::uint8_t* rules, std::size_t size) {
    if (size == 0) return true;
    std::size_t at = 0;
    for (;;) {
        const std::uint8_t code = rules[at];
        // The joiners have the top bit set, so one standing where a comparison belongs is refused
        // here.
        if (code & 0x80) return false;
        const std::uint8_t op = code & RULE_OPERATOR;
        if (op < RULE_EQ || op > RULE_BETWEEN) return false;
        // The code byte and its operands: a range has two, the other comparisons one.
        at += op == RULE_BETWEEN ? 3 : 2;
        if (at > size) return false;
        if (at == size) return true;
        if (rules[at] != RULE_AND && rules[at] != RULE_OR && rules[at] != RULE_NEW) return false;
        // A joiner at the very end would send pluralForm past the block for the next comparison.
        if (++at == size) return false;
    }
}

std::string utf8FromUtf16BigEndian(const std::uint8_t* data, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        char32_t unit = read16(data + i);
        // A high half followed by a low one makes one character: D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < length) {
            const char32_t low = read16(data + i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD; // a lone half of a pair
        appendUtf8(out, unit);
    }
    return out;
}

} // namespace

std::optional<QmCatalogue> QmCatalogue::fromBytes(std::string bytes) {
    if (bytes.size() < sizeof MAGIC || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    QmCatalogue catalogue;
    std::size_t at = sizeof MAGIC;
    // A block header takes five bytes; a shorter remainder is ignored.
    while (bytes.size() - at >= 5) {
        const std::uint8_t tag = data[at];
        const std::uint32_t length = read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0) break;
        // at never passes the size, so this subtraction cannot wrap, while at + length could where
        // size_t has 32 bits.
        if (bytes.size() - at < length) return std::nullopt;
        const Block block{at, length};
        switch (tag) {
        case CONTEXTS: catalogue.contexts_ = block; break;
        case HASHES: catalogue.hashes_ = block; break;
        case MESSAGES: catalogue.messages_ = block; break;
        case NUMERUS_RULES: catalogue.numerusRules_ = block; break;
        default: break; // dependencies on other files and what later versions add
        }
        at += length;
    }
    // hasContext reads the two-byte slot count before it compares anything with the length.
    if (catalogue.contexts_.length != 0 && catalogue.contexts_.length < 2) return std::nullopt;
    if (!validRules(data + catalogue.numerusRules_.offset, catalogue.numerusRules_.length)) return std::nullopt;
    // The blocks hold offsets, not pointers, so they stay right when the string moves here and
    // when the catalogue itself is moved or copied.
    catalogue.bytes_ = std::move(bytes);
    return catalogue;
}

std::optional<QmCatalogue> QmCatalogue::load(const std::filesystem::path& path) {
    const ReadFile file = openForReading(path);
    std::string bytes;
    // readToEnd stops one byte past the limit, so more than MOST_BYTES bytes means the file is too
    // large.
    if (!file || !readToEnd(file.get(), path, bytes, MOST_BYTES) || bytes.size() > MOST_BYTES) return std::nullopt;
    return fromBytes(std::move(bytes));
}

// The table is a slot count, that many two-byte slots, then lists of names, each behind a length
// byte. The hash of the context picks the slot whose list is searched.
bool QmCatalogue::hasContext(const char* context) const {
    if (contexts_.length == 0) return true; // no table: every context may be there
    const std::uint8_t* table = data() + contexts_.offset;
    const std::uint16_t size = read16(table);
    if (size == 0) return false;
    const std::size_t slot = 2 + 2 * std::size_t(hashOf(context) % size);
    if (slot + 2 > contexts_.length) return false;
    const std::uint16_t offset = read16(table + slot);
    if (offset == 0) return false;
    // The slot's offset counts two-byte units from the end of the slots: with 5 slots, an offset
    // of 3 leads to byte 2 + 10 + 6 = 18.
    for (std::size_t at = 2 + 2 * std::size_t(size) + 2 * std::size_t(offset); at < contexts_.length;) {
        const std::uint8_t length = table[at++];
        // A zero length ends the list; a name running past the block counts as not found.
        if (length == 0 || at + length > contexts_.length) return false;
        if (matches(table + at, length, context)) return true;
        at += length;
    }
    return false;
}

// The first rule that holds gives the form, and when none does the form is one past the last rule.
// AND binds tighter than OR, as the nested loops show. With the single rule "equal to 1" (bytes 01
// 01), n = 1 gives form 0 and n = 5 gives form 1.
unsigned QmCatalogue::pluralForm(int n) const {
    const std::uint8_t* rules = data() + numerusRules_.offset;
    const std::size_t size = numerusRules_.length;
    if (size == 0) return 0;
    // The rules were checked when the file was read: every operand is there.
    unsigned form = 0;
    std::size_t i = 0;
    for (;;) {
        bool anyOr = false;
        for (;;) {
            bool all = true;
            for (;;) {
                const std::uint8_t code = rules[i++];
                int left = n;
                // n may be reduced before comparing: 123 becomes 3 by MOD_10 and 23 by MOD_100,
                // while LEAD_1000 takes 1234567 to 1234 and then to 1.
                if (code & RULE_MOD_10) left %= 10;
                else if (code & RULE_MOD_100) left %= 100;
                else if (code & RULE_LEAD_1000)
                    while (left >= 1000) left /= 1000;
                const int right = rules[i++];
                bool truth = false;
                switch (code & RULE_OPERATOR) {
                case RULE_EQ: truth = left == right; break;
                case RULE_LT: truth = left < right; break;
                case RULE_LEQ: truth = left <= right; break;
                case RULE_BETWEEN: {
                    const int top = rules[i++];
                    truth = left >= right && left <= top;
                    break;
                }
                default: break;
                }
                if (code & RULE_NOT) truth = !truth;
                // No early exit once all is false: i must still pass the remaining operands to
                // stand on the next joiner.
                all = all && truth;
                if (i == size || rules[i] != RULE_AND) break;
                ++i;
            }
            anyOr = anyOr || all;
            if (i == size || rules[i] != RULE_OR) break;
            ++i;
        }
        if (anyOr) return form;
        ++form;
        if (i == size) return form;
        ++i; // the next rule
    }
}

// Reads the fields of one message from offset on. A stored text that differs, an unknown tag or a
// field running past the block gives nothing, and find then tries the next entry with the same
// hash.
std::optional<std::string> QmCatalogue::message(std::size_t offset, const char* context, const char* source,
                                                const char* comment, unsigned form) const {
    const std::uint8_t* m = data() + messages_.offset;
    const std::size_t end = messages_.length;
    std::optional<std::string> chosen;
    unsigned translations = 0;
    // Each field but END and OBSOLETE1 is a length and that many bytes.
    auto field = [&](std::size_t& at, std::uint32_t& length) {
        if (end - at < 4) return false;
        length = read32(m + at);
        at += 4;
        return end - at >= length;
    };
    for (std::size_t at = offset; at < end;) {
        const std::uint8_t tag = m[at++];
        std::uint32_t length = 0;
        switch (tag) {
        // A translation is given back only at END, since a text that rules the message out may
        // follow it. chosen is still empty when the message has no translation for form.
        case END: return chosen;
        case OBSOLETE1:
            if (end - at < 4) return std::nullopt;
            at += 4;
            break;
        case TRANSLATION:
            if (!field(at, length) || length % 2 != 0) return std::nullopt;
            // Translations stand in form order, so the count before this one is its form.
            if (translations++ == form) chosen = utf8FromUtf16BigEndian(m + at, length);
            at += length;
            break;
        case SOURCE_TEXT:
        case CONTEXT:
        case COMMENT: {
            if (!field(at, length)) return std::nullopt;
            const char* expected = tag == SOURCE_TEXT ? source : tag == CONTEXT ? context : comment;
            // A message stored with no comment answers every disambiguation.
            const bool blank = length == 0 || m[at] == 0;
            if (!(tag == COMMENT && blank) && !matches(m + at, length, expected)) return std::nullopt;
            at += length;
            break;
        }
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> QmCatalogue::find(const char* context, const char* source, const char* disambiguation,
                                             int n) const {
    if (!context) context = "";
    if (!source) source = "";
    if (!disambiguation) disambiguation = "";
    // An entry is eight bytes, a hash and a message offset, so a shorter block holds none.
    if (hashes_.length < 8 || !hasContext(context)) return std::nullopt;
    const unsigned form = n >= 0 ? pluralForm(n) : 0;
    const std::uint8_t* table = data() + hashes_.offset;
    const std::size_t count = hashes_.length / 8;
    // A text asked for with a disambiguation it was not stored with is looked for without.
    for (const char* comment : {disambiguation, ""}) {
        const std::uint32_t hash = hashOf(source, comment);
        // The first entry of the hash in the sorted table, then each with the same hash.
        std::size_t low = 0, high = count;
        // Narrows to the first entry whose hash is not below the wanted one; low ends at count
        // when there is none.
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (read32(table + 8 * middle) < hash) low = middle + 1;
            else high = middle;
        }
        // Different texts can share a hash, so each such entry is tried until message confirms the
        // texts themselves.
        for (std::size_t i = low; i < count && read32(table + 8 * i) == hash; ++i) {
            const std::uint32_t offset = read32(table + 8 * i + 4);
            if (offset >= messages_.length) continue;
            if (auto text = message(offset, context, source, comment, form)) return text;
        }
        // With an empty disambiguation the second round would only repeat the first.
        if (!*disambiguation) break;
    }
    return std::nullopt;
}

} // namespace gpsu
