#include "records/PrintPatternCodes.h"

#include "records/RecordContext.h"
#include "records/RecordText.h"

int PatternFromModeText(const std::wstring& strText) {
    static constexpr TextCode k[] = {{16170, 10}, {16171, 11}, {16172, 12}, {16173, 13}, {16174, 14}};
    return CodeFromText(strText, k);
}

int PatternFromBiDirTextGLN(const std::wstring& strText) {
    static constexpr TextCode k[] = {{16181, 4}, {16182, 5}, {16183, 6}, {16184, 4}};
    return CodeFromText(strText, k);
}

int PatternFromCheckNumberXQ(const std::wstring& strText) {
    static constexpr TextCode kPlain[] = {{16135, 11}, {16136, 12}, {16137, 13}, {16138, 14}};
    static constexpr TextCode kOther[] = {{16135, 1}, {16136, 2}, {16137, 4}, {16138, 5}};
    return IRecordContext::Current().IsModelXQ() ? CodeFromText(strText, kPlain)
                                                 : CodeFromText(strText, kOther);
}

int PatternFromBiDirTextXQ(const std::wstring& strText) {
    static constexpr TextCode kPlain[] = {{16141, 11}, {16142, 12}, {16143, 13}, {16144, 14}, {16145, 0}};
    static constexpr TextCode kOther[] = {{16141, 1}, {16142, 2}, {16143, 4}, {16144, 5}, {16145, 2}};
    return IRecordContext::Current().IsModelXQ() ? CodeFromText(strText, kPlain)
                                                 : CodeFromText(strText, kOther);
}

int AutoBiDirModeFromTextXQ(const std::wstring& strText) {
    static constexpr TextCode k[] = {{16372, 17}, {16373, 18}, {16374, 19}, {16375, 20}, {16371, 21}};
    return CodeFromText(strText, k);
}

int PatternFromCheckNumberZW(const std::wstring& strText) {
    static constexpr TextCode k[] = {{16135, 101}, {16136, 102}, {16137, 103}, {16138, 104}};
    return CodeFromText(strText, k);
}

int AutoBiDirModeFromTextZW(const std::wstring& strText) {
    static constexpr TextCode kPlain[] = {{16212, 7}, {16213, 8}, {16214, 9}, {16215, 10}, {16211, 11}};
    static constexpr TextCode kVariant[] = {{16349, 7}, {16350, 8}, {16351, 9}, {16352, 10}, {16348, 11}};
    return IRecordContext::Current().HasModelVariant() ? CodeFromText(strText, kVariant)
                                                       : CodeFromText(strText, kPlain);
}
