// Pattern codes of the test-print, media-adjustment and simple panels: the chosen combo-box text to
// the code that goes into an offline- or special-print record; 0 when no text matches.
#pragma once

#include <string>

int PrintModeCodeFromText(const std::wstring& strText);
int PatternFromBiDirTextGLN(const std::wstring& strText);
int PatternFromCheckNumberXQ(const std::wstring& strText);
int BiDirCodeFromTextXQ(const std::wstring& strText);
int QualityCodeFromText(const std::wstring& strText);
int PatternFromCheckNumberZW(const std::wstring& strText);
int SpeedCodeFromText(const std::wstring& strText);
