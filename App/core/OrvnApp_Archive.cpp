// COrvnApp: the log archives.
#include <algorithm>
#include <ctime>

#include "core/DatedSet.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/ZipArchiveWriter.h"

namespace {

std::wstring StampWithoutUnderscore(const COrvnApp& app) {
    std::wstring stamp;
    app.GetTimeStamp(stamp);
    if (!stamp.empty() && stamp.back() == L'_') stamp.pop_back();
    return stamp;
}

// An archive never holds a part of a save: a killed save's set goes, one being written stays out.
void LeaveOutIncompleteSets(ZipArchiveWriter& zip, const std::wstring& logFolder) {
    const std::string folder = orvn::ToUtf8(logFolder) + "/";
    RemoveIncompleteSets(folder);
    for (const std::string& prefix : SetsBeingWritten(folder)) zip.LeaveOut(prefix);
}

}  // namespace

int COrvnApp::CompressLog() {
    std::wstring model = SafeModel(), serial = SafeSerial();
    std::wstring archive =
        m_strModelLogFolder + model + L"-" + serial + L"-" + StampWithoutUnderscore(*this) + L".zip";
    ZipArchiveWriter zip;
    zip.AddExtension(".pdf");
    LeaveOutIncompleteSets(zip, m_strModelLogFolder + serial);
    if (!zip.Open(archive) || !zip.AddFolder(m_strModelLogFolder + serial) || !zip.Close()) {
        zip.Abandon();
        m_TraceLog.Add(L"COrvnApp::CompressLog", -1, 0);
        return 0;
    }
    return 1;
}

bool COrvnApp::SaveClickChargeLog(const std::wstring& strFolder, const void* pJobLog, size_t nJobLog,
                                  const void* pTotalLog, size_t nTotalLog) {
    std::wstring model = SafeModel(), serial = SafeSerial();
    std::wstring name = model + L"-" + serial + L"-ClickCharge-" + StampWithoutUnderscore(*this) + L".zip";
    std::string prefix = orvn::ToUtf8(serial);
    // Kept in the protected settings, never in the program; empty gives a plain archive. A stored
    // password that cannot be opened stops the save: the archive is never written unprotected instead.
    std::wstring password;
    if (!ReadProtectedString(L"ClickChargeLogPassword", password)) {
        m_TraceLog.Add(L"COrvnApp::SaveClickChargeLog", -2, 0);
        return false;
    }
    ZipArchiveWriter zip;
    LeaveOutIncompleteSets(zip, m_strModelLogFolder + serial);
    bool ok = zip.Open(orvn::JoinPath(strFolder, name));
    if (ok) {
        zip.SetPassword(orvn::ToUtf8(password));
        std::fill(password.begin(), password.end(), L'\0');
        ok = zip.AddFolder(m_strModelLogFolder + serial) &&
             zip.AddBuffer(L"CLICKCHARGEJOB.BIN", prefix, pJobLog, nJobLog) &&
             zip.AddBuffer(L"CLICKCHARGETOTAL.BIN", prefix, pTotalLog, nTotalLog) && zip.Close();
    }
    if (!ok) {
        zip.Abandon();
        m_TraceLog.Add(L"COrvnApp::SaveClickChargeLog", -1, 0);
        return false;
    }
    SetSettingInt(L"LastLogTime", static_cast<int>(static_cast<uint32_t>(std::time(nullptr))));
    return true;
}
