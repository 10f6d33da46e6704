// What kind of printer the program serves: its family and XQ model group from the model name and the
// capability word, the capability bits, the feature level and the ink count. The one place that reads
// model names and capability bits; everything else asks a PrinterKind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class PrinterFamily { GLN, XQ, ZW };

// The XQ family splits into three model groups: XQ (no -2x), XQ2 (-2x without the XQ3 bit), XQ3.
enum class PrinterModel { GLN, XQ, XQ2, XQ3, ZW };

class PrinterKind {
public:
    static constexpr uint32_t kModelVariantBit = 0x40000000u;
    static constexpr uint32_t kXQ3Bit = 0x20000000u;
    static constexpr uint32_t kExternalDryerBit = 0x10000000u;
    static constexpr uint32_t kFeatureLevelMask = 0x00FFFFFFu;

    PrinterKind() = default;
    PrinterKind(std::wstring_view strModel, uint32_t dwCapability, int nInkColors = 0)
        : m_strModel(strModel), m_dwCapability(dwCapability), m_nInkColors(nInkColors) {}

    // The model-name tests.
    static bool IsGLNName(std::wstring_view strModel);  // VRQKT-1500, VRQKT-1600
    static bool IsXQName(std::wstring_view strModel);   // VRQKT-4100, VRQKT-4300
    static bool Is2xName(std::wstring_view strModel);   // VRQKT-4100-2x, VRQKT-4300-2x
    static bool IsZWName(std::wstring_view strModel);   // VRQKT-2200

    bool IsGLN() const { return IsGLNName(m_strModel); }
    bool IsXQ() const { return IsXQName(m_strModel); }
    bool IsXQ2() const { return Is2xName(m_strModel) && !HasXQ3Bit(); }
    bool IsXQ3() const { return Is2xName(m_strModel) && HasXQ3Bit(); }
    bool IsFamilyXQ() const { return IsXQName(m_strModel) || Is2xName(m_strModel); }
    bool IsZW() const { return IsZWName(m_strModel); }

    // An unknown model counts as GLN, the family whose panels ask the least of a printer.
    PrinterFamily Family() const;
    PrinterModel Model() const;

    // The model variant: other lists and names, the alternative manuals in languages other than
    // Japanese, no fastest print mode.
    bool HasModelVariant() const { return (m_dwCapability & kModelVariantBit) != 0; }
    bool HasXQ3Bit() const { return (m_dwCapability & kXQ3Bit) != 0; }
    // ZW: the external drying system and the reflective-sheet mode.
    bool HasExternalDryer() const { return (m_dwCapability & kExternalDryerBit) != 0; }
    // ZW: the variant with extended ink supply (ink bottles and the reservoir drawer with its remainder
    // sensors, ink remaining in grams, the remove-all-ink and filter-charge commands); the others use packs.
    bool HasExtendedInkSupply() const { return HasModelVariant(); }
    bool UsesInkBottles() const { return HasExtendedInkSupply(); }
    bool UsesInkPacks() const { return !HasExtendedInkSupply(); }
    // ZW: the additional ionizer (the bit that marks XQ3 on the XQ family).
    bool HasExtraIonizer() const { return HasXQ3Bit(); }
    // The low 24 bits: 0 on printers with the first record revision.
    unsigned FeatureLevel() const { return m_dwCapability & kFeatureLevelMask; }
    int InkColors() const { return m_nInkColors; }

    const std::wstring& ModelName() const { return m_strModel; }
    uint32_t Capability() const { return m_dwCapability; }

private:
    std::wstring m_strModel;
    uint32_t m_dwCapability = 0;
    int m_nInkColors = 0;
};
