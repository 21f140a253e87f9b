// The command line's translations: a .qm file made by Qt's lrelease, read without Qt, looked
// up as Qt looks it up; the placeholders filled in; the language told from its many names.

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "util/qm_catalogue.h"
#include "util/translation.h"
#include "util/ui_language.h"

using namespace gpsu;
namespace fs = std::filesystem;

namespace {

// tests/data/catalogue_ru.ts, made a .qm beside the test program by the build.
fs::path sampleFile() { return programFolder() / "catalogue_ru.qm"; }

// The catalogue is read once, on the first call, and shared by the tests. A failed load is kept as
// an empty optional, so each later call throws again; the exception fails the calling test with
// the file's name before the empty optional can be dereferenced.
const QmCatalogue& sample() {
    static const std::optional<QmCatalogue> catalogue = QmCatalogue::load(sampleFile());
    if (!catalogue) throw std::runtime_error("cannot read " + sampleFile().string());
    return *catalogue;
}

TEST(QmCatalogue, FindsTextsByContextAndDisambiguation) {
    struct Case {
        const char* context;
        const char* source;
        const char* disambiguation;
        // nullopt means that the catalogue has no translation; find leaves falling back to the
        // source text to translate.
        std::optional<std::string> translation;
    };
    for (const Case& c : {
             Case{"Sample", "The unit is ready.", nullptr, "Устройство готово."},
             Case{"Other", "The unit is ready.", nullptr, "Прибор готов."},
             Case{"Sample", "Open", "verb", "Открыть"},
             Case{"Sample", "Open", "state", "Открыто"},
             // A disambiguation the file does not have falls back to the text without one,
             // and there is none here.
             Case{"Sample", "The unit is ready.", "title", "Устройство готово."},
             Case{"Sample", "Smile", nullptr, "Улыбка 😀"},
             Case{"Sample", "Not translated yet", nullptr, std::nullopt},
             Case{"Nowhere", "The unit is ready.", nullptr, std::nullopt},
             Case{"Sample", "The unit is ready", nullptr, std::nullopt},
         }) {
        EXPECT_EQ(sample().find(c.context, c.source, c.disambiguation), c.translation)
            << c.context << " / " << c.source;
    }
}

// The last two digits decide, not the last one alone: 21 and 1001 take the form for one, but 11
// and 111 take the form for many although they end in 1.
TEST(QmCatalogue, ChoosesTheRussianPluralForms) {
    // one: 1, 21, 101; few: 2-4, 22-24; many: 0, 5-20, 25-30, 111-114.
    const std::pair<int, const char*> cases[] = {
        {1, "устройство готово"},   {21, "устройство готово"},   {101, "устройство готово"}, {2, "устройства готовы"},
        {4, "устройства готовы"},   {23, "устройства готовы"},   {0, "устройств готово"},    {5, "устройств готово"},
        {11, "устройств готово"},   {12, "устройств готово"},    {14, "устройств готово"},   {111, "устройств готово"},
        {1000, "устройств готово"}, {1001, "устройство готово"},
    };
    // find picks the form for n but leaves "%n" in the text; translate is what puts the number in.
    for (const auto& [n, form] : cases)
        EXPECT_EQ(sample().find("Sample", "%n units done", nullptr, n), std::string("%n ") + form) << n;
}

TEST(QmCatalogue, RefusesWhatIsNoSoundCatalogue) {
    const std::string good = test::readAll(sampleFile());
    // The changes below index byte 17 and cut at 15, so a sample that is too short must stop the
    // test here.
    ASSERT_GT(good.size(), 100u);
    std::string longer = good;
    // Byte 17 is the top byte of a big-endian 32-bit length, after the 16-byte magic and a
    // one-byte tag. With 0x7f there the length is at least 0x7f000000, far more than the file
    // holds.
    longer[17] = char(0x7f); // the first block's length now runs past the end
    const std::string cases[] = {"", "not a catalogue at all", good.substr(0, 15), longer};
    for (const std::string& bytes : cases) EXPECT_FALSE(QmCatalogue::fromBytes(bytes)) << bytes.size();
    // Cut anywhere, the file is refused or answers what it still holds; it never reads past.
    for (std::size_t length = 16; length < good.size(); length += 7) {
        // Steps of 7 from 16 cut at 16, 23, 30, 37 and so on, which gives every remainder of 4, so
        // the cuts fall inside multi-byte numbers as well as between them.
        if (auto cut = QmCatalogue::fromBytes(good.substr(0, length))) {
            // What a cut file answers is left open; the lookups just have to return. The second
            // one also goes through the choice of a plural form.
            static_cast<void>(cut->find("Sample", "The unit is ready."));
            static_cast<void>(cut->find("Sample", "%n units done", nullptr, 3));
        }
    }
    EXPECT_FALSE(QmCatalogue::load(programFolder() / "no such catalogue.qm"));
}

// The source is shared by the whole program. The first check needs none installed, and shows that
// the number is filled in even when the source text itself is used.
TEST(Translation, UsesTheInstalledSourceAndFillsInTheNumber) {
    EXPECT_EQ(translate("Sample", "%n units done", nullptr, 3), "3 units done");
    setTranslationSource([](const char* context, const char* source, const char* disambiguation, int n) {
        return sample().find(context, source, disambiguation, n);
    });
    EXPECT_EQ(translate("Sample", "%n units done", nullptr, 3), "3 устройства готовы");
    EXPECT_EQ(translate("Sample", "Open", "state"), "Открыто");
    EXPECT_EQ(translate("Sample", "Not translated yet"), "Not translated yet");
    // Taking the source out again keeps later tests in this program from getting Russian texts.
    setTranslationSource({});
    EXPECT_EQ(translate("Sample", "Open", "state"), "Open");
}

TEST(Translation, FillsInPlaceholdersInTheOrderTheLanguageNeeds) {
    EXPECT_EQ(fillIn("%2 of %1", "A", std::string("B")), "B of A");
    EXPECT_EQ(fillIn("%1 bytes at %2", 2048, "0x00004000"), "2048 bytes at 0x00004000");
    // A value that looks like a placeholder is not filled in again; a missing one stays.
    EXPECT_EQ(fillIn("%1 and %2", "%2", "x"), "%2 and x");
    EXPECT_EQ(fillIn("%1 and %3", "a"), "a and %3");
    // A percent sign with no digit after it is plain text, even when there is a value to fill in.
    EXPECT_EQ(fillIn("100%", "a"), "100%");
}

// The encoding after a dot and the modifier after an at sign are dropped, a hyphen becomes an
// underscore, and the case is put right. The name with its country comes before the bare language,
// the order in which findCatalogue prefers them.
TEST(UiLanguage, TellsTheLanguageFromItsNames) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(languageCandidates("ru_RU.UTF-8"), (Names{"ru_RU", "ru"}));
    EXPECT_EQ(languageCandidates("ru-RU"), (Names{"ru_RU", "ru"}));
    EXPECT_EQ(languageCandidates("RU"), (Names{"ru"}));
    EXPECT_EQ(languageCandidates("uk_UA@euro"), (Names{"uk_UA", "uk"}));
    EXPECT_EQ(languageCandidates("pt_br"), (Names{"pt_BR", "pt"}));
    // English needs no catalogue, as the source texts are English. Names with slashes give no
    // candidates, so a language setting cannot lead the file search out of its folders.
    for (const char* none : {"", "C", "C.UTF-8", "POSIX", "en", "en_GB.UTF-8", "../../etc/passwd", "ru/..", "x"})
        EXPECT_EQ(languageCandidates(none), Names{}) << none;
}

// The more particular name wins over the earlier folder: ru_RU is taken from the second folder
// although the first has ru. Folder order decides between files of the same name.
TEST(UiLanguage, FindsTheMostParticularCatalogueInTheFirstFolderThatHasIt) {
    test::TempDir dir;
    fs::create_directories(dir / "beside");
    fs::create_directories(dir / "installed");
    // The content is no real catalogue; the search goes by file names and does not load what it
    // finds.
    test::writeAll(dir / "installed" / "gps-update_ru_RU.qm", "x");
    test::writeAll(dir / "beside" / "gps-update_ru.qm", "x");
    const std::vector<fs::path> folders{dir / "beside", dir / "installed"};
    EXPECT_EQ(findCatalogue(folders, "gps-update", "ru_RU.UTF-8"), dir / "installed" / "gps-update_ru_RU.qm");
    EXPECT_EQ(findCatalogue(folders, "gps-update", "ru_UA"), dir / "beside" / "gps-update_ru.qm");
    EXPECT_EQ(findCatalogue(folders, "gps-update", "de_DE"), fs::path());
    EXPECT_EQ(findCatalogue(folders, "gps-update", "en_US"), fs::path());
}

} // namespace
