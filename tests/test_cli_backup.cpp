// gps-update-cli backup, restore and update --backup against simulated units, as a user
// runs them: what the unit's flash files hold afterwards, what is printed, the exit status,
// and what the -v trace shows was sent.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "backup/backup_check.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/test_images.h"

using gpsu::test::pattern;
using gpsu::test::runCli;
using gpsu::test::TempDir;
using gpsu::test::writeDfu;

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& p) { return gpsu::test::readBytes(p); }

// The stream is a temporary, so the file is flushed and closed when the statement ends and a
// process started next sees every byte. An existing file is truncated first, so a shorter vector
// leaves no old tail behind.
void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Erase commands and program blocks in a -v trace: what changes flash.
int flashWrites(const std::string& trace) {
    // In DfuSe, data travels in blocks numbered from 2, and commands in block 0, where 0x41 and a
    // four-byte address erase a sector. Setting an address is a block 0 command too, but starts
    // with 0x21 and is not counted. The space after the number matters: "block 2 " and "block 10 "
    // match, "block 1 " does not. The pattern depends on the exact wording of the trace, so if
    // that changes, a count of 0 proves nothing.
    static const std::regex write(R"(DNLOAD block ([2-9]|[1-9][0-9]+) |DNLOAD block 0 length 5 \[ 41 )");
    return int(std::distance(std::sregex_iterator(trace.begin(), trace.end(), write), std::sregex_iterator()));
}

// A snapshot of both flash areas, read from the unit's folder: alt0.bin is the internal flash,
// alt1.bin the external. It does not follow later commands, so a test takes one before a command
// and compares it with a fresh one afterwards.
struct Flash {
    std::vector<std::uint8_t> alt0, alt1;
    static Flash of(const fs::path& unit) { return {bytesOf(unit / "alt0.bin"), bytesOf(unit / "alt1.bin")}; }
    bool operator==(const Flash&) const = default;
};

// Where the external flash differs from before outside [first, end); empty if nowhere.
std::string changedOutside(const Flash& before, const Flash& after, std::uint32_t first, std::uint32_t end) {
    // The range is about the external flash alone, so a change anywhere in the internal flash
    // counts as outside it.
    if (after.alt0 != before.alt0) return "the internal flash changed";
    if (after.alt1.size() != before.alt1.size()) return "the external flash changed size";
    // Equal sizes were checked above, so one index serves both vectors. An offset in alt1.bin is
    // the external flash address itself, and end is excluded: for the database range a change at
    // 0x102FFF is allowed and one at 0x103000 is reported, in decimal.
    for (std::size_t a = 0; a < after.alt1.size(); ++a)
        if (after.alt1[a] != before.alt1[a] && (a < first || a >= end))
            return "the external flash changed at " + std::to_string(a);
    return {};
}

// The images the tests write: three 4 KiB sectors of the external flash from 0x100000 and
// two sectors of the internal flash, with contents that differ between seeds.
constexpr std::uint32_t DB_ADDRESS = 0x100000;
// 3 * 4096 is 0x3000, so the database ends just before 0x103000. It fills whole sectors, so
// erasing them takes no neighbouring bytes along, and tests can demand that everything else stays
// as it was.
constexpr std::uint32_t DB_SIZE = 3 * 4096;

// Pristine units and .dfu images are made once for the suite and must not be changed by a test.
// Each test works on copies in its own folder, here, which is new for each test because the
// framework builds a new fixture object every time.
class CliBackup : public ::testing::Test {
protected:
    // Running the devices command on a new --sim folder is what creates the pristine unit that
    // newUnit copies later. A failed ASSERT leaves this function at once, before the images are
    // written.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        for (int model : {1, 2}) {
            const auto r = runCli({"--sim", pristine(model).string(), "--sim-model", std::to_string(model), "devices"});
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
        // The second argument is the alternate setting: 1 for the external flash, 0 for the
        // internal. 20000 bytes are more than the first 16 KiB sector, so the firmware reaches
        // into a second one. Its patterns use seeds 11 and 12, apart from the database's 1 and 2.
        for (std::uint8_t seed : {1, 2}) {
            writeDfu(db(seed), 1, {{DB_ADDRESS, pattern(DB_SIZE, seed)}});
            writeDfu(fw(seed), 0, {{0x08000000, pattern(20000, std::uint8_t(seed + 10))}});
        }
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static fs::path pristine(int model) { return *dir_ / ("pristine" + std::to_string(model)); }
    static std::string db(std::uint8_t seed) { return (*dir_ / ("db" + std::to_string(seed) + ".dfu")).string(); }
    static std::string fw(std::uint8_t seed) {
        return (*dir_ / ("fw_KT408_" + std::to_string(seed) + ".dfu")).string();
    }

    // A copy of the pristine unit of that model, for this test alone.
    fs::path newUnit(const std::string& name, int model = 1) {
        // Copying a directory creates the target and copies the files directly inside it. The name
        // must be new within the test, since copying onto files that already exist throws.
        const fs::path unit = here / name;
        fs::copy(pristine(model), unit);
        return unit;
    }
    // Simulator options go before the subcommand and its arguments, giving for example: --sim unit
    // --sim-fault stop:erase:2 restore folder.
    static gpsu::test::ProcessResult cli(const fs::path& unit, std::vector<std::string> args,
                                         const std::vector<std::string>& sim = {}) {
        std::vector<std::string> all = {"--sim", unit.string()};
        all.insert(all.end(), sim.begin(), sim.end());
        all.insert(all.end(), args.begin(), args.end());
        return runCli(all);
    }

    // Set before the suite's first test and cleared after its last. The static path helpers
    // dereference it, so they may only be called in between.
    static TempDir* dir_;
    TempDir here;
};

TempDir* CliBackup::dir_ = nullptr;

// Backed up before an update, the unit comes back byte for byte; a second restore finds
// nothing to do and sends no erase and no block. The same on ST's device stack, which must
// never be brought into dfuERROR on the way.
TEST_F(CliBackup, UpdateThenRestoreGivesBackEveryByte) {
    // Both rounds share the folder here, so every unit and backup name carries the profile and the
    // second round does not run into the first one's files.
    for (const char* profile : {"default", "st-stack"}) {
        SCOPED_TRACE(profile);
        const fs::path unit = newUnit(std::string("unit-") + profile);
        const std::vector<std::string> sim = {"--sim-profile", profile};
        const Flash before = Flash::of(unit);
        const fs::path first = here / (std::string("first-") + profile);
        const fs::path second = here / (std::string("second-") + profile);

        auto r = cli(unit, {"backup", "-o", first.string()}, sim);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "Backed up: Internal Flash 1024 KiB, External Flash 8192 KiB into " + first.string() + "\n");
        EXPECT_TRUE(contains(r.err, "backup External Flash 100%")) << r.err;

        // The first backup was taken before this update, so the two backups can only be equal if
        // --backup reads the whole unit before the first write.
        r = cli(unit, {"update", "--backup", second.string(), "--db", db(1), "--fw", fw(1)}, sim);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Without a real change, the restore below would have nothing to do and its checks would
        // prove nothing.
        ASSERT_NE(Flash::of(unit), before) << "the update changed the unit";
        const auto firstBackup = gpsu::checkBackup(first);
        const auto secondBackup = gpsu::checkBackup(second);
        ASSERT_TRUE(firstBackup && secondBackup);
        EXPECT_EQ(firstBackup->bytes, secondBackup->bytes) << "update --backup read the unit before writing it";

        // Only sectors that differ from the backup are written. The 20000 firmware bytes touch two
        // internal sectors (16384 + 3616), and the 12288 database bytes fill three external
        // sectors of 4096.
        r = cli(unit, {"-v", "restore", second.string(), "--verify"}, sim);
        // A verbose trace is long, so a failure shows just its last 3000 characters. The size test
        // keeps the unsigned subtraction from wrapping: with a 500-character trace it would give a
        // huge start position, and substr would throw.
        ASSERT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
        EXPECT_EQ(r.out,
                  "Restored: 2 of 12 sectors of Internal Flash, 3 of 2048 sectors of External Flash; verified\n");
        EXPECT_TRUE(Flash::of(unit) == before) << "restored flash differs from the backed-up flash";
        // A device leaves dfuERROR by a CLRSTATUS request, so looking for both words also catches
        // an error that was entered and then cleared.
        EXPECT_FALSE(contains(r.err, "dfuERROR"));
        EXPECT_FALSE(contains(r.err, "CLRSTATUS"));

        // The other backup holds the same bytes as the one just restored, so no sector differs.
        // The trace is needed here because a rewrite with equal bytes would leave the flash files
        // looking the same.
        r = cli(unit, {"-v", "restore", first.string()}, sim);
        ASSERT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
        EXPECT_EQ(r.out, "Nothing to restore: the unit already holds this backup.\n");
        EXPECT_EQ(flashWrites(r.err), 0);
        EXPECT_TRUE(Flash::of(unit) == before);
    }
}

TEST_F(CliBackup, ADamagedBackupIsRefusedBeforeAnythingIsErased) {
    const fs::path unit = newUnit("unit");
    const fs::path good = here / "good";
    ASSERT_EQ(cli(unit, {"backup", "-o", good.string()}).exitCode, 0);
    ASSERT_EQ(cli(unit, {"update", "--db", db(1)}).exitCode, 0); // so a restore would write
    const Flash updated = Flash::of(unit);

    // One way to spoil a backup folder and the words the refusal must contain. The damage is a
    // std::function because some of the lambdas capture edit and others capture nothing.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    auto edit = [](const fs::path& file, const std::function<void(std::vector<std::uint8_t>&)>& change) {
        auto bytes = bytesOf(file);
        change(bytes);
        writeBytes(file, bytes);
    };
    // The cases cover the manifest, an area's contents and an area's length. Flipping one bit
    // keeps the length, so only the hash can reveal it. One byte less or more is reported as a
    // misfit with the manifest, not as a wrong hash.
    const Case cases[] = {
        {"no manifest", [](const fs::path& d) { fs::remove(d / "manifest.json"); }, "manifest.json is missing"},
        {"manifest cut short",
         [&](const fs::path& d) { edit(d / "manifest.json", [](auto& b) { b.resize(b.size() / 2); }); },
         "manifest.json is damaged: it is not valid JSON"},
        {"manifest of another format",
         [&](const fs::path& d) {
             // The text replaced is 11 characters long, with one space after the colon. The
             // manifest must be written in just that way: if find fails, replace throws and the
             // test ends there.
             edit(d / "manifest.json", [](auto& b) {
                 std::string text(b.begin(), b.end());
                 text.replace(text.find("\"format\": 1"), 11, "\"format\": 7");
                 b.assign(text.begin(), text.end());
             });
         },
         "manifest.json is damaged: its format is 7"},
        {"a byte of an area changed",
         [&](const fs::path& d) { edit(d / "alt1.bin", [](auto& b) { b[b.size() / 2] ^= 0x01; }); },
         "alt1.bin is damaged: its SHA-256 is not the one in manifest.json"},
        {"an area's file missing", [](const fs::path& d) { fs::remove(d / "alt0.bin"); }, "alt0.bin is missing"},
        {"an area's file cut short", [&](const fs::path& d) { edit(d / "alt1.bin", [](auto& b) { b.pop_back(); }); },
         "alt1.bin does not fit its manifest"},
        {"an area's file grown", [&](const fs::path& d) { edit(d / "alt0.bin", [](auto& b) { b.push_back(0); }); },
         "alt0.bin does not fit its manifest"},
    };
    int index = 0;
    // Each case spoils its own copy of the good backup, but all share one unit. That works only
    // because a refused restore leaves the unit as updated, which the last check of each round
    // confirms before the next begins.
    for (const Case& c : cases) {
        const fs::path damaged = here / ("damaged" + std::to_string(index++));
        fs::copy(good, damaged);
        c.damage(damaged);
        const auto r = cli(unit, {"-v", "restore", damaged.string()});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_TRUE(contains(r.err, c.says)) << c.name << ": " << r.err;
        EXPECT_FALSE(contains(r.err, "DNLOAD")) << c.name << ": nothing is sent before the backup is checked";
        EXPECT_TRUE(Flash::of(unit) == updated) << c.name;
    }
}

TEST_F(CliBackup, ABackupOfTheOtherModelIsRefused) {
    // Both directions are tried. The numbers in the names keep the rounds apart: source1 and
    // target2 first, then source2 and target1.
    for (const auto& [from, to] : {std::pair{1, 2}, std::pair{2, 1}}) {
        const fs::path source = newUnit("source" + std::to_string(from), from);
        const fs::path target = newUnit("target" + std::to_string(to), to);
        const fs::path backup = here / ("backup" + std::to_string(from));
        ASSERT_EQ(cli(source, {"backup", "-o", backup.string()}).exitCode, 0);
        const Flash before = Flash::of(target);
        const auto r = cli(target, {"-v", "restore", backup.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(contains(r.err, "gps-update-cli: This backup is of a model " + std::to_string(from) +
                                        " unit; the attached unit is a model " + std::to_string(to) + "\n"))
            << r.err.substr(r.err.size() > 500 ? r.err.size() - 500 : 0);
        // Unlike a damaged backup, this one may cause some DNLOAD requests, such as setting an
        // address to read from. Erases and data blocks are what must not appear.
        EXPECT_EQ(flashWrites(r.err), 0);
        EXPECT_TRUE(Flash::of(target) == before);
    }
}

// A read that fails or is cut short leaves no manifest, says which area and where, and
// (for update --backup) stops the update before its first erase.
TEST_F(CliBackup, AFailedBackupLeavesNoManifestAndNamesAreaAndAddress) {
    struct Case {
        const char* fault;
        const char* says;
        bool update = false;
    };
    // The addresses follow from 2048-byte blocks. The internal flash takes 512 of them, and
    // 0x000F3000 lies 486 blocks into the external flash, so 998 blocks are read before upload
    // 1000 fails. 0x08000064 is 100 bytes past the start, where the short read ended. A refusal at
    // the very first address is told as possible read-out protection, and as certain only with the
    // read-protected fault.
    const Case cases[] = {
        {"vanish:upload:300", "The unit was lost while reading the Internal Flash (alternate setting 0) at 0x08095000"},
        {"fail-upload:1:0x10000-0x10000", "Reading the External Flash (alternate setting 1) failed at 0x00010000"},
        {"short-upload:100", "Reading the Internal Flash (alternate setting 0) failed at 0x08000064"},
        {"silent:upload:1000", "Reading the External Flash (alternate setting 1) failed at 0x000F3000"},
        {"stop:upload:700", "Reading the External Flash (alternate setting 1) failed at 0x0005D000"},
        {"fail-upload:0:0x08000000-0x08000000",
         "The unit refuses to be read: its Internal Flash (alternate setting 0) cannot be read (from 0x08000000; "
         "read-out protection may be on)"},
        {"read-protected",
         "The unit refuses to be read: its Internal Flash (alternate setting 0) cannot be read (from 0x08000000; "
         "read-out protection is on)"},
        {"fail-upload:1:0x10000-0x10000",
         "The backup failed, so nothing was written: Reading the External Flash (alternate setting 1) failed at "
         "0x00010000",
         true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const fs::path unit = newUnit("unit" + std::to_string(index));
        // The index is raised here, after the unit's name has used it, so unit and output folder
        // of a case share a number.
        const fs::path out = here / ("out" + std::to_string(index++));
        const Flash before = Flash::of(unit);
        const std::vector<std::string> args =
            c.update ? std::vector<std::string>{"update", "--backup", out.string(), "--db", db(1)}
                     : std::vector<std::string>{"backup", "-o", out.string()};
        const auto r = cli(unit, args, {"--sim-fault", c.fault});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(contains(r.err, c.says)) << r.err;
        // Restore refuses a folder without manifest.json, so its absence keeps a partial backup
        // from ever being restored.
        EXPECT_FALSE(fs::exists(out / "manifest.json"));
        EXPECT_TRUE(Flash::of(unit) == before);
    }
}

// A restore that meets a fault changes nothing outside the sectors it was writing, and a
// restore run again afterwards finishes the job.
TEST_F(CliBackup, ARestoreThatFailsTouchesOnlyItsSectorsAndCanBeRunAgain) {
    // This unit serves as a template. It is backed up holding database 1 and then updated to
    // database 2, so a restore has exactly the three database sectors to write in every copy.
    const fs::path model = newUnit("model");
    ASSERT_EQ(cli(model, {"update", "--db", db(1)}).exitCode, 0);
    const fs::path backup = here / "backup";
    ASSERT_EQ(cli(model, {"backup", "-o", backup.string()}).exitCode, 0);
    const Flash backedUp = Flash::of(model);
    ASSERT_EQ(cli(model, {"update", "--db", db(2)}).exitCode, 0);
    const Flash changed = Flash::of(model);

    struct Case {
        const char* fault;
        const char* says;
        bool stStackToo = false; // where ST's stack fails its own way (failed work hangs in dfuDNBUSY)
    };
    // With 2048-byte blocks, each 4096-byte sector takes two. Program 2 is therefore the second
    // half of the first sector, at 0x00100800, and program 3 is the start of the second sector, at
    // 0x00101000.
    const Case cases[] = {
        {"vanish:erase:2", "The unit was lost while erasing the External Flash (alternate setting 1) at 0x00101000"},
        {"stop:erase:2", "failed erasing the sector at 0x00101000"},
        {"error:1:0x101000-0x101000", "failed erasing the sector at 0x00101000", true},
        {"vanish:program:2", "The unit was lost while writing the External Flash (alternate setting 1) at 0x00100800",
         true},
        {"silent:program:3", "failed writing the sector at 0x00101000 (at 0x00101000)"},
        {"stop:program:2", "failed writing the sector at 0x00100000 (at 0x00100800)"},
    };
    int index = 0;
    for (const char* profile : {"default", "st-stack"}) {
        for (const Case& c : cases) {
            // The profile is compared through std::string, since comparing two const char pointers
            // would compare addresses, not text. On st-stack only the two marked cases run.
            if (profile == std::string("st-stack") && !c.stStackToo) continue;
            SCOPED_TRACE(std::string(c.fault) + " on " + profile);
            const fs::path unit = here / ("unit" + std::to_string(index++));
            fs::copy(model, unit);
            auto r = cli(unit, {"restore", backup.string()}, {"--sim-profile", profile, "--sim-fault", c.fault});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(contains(r.err, c.says)) << r.err;
            EXPECT_EQ(changedOutside(changed, Flash::of(unit), DB_ADDRESS, DB_ADDRESS + DB_SIZE), "");

            // The same unit is used again, now without the fault. Sectors left erased or half
            // written differ from the backup, so this run writes them, and the whole flash must
            // then equal the backed-up one.
            r = cli(unit, {"restore", backup.string(), "--verify"}, {"--sim-profile", profile});
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_TRUE(Flash::of(unit) == backedUp);
        }
    }
}

} // namespace
