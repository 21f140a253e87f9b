#pragma once
// The translations of a Qt .qm file (what lrelease makes of a .ts file), read without Qt,
// so that the command line speaks the language the window speaks from the same file while
// it loads no Qt at all. A file that is not a sound .qm file is refused as a whole; a
// text it has no translation for is answered with nothing, as Qt's QTranslator answers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gpsu {

class QmCatalogue {
public:
    // The catalogue of bytes, or nothing when they are no .qm file or are damaged.
    static std::optional<QmCatalogue> fromBytes(std::string bytes);
    static std::optional<QmCatalogue> load(const std::filesystem::path& path);

    // The translation (UTF-8) of source in context, told apart by disambiguation; for n not
    // -1, the plural form the language's rules choose for n.
    std::optional<std::string> find(const char* context, const char* source, const char* disambiguation = nullptr,
                                    int n = -1) const;

private:
    struct Block {
        std::size_t offset = 0, length = 0;
    };

    std::optional<std::string> message(std::size_t offset, const char* context, const char* source, const char* comment,
                                       unsigned form) const;
    bool hasContext(const char* context) const;
    unsigned pluralForm(int n) const;

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }

    std::string bytes_;
    Block contexts_, hashes_, messages_, numerusRules_;
};

} // namespace gpsu
