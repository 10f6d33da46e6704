// The steps of a ZW manual log save, run one after another on the log-save worker: save all logs,
// fetch the printer's menu documents and trace, pack the log folder. Each step has a weight (its
// expected milliseconds, its share of the progress bar) and a cancel flag. Tasks are owned and deleted
// through this base.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sys/CriticalSection.h"

class CLogStringPlotter;

class LogSaveTask {
public:
    LogSaveTask() = default;
    virtual ~LogSaveTask() = default;
    LogSaveTask(const LogSaveTask&) = delete;
    LogSaveTask& operator=(const LogSaveTask&) = delete;

    virtual int Run() = 0;  // non-zero: success
    virtual int Weight() = 0;
    virtual void Cancel();
    virtual bool IsCancelled();

private:
    CCriticalSection m_cs;
    uint8_t m_bCancel = 0;
};

class TaskSaveLog : public LogSaveTask {
public:
    int Run() override;  // fails only on result 1 of the save
    int Weight() override { return 3000; }
    std::wstring m_strFolder;
    CLogStringPlotter* m_pPlotter = nullptr;
};

class TaskSavePDF : public LogSaveTask {
public:
    int m_nLanguage = 0;
    std::wstring m_strFolder;
    std::string m_strFileName;
};

class TaskSavePDF_ZK : public TaskSavePDF {
public:
    // A language outside 0..7 becomes 0; the generate flag is !bNoGenerate.
    void SetParam(int nLanguage, const std::wstring& strFolder, bool bNoGenerate);
    int Run() override;
    int Weight() override;
    bool Generate();
    bool Download();
    bool IsGenerating() const { return m_bGenerate != 0; }

    // The document build is watched in polls 500 ms apart; a printer that never starts or never ends
    // it gives up after these many polls (the build itself takes some 15 seconds).
    static constexpr int kStartPolls = 120;
    static constexpr int kFinishPolls = 1200;

private:
    uint8_t m_bGenerate = 0;
};

class TaskSaveTraceZK : public LogSaveTask {
public:
    void SetFolder(const std::wstring& strFolder) { m_strFolder = strFolder; }
    int Run() override;
    int Weight() override { return 5000; }

private:
    std::wstring m_strFolder;
};

class TaskZip : public LogSaveTask {
public:
    int Run() override;
    int Weight() override { return 1500; }
};

// The menu documents by language index.
extern const char* const kMenuDocumentNames[8];
