// The printer kind: family and XQ model group from the model name and the XQ3 bit, and the capability
// bits and feature level read from one word.
#include <gtest/gtest.h>

#include "core/PrinterKind.h"

namespace {

struct KindCase {
    const wchar_t* model;
    uint32_t capability;
    PrinterFamily family;
    PrinterModel group;
};

TEST(PrinterKind, FamilyAndModelGroupFollowTheNameAndTheXq3Bit) {
    const KindCase cases[] = {
        {L"VRQKT-1500", 0, PrinterFamily::GLN, PrinterModel::GLN},
        {L"VRQKT-1600", PrinterKind::kXQ3Bit, PrinterFamily::GLN, PrinterModel::GLN},
        {L"VRQKT-4100", PrinterKind::kXQ3Bit, PrinterFamily::XQ, PrinterModel::XQ},
        {L"VRQKT-4300", 0, PrinterFamily::XQ, PrinterModel::XQ},
        {L"VRQKT-4100-2x", 0, PrinterFamily::XQ, PrinterModel::XQ2},
        {L"VRQKT-4300-2x", PrinterKind::kModelVariantBit | 4, PrinterFamily::XQ, PrinterModel::XQ2},
        {L"VRQKT-4300-2x", PrinterKind::kXQ3Bit | 4, PrinterFamily::XQ, PrinterModel::XQ3},
        {L"VRQKT-2200", PrinterKind::kXQ3Bit, PrinterFamily::ZW, PrinterModel::ZW},
        // Names outside the seven, also near misses, count as GLN and are none of the named models.
        {L"", 0, PrinterFamily::GLN, PrinterModel::GLN},
        {L"VRQKT-4100-2X", PrinterKind::kXQ3Bit, PrinterFamily::GLN, PrinterModel::GLN},
        {L"vrqkt-2200", 0, PrinterFamily::GLN, PrinterModel::GLN},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::string(c.model, c.model + std::wcslen(c.model)) << " " << c.capability);
        const PrinterKind kind(c.model, c.capability);
        EXPECT_EQ(kind.Family(), c.family);
        EXPECT_EQ(kind.Model(), c.group);
        EXPECT_EQ(kind.IsXQ3(), c.group == PrinterModel::XQ3);
        EXPECT_EQ(kind.IsXQ2(), c.group == PrinterModel::XQ2);
        EXPECT_EQ(kind.IsXQ(), c.group == PrinterModel::XQ);
        EXPECT_EQ(kind.IsFamilyXQ(), c.family == PrinterFamily::XQ);
    }
    EXPECT_FALSE(PrinterKind(L"VRQKT-4100-2X", 0).IsGLN());
}

TEST(PrinterKind, CapabilityBitsAndFeatureLevelComeFromOneWord) {
    const PrinterKind none(L"VRQKT-2200", 0);
    EXPECT_FALSE(none.HasModelVariant());
    EXPECT_FALSE(none.HasXQ3Bit());
    EXPECT_FALSE(none.HasExternalDryer());
    EXPECT_EQ(none.FeatureLevel(), 0u);

    const PrinterKind all(L"VRQKT-2200", 0xFFFFFFFFu, 6);
    EXPECT_TRUE(all.HasModelVariant());
    EXPECT_TRUE(all.HasXQ3Bit());
    EXPECT_TRUE(all.HasExternalDryer());
    EXPECT_EQ(all.FeatureLevel(), 0x00FFFFFFu);  // the bits above never count as level
    EXPECT_EQ(all.InkColors(), 6);

    EXPECT_EQ(PrinterKind(L"VRQKT-1500", PrinterKind::kModelVariantBit | 3).FeatureLevel(), 3u);
    EXPECT_TRUE(PrinterKind(L"VRQKT-1500", PrinterKind::kExternalDryerBit).HasExternalDryer());
}

}  // namespace
