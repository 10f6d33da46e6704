// Pattern codes of the test-print, media-adjustment and simple panels: the chosen combo-box text to
// the code that goes into an offline- or special-print record; 0 when no text matches.
#pragma once

#include <string>

int PatternFromModeText(const std::wstring& strText);
int PatternFromBiDirTextGLN(const std::wstring& strText);
int PatternFromCheckNumberXQ(const std::wstring& strText);
int PatternFromBiDirTextXQ(const std::wstring& strText);
int AutoBiDirModeFromTextXQ(const std::wstring& strText);
int PatternFromCheckNumberZW(const std::wstring& strText);
int AutoBiDirModeFromTextZW(const std::wstring& strText);

// The names the simple panels and the media-adjustment pages use.
inline int PrintModeCodeFromText(const std::wstring& strText) { return PatternFromModeText(strText); }
inline int BiDirCodeFromTextXQ(const std::wstring& strText) { return PatternFromBiDirTextXQ(strText); }
inline int QualityCodeFromText(const std::wstring& strText) { return AutoBiDirModeFromTextXQ(strText); }
inline int SpeedCodeFromText(const std::wstring& strText) { return AutoBiDirModeFromTextZW(strText); }
