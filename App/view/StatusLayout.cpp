// The families' status tables and the formatters that read one field each.
#include "view/StatusLayout.h"

#include "records/InfoData.h"
#include "view/StatusText.h"

namespace statuslayout {

std::string RoomTemperature(const CInfoData& r, const TextField& f, Units u) {
    return statustext::RoomTemperature(r.GetInt32(f.nOffset), u.bCelsius);
}
std::string MediaWidth(const CInfoData& r, const TextField& f, Units u) {
    return statustext::MediaWidth(r.GetUInt32(f.nOffset), u.bMillimetres);
}
std::string MediaWidthUnit(const CInfoData&, const TextField&, Units u) {
    return statustext::MediaWidthUnit(u.bMillimetres);
}
std::string RemainingLength(const CInfoData& r, const TextField& f, Units u) {
    return statustext::RemainingLength(r.GetUInt32(f.nOffset), u.bMillimetres);
}
std::string RemainingLengthUnit(const CInfoData&, const TextField&, Units u) {
    return statustext::RemainingLengthUnit(u.bMillimetres);
}
std::string MediaName(const CInfoData& r, const TextField& f, Units) {
    return statustext::MediaName(r.GetData() + f.nOffset);
}
std::string HeaterSetTemperature(const CInfoData& r, const TextField& f, Units u) {
    return statustext::HeaterSetTemperature(r.GetUInt16(f.nOffset), u.bCelsius);
}
std::string HeaterTemperature(const CInfoData& r, const TextField& f, Units u) {
    const bool heating = (r.GetUInt8(f.nFlagOffset) & f.nFlagMask) != 0;
    return statustext::HeaterTemperature(r.GetInt16(f.nOffset), heating, u.bCelsius);
}

int Lamp(int nValue) { return statustext::LampState(nValue); }
int Warning(int nValue) { return nValue == 1 ? 2 : 0; }
int OnOrOff(int nValue) { return nValue == 1 ? 1 : 0; }

namespace {

constexpr TextField kRoomAndMediaTexts[] = {
    {11244, 11, RoomTemperature}, {11212, 16, MediaWidth},          {11214, -1, MediaWidthUnit},
    {11213, 20, RemainingLength}, {11215, -1, RemainingLengthUnit}, {11210, 24, MediaName},
};

constexpr LampField kLampsGLNAll[] = {
    {11207, 6, Lamp}, {11206, 7, Warning}, {11209, 8, Lamp},
    {11205, 9, Lamp}, {11204, 10, Lamp},   {11246, 43, OnOrOff},
};
constexpr LampField kLampsXQAll[] = {
    {11207, 6, Lamp}, {11206, 7, Warning}, {11209, 8, Lamp},
    {11205, 9, Lamp}, {11204, 10, Lamp},   {11246, 45, OnOrOff},
};

}  // namespace

const std::span<const TextField> kRoomAndMedia(kRoomAndMediaTexts);
const std::span<const TextField> kRoom(kRoomAndMediaTexts, 1);
const std::span<const LampField> kLampsGLN(kLampsGLNAll);
const std::span<const LampField> kLampsXQ(kLampsXQAll);

}  // namespace statuslayout
