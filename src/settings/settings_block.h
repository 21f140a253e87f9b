#pragma once
// The settings block: the unit's options as one 31-byte block in its external flash.
// Each used byte holds the stored value of one option; every other byte is 0xFF.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gpsu {

// Where the unit keeps the block: alternate setting 1 (external flash), in the 4 KiB
// sector that starts here.
inline constexpr std::uint8_t SETTINGS_BLOCK_ALTERNATE = 1;
inline constexpr std::uint32_t SETTINGS_BLOCK_ADDRESS = 0x00060000;
inline constexpr std::size_t SETTINGS_BLOCK_LENGTH = 31;

// The buffer the block is built in; its last byte is never sent.
using SettingsBlock = std::array<std::uint8_t, 32>;

// Apply: the block from each row's position in its choices (GetOptionIndex of the row,
// -1 when the value is not one of them). Rows the list lacks count as -1.
SettingsBlock SettingsBlockFromIndexes(int nModel, std::span<const int> rowIndexes);

// The same from the rows' value texts, as the "Value" cells hold them.
SettingsBlock SettingsBlockFromValues(int nModel, std::span<const std::string> values);

// What Apply sends right after the page was opened.
SettingsBlock DefaultSettingsBlock(int nModel);

// What Auto mode sends after an update when the settings page was never opened in this
// run: the list has no rows, so all 31 bytes are 0xFF. Units in the field have always
// been sent this then, and may rely on it.
SettingsBlock UnsetSettingsBlock();

// Each row's value text read back from a block (at least SETTINGS_BLOCK_LENGTH bytes);
// nothing where the byte is not one the row can store.
std::vector<std::optional<std::string>> DecodeSettingsBlock(int nModel, std::span<const std::uint8_t> block);

// The first SETTINGS_BLOCK_LENGTH bytes (fewer if there are fewer) as two-digit
// upper-case hex, separated by single spaces: "00 0A 06 FF ...".
std::string FormatSettingsBlock(std::span<const std::uint8_t> block);

} // namespace gpsu
