#pragma once
// The settings page's values: the model whose options they are, and one value text per
// option, in the catalogue's row order. Default puts every value back; the block is what
// Apply writes. Model 0 stands for a page never filled in this run: no options, and the
// block all 0xFF.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/option_catalogue.h"
#include "settings/settings_block.h"

namespace gpsu {

class SettingsValues {
public:
    SettingsValues() = default;
    // The model's options at their defaults.
    explicit SettingsValues(int nModel);
    // The values a block read from a unit of the model holds; an option whose byte is no
    // value of its own is left empty (and so stored as 0xFF again).
    static SettingsValues fromBlock(int nModel, std::span<const std::uint8_t> block);

    int model() const { return model_; }
    std::span<const OptionDef> options() const { return OptionCatalogue(model_); }
    std::size_t size() const { return values_.size(); }
    const std::string& value(std::size_t row) const { return values_.at(row); }
    const std::vector<std::string>& values() const { return values_; }

    // A value as picked; a text that is none of the option's entries is stored as 0xFF.
    // false when there is no such row or it held that text already.
    bool setValue(std::size_t row, std::string text);
    // Default: every option's default value.
    void setDefaults();

    // The block of these values.
    SettingsBlock block() const;
    // The block Apply writes to a unit of nUnitModel: these values when they are that
    // model's options, else all 0xFF (see ListIsForAnotherModel: Apply writes nothing then).
    SettingsBlock blockFor(int nUnitModel) const;

    bool operator==(const SettingsValues&) const = default;

private:
    int model_ = 0;
    std::vector<std::string> values_;
};

} // namespace gpsu
