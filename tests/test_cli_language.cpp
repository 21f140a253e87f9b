// gps-update-cli in Russian, asked for with --lang or by the system (LANG): what it says to
// people is translated, what scripts read is byte for byte the English run's, and a language
// without a catalogue leaves everything in English after one note. The catalogue is the
// build's own (translations/gps-update_ru.qm beside the program).

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::ProcessResult;
using gpsu::test::runCli;
using gpsu::test::runCliWithLanguage;
using gpsu::test::TempDir;
using gpsu::test::writeAll;

namespace {

// The two ways of asking for Russian.
struct Way {
    const char* name;
    std::function<ProcessResult(const std::vector<std::string>&)> run;
};

std::vector<Way> russianWays() {
    std::vector<Way> ways{{"--lang ru", [](const std::vector<std::string>& args) {
                               std::vector<std::string> all{"--lang", "ru"};
                               all.insert(all.end(), args.begin(), args.end());
                               return runCli(all);
                           }}};
#ifndef _WIN32 // a Windows program's language is the user's, not the environment's
    ways.push_back({"LANG=ru_RU.UTF-8", [](const std::vector<std::string>& args) {
                        return runCliWithLanguage(args, {"LANG=ru_RU.UTF-8"});
                    }});
#endif
    return ways;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of text that hold a tab: the result lines of --all.
std::string tabbedLines(const std::string& text) {
    std::istringstream lines(text);
    std::string line, kept;
    while (std::getline(lines, line))
        if (contains(line, "\t")) kept += line + '\n';
    return kept;
}

// settings' NUMBER<TAB>LABEL<TAB>VALUE lines without their labels, and the block line:
// what a script reads of them.
std::string withoutLabels(const std::string& text) {
    std::istringstream lines(text);
    std::string line, kept;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find('\t'), last = line.rfind('\t');
        kept += (first == std::string::npos ? line : line.substr(0, first) + line.substr(last)) + '\n';
    }
    return kept;
}

const std::string CAMERAS = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                            "1,4.8270,45.7752,1,50,0,90\r\n"
                            "2,4.8300,45.7800,2,70,1,180\r\n"
                            "3,4.82705,45.77521,1,50,0,90\r\n"; // camera 1 again, 4 m away

} // namespace

TEST(CliLanguage, HelpAndMessagesForPeopleAreInRussian) {
    TempDir dir;
    const std::string out = (dir / "x.bin").string();
    const std::vector<std::string> noUnit{"memory", "read", "--address", "0", "--length", "4", "-o", out};
    const ProcessResult englishHelp = runCli({"--help"});
    const ProcessResult englishNoUnit = runCli(noUnit);
    const ProcessResult englishMissing = runCli({"memory", "read", "--length", "4", "-o", out});
    ASSERT_TRUE(contains(englishHelp.out, "Usage: ")) << englishHelp.out;
    ASSERT_TRUE(contains(englishNoUnit.err, "No unit found")) << englishNoUnit.err;
    for (const Way& way : russianWays()) {
        SCOPED_TRACE(way.name);
        const ProcessResult help = way.run({"--help"});
        EXPECT_EQ(help.exitCode, englishHelp.exitCode);
        EXPECT_TRUE(contains(help.out, "Использование: ")) << help.out;
        EXPECT_TRUE(contains(help.out, "\nПараметры:\n")) << help.out;
        EXPECT_TRUE(contains(help.out, "\nКоманды:\n")) << help.out;
        EXPECT_TRUE(contains(help.out, "Показать эту справку и выйти")) << help.out;
        // A subcommand's own help flag is in the translated group too, not in "Options".
        const ProcessResult subHelp = way.run({"memory", "read", "--help"});
        EXPECT_FALSE(contains(subHelp.out, "Options:")) << subHelp.out;
        EXPECT_TRUE(contains(subHelp.out, "--address ТЕКСТ ОБЯЗАТЕЛЬНО")) << subHelp.out;
        // Command and option names stay as they are typed.
        EXPECT_TRUE(contains(help.out, "  devices ")) << help.out;

        const ProcessResult none = way.run(noUnit);
        EXPECT_EQ(none.exitCode, englishNoUnit.exitCode);
        EXPECT_TRUE(contains(none.err, "gps-update-cli: Устройство не найдено: подключите устройство в режиме DFU "
                                       "или укажите --sim DIR."))
            << none.err;

        const ProcessResult missing = way.run({"memory", "read", "--length", "4", "-o", out});
        EXPECT_EQ(missing.exitCode, englishMissing.exitCode);
        EXPECT_EQ(missing.err, "Не указан обязательный параметр --address\nПодробнее: запустите с --help.\n");
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Ukrainian is a catalogue of its own, not Russian's: its help, the missing unit and a
// mistake of the command line are told in it, and the exit status is the English run's.
TEST(CliLanguage, HelpAndMessagesForPeopleAreInUkrainian) {
    TempDir dir;
    const std::string out = (dir / "x.bin").string();
    const std::vector<std::string> noUnit{"memory", "read", "--address", "0", "--length", "4", "-o", out};
    const ProcessResult englishNoUnit = runCli(noUnit);
    const ProcessResult help = runCli({"--lang", "uk", "--help"});
    EXPECT_EQ(help.exitCode, runCli({"--help"}).exitCode);
    EXPECT_TRUE(contains(help.out, "Використання: ")) << help.out;
    EXPECT_TRUE(contains(help.out, "\nПараметри:\n")) << help.out;
    EXPECT_TRUE(contains(help.out, "Показати цю довідку й вийти")) << help.out;
    EXPECT_FALSE(contains(help.out, "Использование")) << help.out;
    EXPECT_TRUE(contains(help.out, "  devices ")) << help.out;

    std::vector<std::string> args{"--lang", "uk"};
    args.insert(args.end(), noUnit.begin(), noUnit.end());
    const ProcessResult none = runCli(args);
    EXPECT_EQ(none.exitCode, englishNoUnit.exitCode);
    EXPECT_TRUE(contains(none.err, "gps-update-cli: Пристрій не знайдено: підключіть пристрій у режимі DFU "
                                   "або вкажіть --sim DIR."))
        << none.err;

    const ProcessResult missing = runCli({"--lang", "uk", "memory", "read", "--length", "4", "-o", out});
    EXPECT_EQ(missing.err, "Не вказано обов’язковий параметр --address\nДокладніше: запустіть із --help.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// CLI11's words for the mistakes people make most, in ours; the exit status is the English
// run's.
TEST(CliLanguage, CommandLineMistakesAreToldInRussian) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{}, "Не указана команда"},
        {{"devices", "extra"}, "Лишний аргумент: extra"},
        {{"memory", "read", "--alt", "300", "--address", "0", "--length", "1", "-o", "x"},
         "--alt: значение 300 вне диапазона от 0 до 255"},
        {{"settings", "defaults", "--model", "3"}, "--model: значения 3 нет среди {1,2}"},
        {{"--all", "--device", "x", "devices"}, "--device несовместим с --all"},
        {{"update", "--set", "1=2"}, "--set требует --auto-apply"},
        {{"--device"}, "--device: не указано значение PATH|PORT|SERIAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ProcessResult english = runCli(c.args);
        std::vector<std::string> args{"--lang", "ru"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult russian = runCli(args);
        EXPECT_EQ(russian.exitCode, english.exitCode);
        EXPECT_EQ(russian.err, c.says + "\nПодробнее: запустите с --help.\n");
    }
}

TEST(CliLanguage, LinesScriptsReadAreTheEnglishOnes) {
    TempDir dir;
    writeAll(dir / "cameras.txt", CAMERAS);
    const std::string a = (dir / "a").string(), b = (dir / "b").string();
    // Each run writes files of its own; what it prints must not differ by more than their names.
    int run = 0;
    auto commands = [&] {
        const std::string n = std::to_string(run++);
        const std::string imported = (dir / ("imported" + n + ".txt")).string();
        return std::vector<std::vector<std::string>>{
            {"--sim", a, "devices"},
            {"--sim", a, "model"},
            {"db", "import", (dir / "cameras.txt").string(), "-o", imported},
            {"settings", "defaults", "--model", "2"},
            {"--sim", a, "settings", "apply", "--set", "13=AUTO", "--dry-run"},
        };
    };
    std::vector<ProcessResult> english;
    for (const auto& args : commands()) english.push_back(runCli(args));
    ASSERT_EQ(english[2].out, "added 2, duplicates 1, skipped 0\n") << english[2].err;
    for (const Way& way : russianWays()) {
        SCOPED_TRACE(way.name);
        const auto all = commands();
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i][all[i].size() > 2 ? 2 : 0]);
            const ProcessResult russian = way.run(all[i]);
            EXPECT_EQ(russian.exitCode, english[i].exitCode) << russian.err;
            // The options' labels are texts for people; their numbers and values are not.
            EXPECT_EQ(withoutLabels(russian.out), withoutLabels(english[i].out));
        }
    }

    // --all: one result line per unit, its tokens in English; the summary for people.
    const std::vector<std::string> every{"--sim", a, "--sim", b, "--all", "settings", "apply", "--dry-run"};
    const ProcessResult englishAll = runCli(every);
    ASSERT_EQ(englishAll.exitCode, 0) << englishAll.err;
    EXPECT_TRUE(contains(englishAll.out, "2 of 2 units done\n")) << englishAll.out;
    std::vector<std::string> ruEvery{"--lang", "ru"};
    ruEvery.insert(ruEvery.end(), every.begin(), every.end());
    const ProcessResult russianAll = runCli(ruEvery);
    EXPECT_EQ(russianAll.exitCode, 0) << russianAll.err;
    EXPECT_EQ(tabbedLines(russianAll.out), "sim-1\tdone\nsim-2\tdone\n");
    EXPECT_EQ(tabbedLines(russianAll.out), tabbedLines(englishAll.out));
    EXPECT_TRUE(contains(russianAll.out, "Готово: 2 из 2 устройств\n")) << russianAll.out;
}

// A language with no catalogue: one note, then English, with the same exit statuses.
TEST(CliLanguage, LanguageWithoutCatalogueFallsBackToEnglish) {
    TempDir dir;
    const std::string note = "gps-update-cli: there is no translation into \"xx\"; texts stay in English\n";
    const std::vector<std::vector<std::string>> cases{
        {"--sim", (dir / "a").string(), "devices"},
        {"memory", "read", "--length", "4", "-o", (dir / "x").string()},
        {"--sim", (dir / "a").string(), "settings", "apply", "--set", "13=NOPE"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const ProcessResult english = runCli(args);
        std::vector<std::string> xx{"--lang", "xx"};
        xx.insert(xx.end(), args.begin(), args.end());
        const ProcessResult fallen = runCli(xx);
        EXPECT_EQ(fallen.exitCode, english.exitCode);
        EXPECT_EQ(fallen.out, english.out);
        EXPECT_EQ(fallen.err, note + english.err);
        // Of two --lang, the last counts.
        std::vector<std::string> twice{"--lang", "ru"};
        twice.insert(twice.end(), xx.begin(), xx.end());
        const ProcessResult last = runCli(twice);
        EXPECT_EQ(last.exitCode, english.exitCode);
        EXPECT_EQ(last.err, fallen.err);
    }
}
