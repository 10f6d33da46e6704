// The number formats of the status displays.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "records/InfoCurrentGLN.h"
#include "view/StatusLayout.h"
#include "view/StatusText.h"

using namespace statustext;

namespace {

// Checks the exact texts and numbers that the statustext functions make from raw printer values,
// then checks that the statuslayout tables read those values from the right bytes of a record. The
// format tests gather got/want pairs and compare them in one loop. The table tests fill a cleared
// record at fixed offsets, find a control by its id and compare its text with a direct call of the
// formatter on the same raw value. The wording itself is therefore pinned only in the first half,
// and a changed format shows up there.
struct Case {
    std::string got;
    std::string want;
};

// EXPECT_EQ carries on after a mismatch, so one run reports every wrong case. The printed index
// counts from 0 in the order of the list.
void ExpectAll(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// Heater values count ninths of a degree Celsius: 360 / 9 = 40 °C, and 360 / 5 + 32 = 104 °F. Room
// values are ten times finer, so 1800 is 20 °C. A set value of 0 reads as OFF, not as 0 degrees,
// and the heating flag puts a plus sign in place of the space.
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
    // -100 / 90 is about -1.1, and the pointer value is -1, so negative values are not floored to
    // -2.
    EXPECT_EQ(RoomTemperaturePointer(-100), -1);
}

// Widths convert at 25.4 mm to the inch, so 1625 gives 63.98, shown as 64. The ZW length keeps one
// decimal: 12345 is 12.3 m or 40.5 ft. An all-ones length shows as stars in both forms.
TEST(ViewStatusText, MediaSizesAndNames) {
    // A name is cut after six characters even though the array holds eight. In the second array it
    // ends at the first zero, so the letters behind that zero must not come back.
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

// The lamp values 1 and 2 change places on the way to the display, and both 0 and 3 give 0.
TEST(ViewStatusText, LampsAndWasteInk) {
    EXPECT_EQ(LampState(2), 1);
    EXPECT_EQ(LampState(1), 2);
    EXPECT_EQ(LampState(0), 0);
    EXPECT_EQ(LampState(3), 0);
    struct Waste {
        uint8_t value;
        int level, picture;
    };
    // Levels go down to a step of 25: 80 becomes 75 and 24 becomes 0, where rounding to the
    // nearest step would give 25. 0xFF counts as 100. The picture changes at 75 and again at 100.
    for (const Waste& w : {Waste{80, 75, 11287}, Waste{100, 100, 11286}, Waste{24, 0, 11285},
                           Waste{0xFF, 100, 11286}, Waste{50, 50, 11285}}) {
        // The cast prints the value as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(WasteInkLevel(w.value), w.level) << int(w.value);
        EXPECT_EQ(WasteInkPicture(w.value), w.picture) << int(w.value);
    }
}

}  // namespace

// The status tables: each control reads its own field of the record, in the family's layout.

namespace {

// The first field with the control's id wins. The marker text for an absent control lets a test
// assert that a table leaves a control out.
std::string Shown(std::span<const statuslayout::TextField> fields, int nControl, const CInfoData& record,
                  statuslayout::Units units) {
    for (const auto& f : fields)
        if (f.nControl == nControl) return f.format(record, f, units);
    return "<none>";
}

TEST(StatusLayout, HeaterGroupReadsSetValuesReadingsAndHeatingBitsAtTheFamilysOffsets) {
    for (int set : {30, 32}) {
        SCOPED_TRACE(set);
        CInfoCurrentGLN record;
        record.Clear();
        // Each slot gets its own value, so a wrong offset changes the text: set values of 50, 60
        // and 70 °C, then readings of 40, 41 and 42 °C starting six bytes later.
        for (int i = 0; i < 3; ++i) {
            record.SetUInt16(set + 2 * i, static_cast<uint16_t>(450 + 90 * i));
            record.SetUInt16(set + 6 + 2 * i, static_cast<uint16_t>(360 + 9 * i));
        }
        record.SetUInt8(set + 12, 0x05);  // heaters 1 and 3 heating
        const auto heaters = statuslayout::HeaterTexts(set);
        for (bool c : {true, false}) {
            const statuslayout::Units u{c, true};
            // Control ids run against the record's order: 11235 shows the first set value and
            // 11233 the third, just as 11238 to 11236 show the first to third readings.
            EXPECT_EQ(Shown(heaters, 11235, record, u), HeaterSetTemperature(450, c));
            EXPECT_EQ(Shown(heaters, 11233, record, u), HeaterSetTemperature(630, c));
            EXPECT_EQ(Shown(heaters, 11238, record, u), HeaterTemperature(360, true, c));
            EXPECT_EQ(Shown(heaters, 11237, record, u), HeaterTemperature(369, false, c));
            EXPECT_EQ(Shown(heaters, 11236, record, u), HeaterTemperature(378, true, c));
        }
    }
}

TEST(StatusLayout, RoomAndMediaTextsFollowTheUnits) {
    CInfoCurrentGLN record;
    record.Clear();
    // Width and remaining length are 32-bit fields at bytes 16 and 20, both in millimetres.
    record.SetUInt32(16, 1626);
    record.SetUInt32(20, 5000);
    for (bool mm : {true, false}) {
        const statuslayout::Units u{true, mm};
        EXPECT_EQ(Shown(statuslayout::kRoomAndMedia, 11212, record, u), MediaWidth(1626, mm));
        EXPECT_EQ(Shown(statuslayout::kRoomAndMedia, 11214, record, u), MediaWidthUnit(mm));
        EXPECT_EQ(Shown(statuslayout::kRoomAndMedia, 11213, record, u), RemainingLength(5000, mm));
        EXPECT_EQ(Shown(statuslayout::kRoomAndMedia, 11215, record, u), RemainingLengthUnit(mm));
    }
    EXPECT_EQ(Shown(statuslayout::kRoom, 11212, record, {true, true}),
              "<none>");  // ZW keeps its own media texts
}

}  // namespace
