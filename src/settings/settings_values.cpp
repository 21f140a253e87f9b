/*
 * Keeps one value text per option of a model and turns them into a settings block on request,
 * without caching it.
 */
#include "settings/settings_values.h"

#include <utility>

namespace gpsu {

SettingsValues::SettingsValues(int nModel) : model_(nModel), values_(DefaultOptionValues(nModel)) {}

SettingsValues SettingsValues::fromBlock(int nModel, std::span<const std::uint8_t> block) {
    // Starting from the defaults gives the list its full length; each row is then overwritten with
    // what was decoded.
    SettingsValues values(nModel);
    const std::vector<std::optional<std::string>> decoded = DecodeSettingsBlock(nModel, block);
    for (std::size_t row = 0; row < values.values_.size() && row < decoded.size(); ++row)
        values.values_[row] = decoded[row].value_or(std::string());
    return values;
}

bool SettingsValues::setValue(std::size_t row, std::string text) {
    // An unchanged text counts as no change, so the result tells a caller whether the block may
    // differ.
    if (row >= values_.size() || values_[row] == text) return false;
    values_[row] = std::move(text);
    return true;
}

void SettingsValues::setDefaults() { values_ = DefaultOptionValues(model_); }

SettingsBlock SettingsValues::block() const { return SettingsBlockFromValues(model_, values_); }

SettingsBlock SettingsValues::blockFor(int nUnitModel) const {
    return nUnitModel == model_ ? block() : UnsetSettingsBlock();
}

} // namespace gpsu
