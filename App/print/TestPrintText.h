// Small pure functions of the test-print pages: the reports they write into their log, the size
// question, the heater and feed conversions of the settings file and the .bin name parser.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tintlink.h"

struct UsbInfo;
class CUsbVendorTable;

namespace testprint {

// One log entry: the text and whether it is a plain line (else a separator follows).
using LogEntry = std::pair<std::string, bool>;

// Width and height from a name such as "image_1024_600.bin": the last two numbers of 1 or more
// after the first token; 0 and 0 when there are fewer than two.
void ParseBinFileName(const std::string& strPath, int& nWidth, int& nHeight);

// The USB descriptor report.
std::string UsbInfoReport(const UsbInfo& info, const CUsbVendorTable& vendors);

// The print-area report: success with the 20-byte record (big-endian words), or the status words.
std::vector<LogEntry> PrintAreaReport(bool bRead, const uint8_t* pRecord, bool bFineDraft,
                                      const UsbStatusRecord& status);

// The two lines of the size question.
std::string DataSizeQuestion(uint64_t nFileSize, uint64_t nExpected);

// A heater spin value as stored (9 x degrees Celsius; 0 stays 0) and back, by the temperature unit.
int HeaterToStored(int nValue, bool bCelsius);
int HeaterFromStored(int nStored, bool bCelsius);

}  // namespace testprint
