/*
 * Converts between the options' values and the bytes of the settings block. Texts become
 * positions, positions become stored bytes, and each byte goes where the catalogue's blockByte
 * puts it; decoding takes the same path backwards.
 */
#include "settings/settings_block.h"

#include <algorithm>

#include "settings/option_catalogue.h"

namespace gpsu {

SettingsBlock SettingsBlockFromIndexes(int nModel, std::span<const int> rowIndexes) {
    SettingsBlock block;
    // Bytes that belong to no option, such as 11 to 13, keep this value, so it must be set before
    // the rows are written.
    block.fill(0xFF);
    const auto catalogue = OptionCatalogue(nModel);
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const int index = row < rowIndexes.size() ? rowIndexes[row] : -1;
        // The row goes along with the index because model 1's Alert Mode stores one position
        // differently.
        block[std::size_t(catalogue[row].blockByte)] = StoredOptionValue(nModel, int(row), index);
    }
    return block;
}

SettingsBlock SettingsBlockFromValues(int nModel, std::span<const std::string> values) {
    const auto catalogue = OptionCatalogue(nModel);
    std::vector<int> indexes;
    // Stops at the shorter of the two; rows left without an index are filled in as -1 by
    // SettingsBlockFromIndexes.
    for (std::size_t row = 0; row < catalogue.size() && row < values.size(); ++row)
        indexes.push_back(GetOptionIndex(OptionListEntries(catalogue[row].list), values[row]));
    return SettingsBlockFromIndexes(nModel, indexes);
}

SettingsBlock DefaultSettingsBlock(int nModel) { return SettingsBlockFromValues(nModel, DefaultOptionValues(nModel)); }

SettingsBlock UnsetSettingsBlock() {
    SettingsBlock block;
    block.fill(0xFF);
    return block;
}

std::vector<std::optional<std::string>> DecodeSettingsBlock(int nModel, std::span<const std::uint8_t> block) {
    const auto catalogue = OptionCatalogue(nModel);
    std::vector<std::optional<std::string>> values;
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const auto at = std::size_t(catalogue[row].blockByte);
        // The bounds test comes first, so a short block yields nothing for the missing bytes. The
        // result still has one entry per catalogue row.
        const auto position = at < block.size() ? PositionOfStoredValue(nModel, int(row), block[at]) : std::nullopt;
        if (position) values.emplace_back(OptionListEntries(catalogue[row].list)[std::size_t(*position)]);
        else values.emplace_back(std::nullopt);
    }
    return values;
}

std::string FormatSettingsBlock(std::span<const std::uint8_t> block) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    // Leaves out the buffer's 32nd byte; a full block gives 92 characters, 62 digits and 30
    // spaces.
    const std::size_t count = std::min(block.size(), SETTINGS_BLOCK_LENGTH);
    for (std::size_t i = 0; i < count; ++i) {
        if (i) text += ' ';
        text += DIGITS[block[i] >> 4];
        text += DIGITS[block[i] & 0x0F];
    }
    return text;
}

} // namespace gpsu
