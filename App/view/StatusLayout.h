// The status panels' texts and lamps as data: each family lists which control shows which field of
// its current-status record and through which formatter, so the three panels share one loop.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "res/named_ids.h"

class CInfoData;

namespace statuslayout {

struct Units {
    bool bCelsius;
    bool bMillimetres;
};

struct TextField;
using TextFormatter = std::string (*)(const CInfoData& record, const TextField& field, Units units);

struct TextField {
    int nControl;
    int nOffset;  // where the value is in the record; -1: the text takes none
    TextFormatter format;
    int nFlagOffset = -1;  // heater readings: the byte whose bit nFlagMask says the heater is on
    uint8_t nFlagMask = 0;
};

using LampFormatter = int (*)(int nValue);

struct LampField {
    int nControl;
    int nOffset;
    LampFormatter state;
};

// The formatters (statustext's rules applied to the record's fields).
std::string RoomTemperature(const CInfoData& r, const TextField& f, Units u);
std::string MediaWidth(const CInfoData& r, const TextField& f, Units u);
std::string MediaWidthUnit(const CInfoData& r, const TextField& f, Units u);
std::string RemainingLength(const CInfoData& r, const TextField& f, Units u);
std::string RemainingLengthUnit(const CInfoData& r, const TextField& f, Units u);
std::string MediaName(const CInfoData& r, const TextField& f, Units u);
std::string HeaterSetTemperature(const CInfoData& r, const TextField& f, Units u);
std::string HeaterTemperature(const CInfoData& r, const TextField& f, Units u);

int Lamp(int nValue);     // on, blinking or off (statustext::LampState)
int Warning(int nValue);  // 1 shows the warning lamp blinking
int OnOrOff(int nValue);  // 1 on, anything else off

// Room temperature and media of GLN and XQ (ZW shows only the room temperature this way; its media
// texts are its own).
extern const std::span<const TextField> kRoomAndMedia;
extern const std::span<const TextField> kRoom;

// The heater group: set temperatures of the three heaters at nSet, their readings at nSet + 6 and the
// byte of their heating bits at nSet + 12 (GLN 30, XQ and ZW 32).
constexpr std::array<TextField, 6> HeaterTexts(int nSet) {
    return {{{IDC_INFO_SET_TEMP1, nSet, HeaterSetTemperature},
             {IDC_INFO_SET_TEMP2, nSet + 2, HeaterSetTemperature},
             {IDC_INFO_SET_TEMP3, nSet + 4, HeaterSetTemperature},
             {IDC_INFO_HEATER_TEMP1, nSet + 6, HeaterTemperature, nSet + 12, 1},
             {IDC_INFO_HEATER_TEMP2, nSet + 8, HeaterTemperature, nSet + 12, 2},
             {IDC_INFO_HEATER_TEMP3, nSet + 10, HeaterTemperature, nSet + 12, 4}}};
}

// The lamps of GLN and XQ.
extern const std::span<const LampField> kLampsGLN;
extern const std::span<const LampField> kLampsXQ;

}  // namespace statuslayout
