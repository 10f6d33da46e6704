// The families' status tables and the formatters that read one field each.
#include "view/StatusLayout.h"

#include "records/InfoData.h"
#include "res/named_ids.h"
#include "view/StatusText.h"

namespace statuslayout {

std::string RoomTemperature(const CInfoData& r, const TextField& f, Units u) {
    return statustext::RoomTemperature(r.GetInt32(f.nOffset), u.bCelsius);
}
std::string MediaWidth(const CInfoData& r, const TextField& f, Units u) {
    return statustext::MediaWidth(r.GetUInt32(f.nOffset), u.bMillimetres);
}
// The unit text depends on the chosen units alone, which is why its table entry has offset -1.
std::string MediaWidthUnit(const CInfoData&, const TextField&, Units u) {
    return statustext::MediaWidthUnit(u.bMillimetres);
}
std::string RemainingLength(const CInfoData& r, const TextField& f, Units u) {
    return statustext::RemainingLength(r.GetUInt32(f.nOffset), u.bMillimetres);
}
std::string RemainingLengthUnit(const CInfoData&, const TextField&, Units u) {
    return statustext::RemainingLengthUnit(u.bMillimetres);
}
// Passes a pointer into the record's own bytes, so the record must outlive the call.
std::string MediaName(const CInfoData& r, const TextField& f, Units) {
    return statustext::MediaName(r.GetData() + f.nOffset);
}
std::string HeaterSetTemperature(const CInfoData& r, const TextField& f, Units u) {
    return statustext::HeaterSetTemperature(r.GetUInt16(f.nOffset), u.bCelsius);
}
std::string HeaterTemperature(const CInfoData& r, const TextField& f, Units u) {
    // The heating bit is in another byte than the reading. For heater 2 of XQ (nSet 32) the
    // reading is at 40 and the flag at 44 with mask 2: 0x03 means heating, 0x05 does not.
    const bool heating = (r.GetUInt8(f.nFlagOffset) & f.nFlagMask) != 0;
    return statustext::HeaterTemperature(r.GetInt16(f.nOffset), heating, u.bCelsius);
}

int Lamp(int nValue) { return statustext::LampState(nValue); }
int Warning(int nValue) { return nValue == 1 ? 2 : 0; }
int OnOrOff(int nValue) { return nValue == 1 ? 1 : 0; }

namespace {

// The room temperature must stay the first entry, because kRoom takes just that one from this
// table.
constexpr TextField kRoomAndMediaTexts[] = {
    {IDC_INFO_ROOM_TEMP, 11, RoomTemperature},
    {IDC_INFO_MEDIA_WIDTH, 16, MediaWidth},
    {IDC_INFO_MEDIA_WIDTH_UNIT, -1, MediaWidthUnit},
    {IDC_INFO_MEDIA_LENGTH, 20, RemainingLength},
    {IDC_INFO_MEDIA_LENGTH_UNIT, -1, RemainingLengthUnit},
    {IDC_INFO_MEDIA_NAME, 24, MediaName},
};

constexpr LampField kLampsGLNAll[] = {
    {IDC_LAMP_ONLINE, 6, Lamp}, {IDC_LAMP_DATA, 7, Warning}, {IDC_LAMP_WARNING, 8, Lamp},
    {IDC_LAMP_INK, 9, Lamp},    {IDC_LAMP_MEDIA, 10, Lamp},  {IDC_INFO_HEATER_LAMP, 43, OnOrOff},
};
// Differs from the GLN table only in the heater lamp's byte, 45 instead of 43. In both families it
// directly follows the byte of heating bits, 44 here and 42 for GLN.
constexpr LampField kLampsXQAll[] = {
    {IDC_LAMP_ONLINE, 6, Lamp}, {IDC_LAMP_DATA, 7, Warning}, {IDC_LAMP_WARNING, 8, Lamp},
    {IDC_LAMP_INK, 9, Lamp},    {IDC_LAMP_MEDIA, 10, Lamp},  {IDC_INFO_HEATER_LAMP, 45, OnOrOff},
};

}  // namespace

// The spans refer to the static tables above without copying them, so an entry added there reaches
// the panels through the span.
const std::span<const TextField> kRoomAndMedia(kRoomAndMediaTexts);
const std::span<const TextField> kRoom(kRoomAndMediaTexts, 1);
const std::span<const LampField> kLampsGLN(kLampsGLNAll);
const std::span<const LampField> kLampsXQ(kLampsXQAll);

}  // namespace statuslayout
