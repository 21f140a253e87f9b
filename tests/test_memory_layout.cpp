/*
 * Turns memory layout strings into lists of sectors and checks the lookups made on them. Two
 * tables drive most of it: each good string is parsed and sampled at a few sectors, and each bad
 * one must be refused with a sentence holding a given piece. Later tests take the first and the
 * fourth good string by their position, so new entries belong after those. Addresses that may lie
 * just past the end of the 32-bit space are kept in 64 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "device/memory_layout.h"

namespace gpsu {
namespace {

using namespace std::string_literals;

struct SectorProbe {
    std::uint32_t index;
    std::uint32_t start;
    std::uint32_t size;
    std::uint8_t type;
};

struct GoodLayout {
    std::string text;
    std::string name;
    // The number of all sectors; the probes look at only some of them, as a string may describe as
    // many as 65536.
    std::size_t count;
    std::vector<SectorProbe> probes;
};

constexpr std::uint8_t R = SECTOR_READABLE, E = SECTOR_ERASABLE, W = SECTOR_WRITEABLE;

// Counts and sizes are decimal even with leading zeros: 04*016Kg is four sectors of 16 * 1024 =
// 0x4000 bytes, so the next range starts at 0x08000000 + 0x10000 = 0x08010000. M stands for 1024 *
// 1024, and B or a space for single bytes. The type letters a to g run through the combinations of
// the three access bits, as the "Types" entry spells out.
const GoodLayout GOOD_LAYOUTS[] = {
    {"@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg",
     "Internal Flash  ",
     12,
     {{0, 0x08000000, 0x4000, R | E | W},
      {3, 0x0800C000, 0x4000, R | E | W},
      {4, 0x08010000, 0x10000, R | E | W},
      {5, 0x08020000, 0x20000, R | E | W},
      {11, 0x080E0000, 0x20000, R | E | W}}},
    {"@External Flash  /0x00000000/2048*004Kg",
     "External Flash  ",
     2048,
     {{0, 0, 4096, R | E | W}, {1, 4096, 4096, R | E | W}, {2047, 0x7FF000, 4096, R | E | W}}},
    // Several address groups, the second not following the first; indices run on.
    {"@Flash/0x08000000/4*16Kg/0x08010000/1*64Kg",
     "Flash",
     5,
     {{3, 0x0800C000, 0x4000, R | E | W}, {4, 0x08010000, 0x10000, R | E | W}}},
    {"@Mix/0x20000000/2*512 e/0x08000000/1*1Mf",
     "Mix",
     3,
     {{0, 0x20000000, 512, R | W}, {1, 0x20000200, 512, R | W}, {2, 0x08000000, 0x100000, E | W}}},
    {"@Option Bytes  /0x1FFFF800/01*016Be", "Option Bytes  ", 1, {{0, 0x1FFFF800, 16, R | W}}},
    {"@Types/0x0/1*1Ka,1*1Kb,1*1Kc,1*1Kd,1*1Ke,1*1Kf,1*1Kg",
     "Types",
     7,
     {{0, 0x0000, 1024, R},
      {1, 0x0400, 1024, E},
      {2, 0x0800, 1024, R | E},
      {3, 0x0C00, 1024, W},
      {4, 0x1000, 1024, R | W},
      {5, 0x1400, 1024, E | W},
      {6, 0x1800, 1024, R | E | W}}},
    {"@x/0X0800abCD/1*1 a", "x", 1, {{0, 0x0800ABCD, 1, R}}},
    {"@/0x0/1*1Kg", "", 1, {{0, 0, 1024, R | E | W}}},
    // The last sector may end exactly at the top of the address space.
    {"@Top/0xFFFFF000/1*4Kg", "Top", 1, {{0, 0xFFFFF000, 4096, R | E | W}}},
    {"@Many/0x0/65536*1 g", "Many", 65536, {{65535, 65535, 1, R | E | W}}},
};

TEST(MemoryLayout, ParsesGoodStrings) {
    for (const auto& good : GOOD_LAYOUTS) {
        SCOPED_TRACE(good.text);
        std::string error;
        const auto mapping = parseMemoryLayout(good.text, 3, &error);
        ASSERT_TRUE(mapping) << error;
        EXPECT_EQ(mapping->alternate, 3);
        EXPECT_EQ(mapping->name, good.name);
        // Must stop the test on a mismatch, since the probes below rely on the list having this
        // length.
        ASSERT_EQ(mapping->sectors.size(), good.count);
        // The index is the place in the whole list and does not start again with a new address
        // group.
        for (std::size_t i = 0; i < mapping->sectors.size(); ++i) ASSERT_EQ(mapping->sectors[i].index, i);
        for (const auto& probe : good.probes) {
            const auto& sector = mapping->sectors.at(probe.index);
            EXPECT_EQ(sector.address, probe.start) << "sector " << probe.index;
            EXPECT_EQ(sector.size, probe.size) << "sector " << probe.index;
            EXPECT_EQ(sector.access, probe.type) << "sector " << probe.index;
        }
    }
}

TEST(MemoryLayout, SectorsOfTheInternalFlashFollowOneAnother) {
    const auto mapping = parseMemoryLayout(GOOD_LAYOUTS[0].text, 0);
    ASSERT_TRUE(mapping);
    // Each sector must begin where the last one ended. The sum is 4 * 16 + 64 + 7 * 128 = 1024
    // KiB.
    std::uint64_t next = 0x08000000;
    for (const auto& sector : mapping->sectors) {
        EXPECT_EQ(sector.address, next);
        next += sector.size;
    }
    EXPECT_EQ(next, 0x08100000u); // 1 MiB in all
}

TEST(MemoryLayout, SectorAtFindsTheSectorHoldingAnAddress) {
    const auto internal = parseMemoryLayout(GOOD_LAYOUTS[0].text, 0);
    const auto mixed = parseMemoryLayout(GOOD_LAYOUTS[3].text, 0);
    const auto top = parseMemoryLayout("@Top/0xFFFFF000/1*4Kg", 0);
    ASSERT_TRUE(internal && mixed && top);

    struct Case {
        const MemoryLayout* mapping;
        std::uint32_t address;
        int index; // -1: no sector
    };
    // The cases sit on the borders: 0x08003FFF is the last byte of sector 0 and 0x08004000 the
    // first of sector 1. In the mixed layout the groups are listed with the higher address first,
    // so a search that expects rising addresses would miss. The top sector ends at 2 to the power
    // 32, which wraps to 0 in 32 bits.
    const Case cases[] = {
        {&*internal, 0x08000000, 0},  {&*internal, 0x08003FFF, 0},  {&*internal, 0x08004000, 1},
        {&*internal, 0x0801FFFF, 4},  {&*internal, 0x080FFFFF, 11}, {&*internal, 0x08100000, -1},
        {&*internal, 0x07FFFFFF, -1}, {&*mixed, 0x08000000, 2},     {&*mixed, 0x200003FF, 1},
        {&*mixed, 0x20000400, -1},    {&*top, 0xFFFFFFFF, 0},       {&*top, 0xFFFFEFFF, -1},
    };
    for (const auto& c : cases) {
        const MemorySector* sector = c.mapping->sectorAt(c.address);
        if (c.index < 0) {
            EXPECT_EQ(sector, nullptr) << std::hex << c.address;
        } else {
            ASSERT_NE(sector, nullptr) << std::hex << c.address;
            EXPECT_EQ(sector->index, static_cast<std::uint32_t>(c.index)) << std::hex << c.address;
        }
    }
}

// Readable memory runs on across sectors that follow one another, in whatever order the
// string lists them, and stops at a gap or at a sector that cannot be read.
TEST(MemoryLayout, ReadableEndStopsAtAGapOrAnUnreadableSector) {
    // In order of address: readable from 0x1000 to 0x1800, write-only up to 0x1C00, readable again
    // up to 0x2400, then a gap, 1 KiB at 0x3000, and the last 1 KiB of the address space.
    const auto layout = parseMemoryLayout("@x/0x3000/1*1Kg/0x1000/2*1Ka,1*1Kd,2*1Ke/0xFFFFFC00/1*1Ka", 0);
    ASSERT_TRUE(layout);
    struct Case {
        std::uint32_t address;
        // One past the last readable byte, and the address itself if that cannot be read, as with
        // 0x1800 and 0x0FFF. It takes 64 bits because the end can be 0x100000000.
        std::uint64_t end;
    };
    for (const Case& c :
         {Case{0x1000, 0x1800}, Case{0x17FF, 0x1800}, Case{0x1800, 0x1800}, Case{0x1C00, 0x2400}, Case{0x2400, 0x2400},
          Case{0x0FFF, 0x0FFF}, Case{0x3000, 0x3400}, Case{0xFFFFFFFF, 0x100000000}, Case{0x2000, 0x2400}}) {
        EXPECT_EQ(layout->readableEnd(c.address), c.end) << std::hex << c.address;
    }
}

struct BadLayout {
    std::string text;
    std::string because; // a piece of the sentence that must explain the refusal
};

// Several entries sit one step past a limit: 4096 MiB is 2 to the power 32, one more than 32 bits
// hold, and the 65536 sectors are counted over all ranges together. Overlaps are found in either
// order of the groups: two sectors of 4 KiB from 0 reach 0x2000 and so cover 0x1000. The zero byte
// needs the s suffix, without which the text would end before it.
const BadLayout BAD_LAYOUTS[] = {
    {"", "empty"},
    {"Internal Flash/0x08000000/1*1Kg", "'@'"},
    {"@Internal Flash", "no '/'"},
    {"@F/08000000/1*1Kg", "hexadecimal address"},
    {"@F/0x/1*1Kg", "hexadecimal address"},
    {"@F/0xG0/1*1Kg", "hexadecimal address"},
    {"@F/ 0x0/1*1Kg", "hexadecimal address"},
    {"@F/0x100000000/1*1Kg", "32 bits"},
    {"@F/0x0", "'/' should follow the address"},
    {"@F/0x0 /1*1Kg", "'/' should follow the address"},
    {"@F/0x0/", "sector count is missing"},
    {"@F/0x0/*1Kg", "sector count is missing"},
    {"@F/0x0/1x1Kg", "'*'"},
    {"@F/0x0/1*Kg", "sector size is missing"},
    {"@F/0x0/0*1Kg", "no sectors"},
    {"@F/0x0/00*1Kg", "no sectors"},
    {"@F/0x0/1*0Kg", "size 0"},
    {"@F/0x0/1*1Gg", "multiplier"},
    {"@F/0x0/1*1g", "multiplier"},
    {"@F/0x0/1*1kg", "multiplier"},
    {"@F/0x0/1*1", "size multiplier"},
    {"@F/0x0/1*1K", "sector type"},
    {"@F/0x0/1*1Kh", "sector type"},
    {"@F/0x0/1*1KG", "sector type"},
    {"@F/0x0/1*1K`", "sector type"},
    {"@F/0x0/1*1Kg junk", "Unexpected ' '"},
    {"@F/0x0/1*1Kg;", "Unexpected ';'"},
    {"@F/0x0/1*1Kg\0"s, "byte 0x00"},
    {"@F/0x0/1*1Kg,", "sector count is missing"},
    {"@F/0x0/1*1Kg, 1*1Kg", "sector count is missing"},
    {"@F/0x0/1*1Kg/", "hexadecimal address"},
    {"@F/0xFFFFF000/2*4Kg", "run past"},
    {"@F/0xFFFFFFFF/1*2 g", "run past"},
    {"@F/0x0/1*4096Mg", "32 bits"},
    {"@F/0x0/4294967296*1 g", "too large"},
    {"@F/0x0/1*99999999999999999999 g", "too large"},
    {"@F/0x0/65537*1 g", "65536"},
    {"@F/0x0/65536*1 g,1*1 g", "65536"},
    {"@F/0x0/2*4Kg/0x1000/1*4Kg", "overlap"},
    {"@F/0x1000/1*4Kg/0x0/2*4Kg", "overlap"},
    {"@F/0x0/1*4Kg/0x0/1*1 g", "overlap"},
};

TEST(MemoryLayout, RefusesMalformedStringsWithAReason) {
    for (const auto& bad : BAD_LAYOUTS) {
        SCOPED_TRACE(bad.text);
        std::string error;
        EXPECT_FALSE(parseMemoryLayout(bad.text, 0, &error));
        EXPECT_NE(error.find(bad.because), std::string::npos) << error;
        EXPECT_EQ(error.back(), '.') << error;        // a whole sentence
        EXPECT_FALSE(parseMemoryLayout(bad.text, 0)); // no error wanted: still refused
    }
}

TEST(MemoryLayout, EveryCutOfAGoodStringIsRefusedOrParsed) {
    // Cutting the string anywhere must either leave a good string or be refused, never
    // read past the end; the only good cuts end just after a sector type letter.
    const std::string text = GOOD_LAYOUTS[0].text;
    // The whole string is left out. Its name has no g, so a cut ending in g ends after a type
    // letter: here that happens twice, after 04*016Kg and after 01*064Kg.
    for (std::size_t length = 0; length < text.size(); ++length) {
        const auto cut = text.substr(0, length);
        const auto mapping = parseMemoryLayout(cut, 0);
        const bool endsAfterType = length > 0 && cut.back() == 'g';
        EXPECT_EQ(mapping.has_value(), endsAfterType) << cut;
    }
}

} // namespace
} // namespace gpsu
