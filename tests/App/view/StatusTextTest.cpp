// The number formats of the status displays.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "view/StatusText.h"

using namespace statustext;

namespace {

struct Case {
    std::string got;
    std::string want;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(ViewStatusText, TemperaturesInBothUnits) {
    ExpectAll({
        {RoomTemperature(1800, true), " 20 \u00B0C"},  // 20 degrees: 180 ninths, sent in tenths
        {RoomTemperature(1800, false), " 68 \u00B0F"},
        {HeaterSetTemperature(0, true), "OFF"},
        {HeaterSetTemperature(360, true), " 40 \u00B0C"},
        {HeaterSetTemperature(360, false), " 104 \u00B0F"},
        {HeaterTemperature(180, true, true), "+20 \u00B0C"},
        {HeaterTemperature(-90, false, true), " -10 \u00B0C"},
        {HeaterTemperature(-90, false, false), " 14 \u00B0F"},
    });
    EXPECT_EQ(RoomTemperaturePointer(1800), 20);
    EXPECT_EQ(RoomTemperaturePointer(-100), -1);
}

TEST(ViewStatusText, MediaSizesAndNames) {
    const uint8_t paper[8] = {'P', 'A', 'P', 'E', 'R', ' ', 'X', 'Y'};
    const uint8_t shortName[8] = {'A', 'B', 0, 'C', 'D', 'E', 0, 0};
    ExpectAll({
        {MediaWidth(1625, true), "1625"},
        {MediaWidthUnit(true), "mm"},
        {MediaWidth(1625, false), "64"},
        {MediaWidthUnit(false), "inch"},
        {RemainingLength(0, true), "0"},
        {RemainingLength(1500, true), "2"},  // rounds 1.5 m, not the whole-number division's 1
        {RemainingLength(0xFFFFFFFFu, true), "***"},
        {RemainingLengthUnit(false), "ft"},
        {RemainingLengthZW(12345, true, false), "12.3"},
        {RemainingLengthZW(12345, false, false), "40.5"},
        {RemainingLengthZW(12345, true, true), "***"},
        {RemainingLengthZW(0xFFFFFFFFu, true, false), "***"},
        {MediaName(paper), "PAPER "},
        {MediaName(shortName), "AB"},
        {MediaNameZW(4, paper), "05 : PAPER "},
        {InkLevel(-1), "Low"},
        {InkLevel(100), "100"},
    });
}

TEST(ViewStatusText, LampsAndWasteInk) {
    EXPECT_EQ(LampState(2), 1);
    EXPECT_EQ(LampState(1), 2);
    EXPECT_EQ(LampState(0), 0);
    EXPECT_EQ(LampState(3), 0);
    struct Waste {
        uint8_t value;
        int level, picture;
    };
    for (const Waste& w : {Waste{80, 75, 11287}, Waste{100, 100, 11286}, Waste{24, 0, 11285},
                           Waste{0xFF, 100, 11286}, Waste{50, 50, 11285}}) {
        EXPECT_EQ(WasteInkLevel(w.value), w.level) << int(w.value);
        EXPECT_EQ(WasteInkPicture(w.value), w.picture) << int(w.value);
    }
}

}  // namespace
