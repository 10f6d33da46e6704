#include "RecordPresets.h"

namespace printersim {

const std::vector<RecordDef>& recordDefs() {
    static const std::vector<RecordDef> defs = {
        {"current", 512, 512, 512, "current status (0x9302)"},
        {"printer", 512, 512, 512, "printer information (0x0302, 0x8302)"},
        {"ink", 268, 512, 512, "ink (0x0402, 0x8402)"},
        {"media", 3208, 5128, 5128, "media registrations (0x0502, 0x8502; set 0x0501, 0x8501)"},
        {"head", 508, 676, 676, "heads (0x0602, 0x8602)"},
        {"printarea", 20, 20, 20, "print area (0x0702)"},
        {"adjust", 640, 508, 508, "adjustment values (0x0802, 0x8802; set 0x0801, 0x8801)"},
        {"inkhistory", 5056, 5560, 5560, "ink history, use totals (0x0A02, 0x8A02)"},
        {"mediaadj", 132, 244, 244, "media-registration adjustment (0x0C02, 0x8C02; set 0x0C01, 0x8C01)"},
        {"sensor", 512, 512, 512, "sensors (0x9402)"},
        {"errorlog", 45064, 65024, 65024, "error log (0x0902/0x0020, 0x0021, 0x8902/0x0020, 0x0021)"},
        {"maintelog", 8200, 24064, 24064, "maintenance log (0x0902/0x0030, 0x8902/0x0030)"},
        {"headlog", 372, 8196, 8196, "head-exchange log (0x0902/0x0040, 0x8902/0x0040)"},
        {"totalmaintelog", 0, 21000, 21000, "maintenance totals (0x8902/0x0050)"},
        {"largeloglist", 0, 0, 2, "large-log list (0x8E02/0x0010)"},
        {"clickchargejob", 0, 0, 232404, "usage job log (0x8E02/0x0020)"},
        {"clickchargetotal", 0, 0, 4716, "usage totals (0x8E02/0x0030)"},
        {"sethead", 504, 504, 504, "head settings last written (0x8601/0x0100)"},
        {"headproduct", 504, 0, 0, "head product data last written (0x8601/0x0200)"},
    };
    return defs;
}

int recordSize(const RecordDef& def, const DeviceModel& model) {
    if (model.isGLN()) return def.sizeGLN;
    if (model.isZW()) return def.sizeZW;
    return def.sizeXQ;
}

CurrentLayout currentLayout(const DeviceModel& m) {
    if (m.isGLN()) return {24, 6, 30, 36, 42, 43, 44, 6, 50, 51, 52, 53};
    return {24, 8, 32, 38, 44, 45, 46, 8, 55, 56, 57, 58};
}

namespace {

FieldPreset num(const char* rec, int offset, int width, std::vector<int64_t> values, int count = 1,
                int stride = 0) {
    FieldPreset f;
    f.record = rec;
    f.offset = offset;
    f.width = width;
    f.values = std::move(values);
    f.count = count;
    f.stride = stride;
    return f;
}

FieldPreset text(const char* rec, int offset, int length, std::string t, int count = 1, int stride = 0) {
    FieldPreset f;
    f.record = rec;
    f.offset = offset;
    f.width = 0;
    f.text = std::move(t);
    f.textLength = length;
    f.count = count;
    f.stride = stride;
    return f;
}

// Seconds of 2011-12-15 UTC: a head manufactured in December 2011.
constexpr int64_t kHeadDate = 1323907200;
// A base for log time stamps (2026-01-01 UTC).
constexpr int64_t kLogEpoch = 1767225600;
// An ink cartridge: 440 ml in thousandths of a millilitre, made in autumn 2025.
constexpr int64_t kInkCapacity = 440000;
constexpr int64_t kInkDate = 1760000000;

}  // namespace

std::vector<FieldPreset> presetFields(const DeviceModel& m) {
    const bool gln = m.isGLN(), zw = m.isZW();
    const int colors = m.colors();
    const CurrentLayout cur = currentLayout(m);
    std::vector<FieldPreset> f;

    // Current status: the demonstration status of the family, which every family's check accepts.
    f.push_back(num("current", 4, 2, {1}));            // status code
    f.push_back(num("current", 6, 1, {2}));            // lamp 1 (ONLINE) on
    f.push_back(num("current", 9, 1, {2}));            // lamp 4 (ink)
    f.push_back(num("current", 10, 1, {zw ? 0 : 2}));  // lamp 5, ZW: media registration in use
    f.push_back(num("current", 11, 4, {1800}));        // room temperature, 20 degrees
    f.push_back(num("current", 15, 1, {zw ? 3 : 0}));  // media kind
    f.push_back(num("current", 16, 4, {1625}));        // media width mm
    f.push_back(num("current", 20, 4, {50000}));       // remaining media mm
    f.push_back(text("current", cur.mediaName, cur.mediaNameLength, "PAPER "));
    f.push_back(num("current", cur.heaterTemp, 2, {180}, 3, 2));
    f.push_back(num("current", cur.inkLevel, 1, {100}, cur.inkCount, 1));
    f.push_back(num("current", cur.page, 1, {0}));
    f.push_back(num("current", cur.cursor, 1, {0xFF}));
    f.push_back(num("current", cur.cellCount, 1, {41}));
    if (m.isXQLike()) {
        f.push_back(num("current", 54, 1, {colors == 4 ? 1 : 0}));  // ink-set flag
        f.push_back(num("current", 122, 4, {0x10000000}));
        f.push_back(num("current", 127, 1, {1}, 2, 1));
        f.push_back(num("current", 130, 1, {1}, 13, 1));
        f.push_back(num("current", 152, 2, {1000}));  // maintenance phase word: no phase in progress
        f.push_back(num("current", 224, 1, {0xFF}, 2, 1));
    }
    if (zw) {
        // the printer reports its lengths in both unit systems; the panels read the inch ones in
        // inch mode
        f.push_back(num("current", 100, 4, {64}));    // media width inch (1625 mm)
        f.push_back(num("current", 108, 4, {1625}));  // printable width mm
        f.push_back(num("current", 112, 4, {64}));    // printable width inch
        f.push_back(num("current", 54, 1, {colors != 6 ? 1 : 0}));
        f.push_back(num("current", 120, 1, {1}, 7, 1));
        f.push_back(num("current", 128, 1, {1, 2, 3, 3, 0, 2, 1}, 7, 1));
        f.push_back(num("current", 160, 4, {-1}));
        f.push_back(num("current", 164, 2, {0x8000}));
        f.push_back(num("current", 168, 1, {1}, 2, 1));
        f.push_back(num("current", 171, 1, {1}));
        f.push_back(num("current", 320, 1, {0x4A, 0x4F, 0x42, 0xE3, 0x81, 0xB1}, 6, 1));  // "JOB" + one kana
    }

    // Printer information: what discovery and the probes read (capability, serial, language, units,
    // ink set) and the firmware version text that Tintlink parses.
    f.push_back(num("printer", 8, 4, {static_cast<int64_t>(m.capability())}));
    f.push_back(text("printer", 12, 8, m.serial()));
    f.push_back(text("printer", 260, 16, m.firmware()));
    f.push_back(text("printer", 276, 16, "1.00"));
    if (gln) {
        f.push_back(text("printer", 0, 8, "TINTARA "));
        f.push_back(num("printer", 22, 1, {1}));  // printer language
        f.push_back(text("printer", 27, 10, m.model()));
        f.push_back(num("printer", 58, 1, {colors}));  // ink slots
        f.push_back(num("printer", 59, 1, {colors}));  // ink colours
        f.push_back(text("printer", 308, 16, "1.00"));
        f.push_back(text("printer", 324, 16, "1.00"));
        f.push_back(text("printer", 370, 32, m.model()));  // device id
        f.push_back(num("printer", 402, 1, {1}));          // USB high speed
        f.push_back(num("printer", 403, 1, {100}));        // daily maintenance rate
    } else {
        f.push_back(num("printer", 28, 1, {zw ? (colors == 7 ? 1 : 0) : (colors == 4 ? 1 : 0)}));
        f.push_back(num("printer", 31, 1, {1}));           // printer language
        f.push_back(text("printer", 320, 32, m.model()));  // device id
        f.push_back(num("printer", 302, 1, {1}));          // USB high speed
        if (zw) f.push_back(num("printer", 57, 1, {1}));   // bit 0: trace data can be downloaded
        f.push_back(text("printer", 384, 16, "1.00"));
        f.push_back(text("printer", 400, 16, "1.00"));
        f.push_back(text("printer", 416, 16, "1.00"));
    }

    // Ink: one entry per slot.
    if (gln) {
        // Entry k at 4 + 44k: slot number, state, level (0..128) at 12, ink type at 16, capacity and
        // used amount (thousandths of a millilitre) at 20 and 24, manufacture date at 36.
        f.push_back(num("ink", 4, 4, {1, 2, 3, 4, 5, 6}, 6, 44));
        f.push_back(num("ink", 16, 4, {128}, 6, 44));
        f.push_back(num("ink", 20, 4, {1}, 6, 44));
        f.push_back(num("ink", 24, 4, {kInkCapacity}, 6, 44));
        f.push_back(num("ink", 40, 4, {kInkDate}, 6, 44));
    } else {
        const int entries = zw ? colors : 8;
        // Entry k at 4 + 40k: slot number, state, colour code at 8, capacity and used amount
        // (thousandths of a millilitre) at 16 and 20, manufacture date at 24.
        f.push_back(num("ink", 4, 4, {1, 2, 3, 4, 5, 6, 7, 8}, entries, 40));
        f.push_back(num("ink", 12, 4, {0, 1, 2, 3, 4, 5, 10, 11}, entries, 40));
        f.push_back(num("ink", 20, 4, {kInkCapacity}, entries, 40));
        f.push_back(num("ink", 28, 4, {kInkDate}, entries, 40));
    }

    // Heads.
    if (gln) {
        f.push_back(text("head", 6, 10, "HEAD#", 6, 84));
        for (int h = 0; h < 6; ++h) f.push_back(num("head", 4 + 84 * h + 58, 2, {127}, 10, 2));
    } else {
        f.push_back(num("head", 4, 4, {kHeadDate}, 8, 84));
        f.push_back(num("head", 8, 4, {0x41424344}, 8, 84));  // letters "ABCD"
        f.push_back(
            num("head", 12, 4, {123456, 123457, 123458, 123459, 123460, 123461, 123462, 123463}, 8, 84));
        f.push_back(num("head", 16, 4, {kHeadDate + 86400 * 30}, 8, 84));  // start of use
        f.push_back(num("head", 24, 4, {250}, 8, 84));                     // rank voltages A and B, 25.0 V
        f.push_back(num("head", 28, 4, {250}, 8, 84));
        f.push_back(num("head", 48, 2, {2}, 8, 84));  // jam counter
        f.push_back(num("head", 50, 2, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x400, 0x800}, 8, 84));
        f.push_back(text("head", 56, 8, "HEAD#", 8, 84));
        for (int h = 0; h < 8; ++h) f.push_back(num("head", 4 + 84 * h + 60, 2, {254}, 10, 2));
        if (zw) f.push_back(num("head", 4 + 82, 2, {0x3FF}, 8, 84));
    }

    // Media registrations: 20 named slots with a plain feed correction.
    if (gln) {
        f.push_back(text("media", 4, 6, "PAPR#", 20, 160));
        f.push_back(num("media", 4 + 6, 1, {1}, 20, 160));      // Registration
        f.push_back(num("media", 4 + 8, 2, {10000}, 20, 160));  // FeedRevise
        f.push_back(num("media", 4 + 104, 1, {2}, 20, 160));    // SmartPass
        f.push_back(num("media", 4 + 110, 2, {10}, 20, 160));   // ScanWait
        f.push_back(num("media", 4 + 116, 4, {-1}, 20, 160));   // RestLength
    } else {
        f.push_back(text("media", 4, 8, "MEDIA#", 20, 256));
        f.push_back(num("media", 4 + 8, 1, {1}, 20, 256));
        f.push_back(num("media", 4 + 12, 4, {-1}, 20, 256));
        f.push_back(num("media", 4 + 16, 2, {10000}, 20, 256));
        f.push_back(num("media", 4 + 188, 2, {10}, 20, 256));
        if (!zw) f.push_back(num("media", 4 + 252, 1, {2}, 20, 256));  // SmartPass
    }

    // Print area: media size, then the left and right margins of the normal and the fine-draft mode (0.1 mm).
    f.push_back(num("printarea", 0, 4, {16250, 50, 50, 30, 30}, 5, 4));
    if (zw) f.push_back(num("adjust", 48, 2, {1500}));
    f.push_back(num("mediaadj", 4, 2, {gln ? 1 : 0}));
    f.push_back(num("mediaadj", 6, 2, {10000}));
    f.push_back(num("inkhistory", 4, 4, {125000, 3000}, 2, 4));  // print distances, mm
    // Ink used per slot, and the last exchange of the first two slots: cartridge id, times, the ink
    // used at the exchange (thousandths of a ml) and the cartridge kind.
    if (gln) {
        f.push_back(num("inkhistory", 24, 4, {1500, 1510, 1520, 1530, 1540, 1550}, 6, 20));
        f.push_back(num("inkhistory", 144, 4, {0x05}, 6, 8));  // ink-use marks
        for (int s = 0; s < 2; ++s) {
            const int e = 256 + 800 * s;
            f.push_back(num("inkhistory", e, 4, {0x01234567, 0x89ABCDEF}, 2, 4));
            f.push_back(num("inkhistory", e + 8, 4,
                            {kLogEpoch - 40 * 86400, kLogEpoch - 100 * 86400, 1234567}, 3, 4));
            f.push_back(num("inkhistory", e + 24, 2, {1}));
        }
    } else {
        f.push_back(num("inkhistory", 32, 4, {1500, 1510, 1520, 1530, 1540, 1550, 1560, 1570}, 8, 24));
        for (int s = 0; s < 2; ++s) {
            const int e = 256 + 640 * s;
            f.push_back(num("inkhistory", e, 4, {0x01234567, 0x89ABCDEF}, 2, 4));
            f.push_back(
                num("inkhistory", e + 8, 4, {s == 0 ? 3 : 5, 1}, 2, 4));  // colour code, cartridge type
            // The word at 16 is a 0/1 flag to the program's range check: no start time is kept there.
            f.push_back(num("inkhistory", e + 16, 4, {0, kLogEpoch - 100 * 86400, 1234567}, 3, 4));
        }
    }

    if (gln) {
        f.push_back(num("sensor", 4, 4, {25}, 6, 4));
        f.push_back(num("sensor", 36, 4, {500}, 6, 4));
    } else {
        f.push_back(num("sensor", 116, 4, {500}, zw ? 2 * colors : 16, 4));
        if (!zw) f.push_back(num("sensor", 249, 1, {1}));  // front cover closed
    }

    // Logs: a 4-byte head (the number of entries held), then entries, the newest first. Error entry
    // (44 bytes): time, kind, code word at 12; maintenance entry (8 bytes): time, event code; head
    // exchange entry (32 bytes): packed date, batch letters, colour number, serial, replacement time.
    // A warning, a fatal error, a skew (both of the kind the report tables count) and a correctable
    // error; then a power-on, a normal cleaning, a power-off and the power-on before it.
    const int64_t fatal = gln ? 0x1106 : zw ? 0x4501 : 0x1906, skew = zw ? 0x7140 : 0x7120, counted = 0x300;
    f.push_back(num("errorlog", 0, 4, {4}));
    f.push_back(num("errorlog", 4, 4,
                    {kLogEpoch - 3600, kLogEpoch - 7200, kLogEpoch - 43200, kLogEpoch - 86400}, 4,
                    44));                                                 // time
    f.push_back(num("errorlog", 8, 4, {4, counted, counted, 2}, 4, 44));  // kind
    f.push_back(num("errorlog", 16, 4, {0x21, fatal, skew, 7}, 4, 44));   // code word
    f.push_back(num("errorlog", 24, 4, {0x21, 0, 0, 0}, 4, 44));          // warning bits
    const int64_t powerOn = zw ? 0x97 : 15, powerOff = zw ? 0x98 : 16, cleaning = zw ? 18 : 8;
    f.push_back(num("maintelog", 0, 4, {4}));
    f.push_back(num("maintelog", 4, 4,
                    {kLogEpoch - 1800, kLogEpoch - 3000, kLogEpoch - 5400, kLogEpoch - 7200}, 4, 8));
    f.push_back(num("maintelog", 8, 4, {powerOn, cleaning, powerOff, powerOn}, 4, 8));
    f.push_back(num("headlog", 0, 4, {1}));
    if (!gln) {
        f.push_back(num("headlog", 4, 2, {(11 << 9) | (12 << 5) | 15}));  // 2011-12-15
        f.push_back(text("headlog", 6, 4, "ABCD"));
        f.push_back(num("headlog", 10, 2, {1}));  // colour number (slot 1)
        f.push_back(num("headlog", 12, 4, {123456}));
        f.push_back(num("headlog", 16, 4, {kLogEpoch - 30 * 86400}));  // replacement time
        f.push_back(num("headlog", 22, 2, {0x0001}));
        f.push_back(num("totalmaintelog", 0, 4, {40, 12, 3, 1, 0, 7}, 6, 4));
        // Diagnosis scores of the twelve maintenance items: last month, overall, then the two totals.
        f.push_back(
            num("totalmaintelog", 20932, 1, {95, 90, 100, 85, 100, 100, 80, 100, 95, 100, 90, 100}, 12, 1));
        f.push_back(
            num("totalmaintelog", 20964, 1, {92, 88, 97, 84, 99, 100, 78, 96, 93, 98, 91, 97}, 12, 1));
        f.push_back(num("totalmaintelog", 20996, 1, {94, 92}, 2, 1));
    }
    if (zw) {
        f.push_back(num("largeloglist", 0, 1, {0x00, 0x06}, 2, 1));
        f.push_back(num("clickchargejob", 0, 4, {0}));
        f.push_back(num("clickchargetotal", 0, 4, {0, 0, 0, 0}, 4, 4));
    }
    return f;
}

}  // namespace printersim
