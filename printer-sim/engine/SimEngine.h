// One simulated printer: answers every request of the command/reply protocol on the right reply
// pipe with the right head and record size for its type, keeps records and state that move with the
// clock, receives print jobs and firmware, and misbehaves on request through the control channel.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "DeviceModel.h"
#include "FirmwareReceiver.h"
#include "OperationPanel.h"
#include "PrintJobReceiver.h"
#include "RecordStore.h"
#include "printersim/SimPrinter.h"

namespace printersim {

class SimEngine final : public SimPrinter {
public:
    explicit SimEngine(const DeviceModel& model);

    Identity identity() const override;
    std::vector<DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                          Clock::time_point now) override;
    bool controlRequest(bool dataIn, uint8_t recipient, uint8_t request, uint16_t value, uint16_t index,
                        std::vector<uint8_t>& data) override;
    void tick(Clock::time_point now) override;
    std::string control(const std::vector<std::string>& args) override;
    void onUnplug() override;

    int printerType() const override { return m_model.printerType(); }
    std::vector<ReceivedJob> receivedJobs() const override;
    std::vector<uint8_t> record(const std::string& name) const override;
    std::vector<std::string> rejectedRequests() const override;
    std::vector<uint8_t> receivedFirmware() const override;
    int firmwareInstalls() const override;

    static std::string helpText();

    struct Words {
        uint16_t deviceStatus = 1, busy = 0, fatal = 0, cor1 = 0, cor2 = 0, warning = 0;
    };

private:
    // One reply being built: the pipe follows the request code, the head form the command.
    struct Reply {
        int pipe = kPipeReply;
        std::vector<uint8_t> bytes;
    };

    void advance(Clock::time_point now);
    Words liveStatus() const;
    void refreshCurrent();
    std::optional<Reply> handleCommand(std::span<const uint8_t> req);
    std::optional<Reply> handleGetter(uint16_t code, std::span<const uint8_t> req);
    Reply handleSetter(uint16_t code, std::span<const uint8_t> req);
    Reply handlePrinterCommand(uint16_t code, std::span<const uint8_t> req);
    Reply handleJob(uint16_t code, std::span<const uint8_t> req);
    Reply handleFirmware(uint16_t code, std::span<const uint8_t> req);
    Reply handleInkMedia(uint16_t code, std::span<const uint8_t> req);
    Reply bulkPage(uint16_t kind, uint32_t offset);

    Reply reply(uint16_t code, bool longHead, const Words& w, std::span<const uint8_t> data = {},
                uint16_t sub = 0) const;
    Reply refusal(uint16_t code, bool longHead, size_t fixedSize, const std::string& why);
    std::vector<DeviceTransfer> deliver(Reply r);
    void reject(const std::string& why);

    void startBusy(uint16_t busyCode, int ms);
    bool heatersOn() const;
    void spendInk(uint8_t colorMask, int percent);
    void appendMainteLog(uint16_t code, uint16_t param);
    void appendErrorLog(uint32_t kind, uint32_t code);
    void appendHeadLog();
    void appendJobLog(const ReceivedJob& job);
    uint32_t logTime() const;

    mutable std::mutex m_mutex;
    DeviceModel m_model;
    RecordStore m_records;
    PrintJobReceiver m_jobs;
    FirmwareReceiver m_firmware;
    OperationPanel m_panel;
    std::string m_product;

    // Clock and state that moves with it.
    bool m_clockStarted = false;
    Clock::time_point m_start{}, m_now{}, m_last{};
    Clock::time_point m_busyUntil{}, m_printUntil{}, m_printStart{};
    uint16_t m_busyCode = 0;
    int m_jobNumber = 0;
    bool m_online = true;
    int m_heaterTarget[3] = {0, 0, 0};
    bool m_preheat = false;                              // heater operation: always on (XQ, ZW: preheat mode)
    bool m_phaseBusy = false;                            // XQ: a maintenance phase is being carried out
    enum class DocumentBuild { None, Requested, Seen };  // ZW: a menu document is being built
    DocumentBuild m_documentBuild = DocumentBuild::None;
    double m_heaterTemp[3] = {180, 180, 180};
    std::vector<uint8_t> m_inkSet = std::vector<uint8_t>(16, 0);  // last ink-and-media set record

    // Timing of the simulated work.
    int m_busyMs = 1000;
    int m_printMs = 1000;

    // Faults.
    std::optional<Words> m_forced;
    int m_refuse = 0, m_silent = 0, m_delayMs = 0, m_short = -1, m_notReady = 0;
    std::map<uint16_t, int> m_refuseCode;  // requests of a command code still to refuse
    // Soak runs: replies spoiled at random, repeatably for one seed.
    std::mt19937 m_garble;
    int m_garblePermille = 0;
    void Garble(std::vector<uint8_t>& bytes);
    uint32_t m_sequenceId = 1;
    std::optional<uint32_t> m_nextSequenceId;
    int m_sequencePagesLeft = 0;

    std::vector<std::string> m_rejected;
};

}  // namespace printersim
