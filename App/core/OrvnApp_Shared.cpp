// COrvnApp: the list of attached printers shared by all instances, the choice of this instance's
// printer and the hand-over of a printer to a freshly started copy.
#include <cstring>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/Process.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/StartupEvent.h"
#include "platform/sys/Thread.h"
#include "platform/sys/ThreadMessagePort.h"
#include "platform/ui/ComboBox.h"

namespace {

// A printer-supplied ANSI field of the shared entry, read only up to its own size.
std::wstring Field(const char* p, size_t size) { return orvn::FromUtf8(std::string(p, strnlen(p, size))); }

}  // namespace

std::wstring COrvnApp::EntryModel(int i) const {
    return Field(m_pSharedList->entries[i].model, sizeof m_pSharedList->entries[i].model);
}

std::wstring COrvnApp::EntrySerial(int i) const {
    return Field(m_pSharedList->entries[i].serial, sizeof m_pSharedList->entries[i].serial);
}

int COrvnApp::EntryCount() {
    if (!m_pSharedList || !SharedListWhole()) return 0;
    int n = m_pSharedList->count;
    return n < 0 ? 0 : (n > 16 ? 16 : n);
}

// Every use of the list counts its entries first, so this check comes before every use. A list cut
// short is this instance's no more: it goes on with its printer, lists nothing and frees nothing.
bool COrvnApp::SharedListWhole() {
    if (!m_hSharedMapping) return true;
    const bool wasCut = m_hSharedMapping->WasCut();
    if (m_hSharedMapping->CheckWhole()) return true;
    if (!wasCut) m_TraceLog.BootLog(L"ERROR the shared printer list was cut short.\n");
    return false;
}

bool COrvnApp::IsAddInInstalledForEntry(int nIndex) {
    if (!m_pSharedList || !m_pSharedMutex) return false;
    CSingleLock lock(m_pSharedMutex, true);
    if (nIndex < 0 || nIndex >= EntryCount()) return false;
    return IsAddInInstalled(EntryModel(nIndex), m_pSharedList->entries[nIndex].capability);
}

void COrvnApp::FreeEntriesOfGoneOwners() {
    if (!m_pSharedList || !m_pSharedMutex) return;
    CSingleLock lock(m_pSharedMutex, true);
    const uint32_t self = GetCurrentThreadId();
    int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        SharedPrinterEntry& e = m_pSharedList->entries[i];
        // an instance that was killed never freed its printer; its message port shows it is gone
        if (e.owner != 0 && e.owner != self && !IsThreadPortOpen(e.owner)) {
            m_TraceLog.BootLog(L" prn[%d] owner 0x%08x is gone\n", i, e.owner);
            e.owner = 0;
        }
    }
}

void COrvnApp::InitialConnect() {
    if (!m_pSharedList || !m_pSharedMutex) return;
    FreeEntriesOfGoneOwners();
    CSingleLock lock(m_pSharedMutex, true);
    const uint32_t self = GetCurrentThreadId();
    int own = -1, last = -1, bestPriority = 255;
    // A free printer whose family component is missing cannot be served: it is taken only when no
    // free printer of an installed family is there (and then ends the boot with its box).
    struct Candidate {
        int index = -1;
        int priority = 255;
        std::wstring serial;
        void Offer(int i, int p, const std::wstring& s) {
            if (index == -1 || p < priority || (p == priority && s < serial)) {
                index = i;
                priority = p;
                serial = s;
            }
        }
    } installedBest, otherBest;
    int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        const SharedPrinterEntry& e = m_pSharedList->entries[i];
        std::wstring model = EntryModel(i), serial = EntrySerial(i);
        int priority = GetModelPriority(model);
        if (priority == 255) continue;
        m_TraceLog.BootLog(L" prn[%d] 0x%08x, %d, %d, %d, %d, %s, %s\n", i, e.owner, e.deviceIndex,
                           e.language, e.sizeUnit, e.tempUnit, model.c_str(), serial.c_str());
        if (e.owner == self) {
            own = i;
            bestPriority = priority;
            m_TraceLog.BootLog(L" it's mine\n");
            break;
        }
        if (e.owner != 0 || last != -1) continue;
        bool installed = IsAddInInstalled(model, e.capability);
        if (model == m_strLastConnDevice && serial == m_strLastConnSerial && installed) {
            last = i;
            bestPriority = priority;
            m_TraceLog.BootLog(L" it's last connected one\n");
            continue;
        }
        (installed ? installedBest : otherBest).Offer(i, priority, serial);
    }
    const Candidate& chosen = installedBest.index != -1 ? installedBest : otherBest;
    int best = chosen.index;
    if (own == -1 && last == -1) bestPriority = chosen.priority;
    m_TraceLog.BootLog(L" fromProcess: %d\n", own);
    m_TraceLog.BootLog(L" fromIni: %d\n", last);
    m_TraceLog.BootLog(L" find_idx: %d\n", best);
    int choice = own != -1 ? own : (last != -1 ? last : best);
    if (choice >= 0 && choice < count && bestPriority != 255 && ClaimSharedEntry(choice, nullptr))
        NotifyOtherInstances(WM_PRINTER_LIST_CHANGED);
}

bool COrvnApp::ClaimSharedEntry(int nIndex, int* pChanged) {
    if (!m_pSharedList || !m_pSharedMutex) return false;
    CSingleLock lock(m_pSharedMutex, true);
    int count = EntryCount();
    if (nIndex < 0 || nIndex >= count) return false;
    SharedPrinterEntry& e = m_pSharedList->entries[nIndex];
    bool curValid = m_nCurPrnIdx >= 0 && m_nCurPrnIdx < count;
    if (pChanged) {
        *pChanged = 1;
        if (curValid) {
            const SharedPrinterEntry& cur = m_pSharedList->entries[m_nCurPrnIdx];
            if (cur.language == e.language && EntryModel(m_nCurPrnIdx) == EntryModel(nIndex) &&
                EntrySerial(m_nCurPrnIdx) == EntrySerial(nIndex))
                *pChanged = 0;
        }
    }
    if (curValid) m_pSharedList->entries[m_nCurPrnIdx].owner = 0;
    e.owner = GetCurrentThreadId();

    m_nCurDevice = e.deviceIndex;
    m_strCurDevice = EntryModel(nIndex);
    m_strCurSerial = EntrySerial(nIndex);
    int language = GetSettingInt(L"Language");
    m_nLaguage = (language >= 0 && language <= 7) ? language : e.language;
    m_nSizeUnit = e.sizeUnit;
    m_nTempUnit = e.tempUnit;
    m_nInkColors = e.inkColors;
    m_nColorVariant = e.colorVariant;
    m_nPrinterDateFormat = e.dateFormat;
    m_dwCapability = e.capability;
    m_nCurPrnIdx = nIndex;
    // The ink slot count follows the own printer's entry, by its family's rule (XQ: 8 slots whatever
    // the colour count; GLN: its own byte), not the printer probed last.
    m_nInkSlots = ClampInkSlots(e.inkSlots != 0 ? e.inkSlots : e.inkColors);

    m_TraceLog.BootLog(L" m_nCurDevice: %d\n", m_nCurDevice);
    m_TraceLog.BootLog(L" m_strCurDevice: %s\n", m_strCurDevice.c_str());
    m_TraceLog.BootLog(L" m_strCurSerial: %s\n", m_strCurSerial.c_str());
    m_TraceLog.BootLog(L" m_nLaguage: %d\n", m_nLaguage);
    m_TraceLog.BootLog(L" m_nSizeUnit: %d\n", m_nSizeUnit);
    m_TraceLog.BootLog(L" m_nTempUnit: %d\n", m_nTempUnit);
    m_TraceLog.BootLog(L" m_nCurPrnIdx: %d\n", m_nCurPrnIdx);
    return true;
}

int COrvnApp::ClampInkSlots(int nSlots) { return nSlots < 0 ? 0 : (nSlots > 8 ? 8 : nSlots); }

void COrvnApp::NotifyOtherInstances(uint32_t nMessage) {
    if (!m_pSharedList || !m_pSharedMutex) return;
    CSingleLock lock(m_pSharedMutex, true);
    const uint32_t self = GetCurrentThreadId();
    int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        uint32_t owner = m_pSharedList->entries[i].owner;
        if (owner != 0 && owner != self) PostThreadMessage(owner, nMessage, 0, 0);
    }
}

bool COrvnApp::IsModelListedTwice(const std::wstring& strModel, int nDeviceIndex) {
    if (!m_pSharedList || !m_pSharedMutex) return false;
    CSingleLock lock(m_pSharedMutex, true);
    int count = EntryCount();
    for (int i = 0; i < count; ++i)
        if (m_pSharedList->entries[i].deviceIndex != nDeviceIndex && EntryModel(i) == strModel) return true;
    return false;
}

void COrvnApp::RefreshPrinterList() {
    if (!m_pPrinterCombo || !m_pSharedList || !m_pSharedMutex) return;
    m_pPrinterCombo->ResetContent();
    int ownItem = -1;
    {
        CSingleLock lock(m_pSharedMutex, true);
        const uint32_t self = GetCurrentThreadId();
        int count = EntryCount();
        for (int i = 0; i < count; ++i) {
            const SharedPrinterEntry& e = m_pSharedList->entries[i];
            if (e.owner != 0 && e.owner != self) continue;
            std::wstring model = EntryModel(i), serial = EntrySerial(i);
            std::wstring label = model;
            if (IsModelListedTwice(model, e.deviceIndex)) label = model + L" " + serial;
            std::wstring nick = ReadNickname(model, serial);
            if (nick.size() > 15) nick.resize(15);
            if (!nick.empty()) label = nick;
            if (!IsAddInInstalled(model, e.capability)) label = L"? " + label;
            int item = m_pPrinterCombo->AddString(orvn::ToUtf8(label));
            if (item < 0) continue;
            m_pPrinterCombo->SetItemData(item, static_cast<DWORD_PTR>(i));
            // The own entry is selected by its index: two printers may carry the same label.
            if (i == m_nCurPrnIdx) ownItem = item;
        }
    }
    if (ownItem >= 0) m_pPrinterCombo->SetCurSel(ownItem);
}

bool COrvnApp::SelectPrinter(int nIndex) {
    m_bAskBeforeClose = 0;
    int previous = m_nCurPrnIdx;
    int changed = 1;
    if (!ClaimSharedEntry(nIndex, &changed)) return false;
    NotifyOtherInstances(WM_PRINTER_LIST_CHANGED);
    if (!changed) {
        UpdateWindowTitle();
        return true;
    }
    bool started = RestartForPrinter();
    if (started) {
        PostExitCommand();
        m_bHandOverRunning = 1;
    } else if (previous >= 0 && previous != nIndex) {
        // The copy never took the printer: go back to the one this instance still serves.
        ClaimSharedEntry(previous, nullptr);
        NotifyOtherInstances(WM_PRINTER_LIST_CHANGED);
        RefreshPrinterList();
    }
    return started;
}

bool COrvnApp::RestartForPrinter() {
    if (!m_pSharedList || !m_pSharedMutex) return false;
    StartupPlacement placement;
    int rc[4];
    if (GetMainWindowRect(rc)) {
        placement.bPosition = placement.bSize = true;
        placement.x = rc[0];
        placement.y = rc[1];
        placement.cx = rc[2] - rc[0];
        placement.cy = rc[3] - rc[1];
    }
    CStartupEvent event;
    CProcess copy;
    bool started = false;
    int ownIdx = m_nCurPrnIdx;
    int ownDevice = m_nCurDevice;
    {
        CSingleLock lock(m_pSharedMutex, true);
        if (!event.Create()) return false;
        int fd = event.GetHandleValue();
        std::vector<std::string> args = {"/Reboot", std::to_string(fd)};
        int fds[1] = {fd};
        started = copy.Start(orvn::ToUtf8(m_strModulePath), args, &placement, fds);
        event.CloseChildEnd();
        if (started && ownIdx >= 0 && ownIdx < EntryCount()) {
            m_pSharedList->entries[ownIdx].owner = copy.GetPrimaryThreadId();
            m_nCurPrnIdx = -1;
            m_nCurDevice = -1;
        }
    }
    if (!started) {
        m_TraceLog.Add(L"COrvnApp::RestartForPrinter", -1, 0);
        return false;
    }
    // Ends with the copy's signal, or unsignalled when the copy dies first.
    if (event.Wait(INFINITE)) return true;
    m_TraceLog.Add(L"COrvnApp::RestartForPrinter", -1, 1);
    // The copy is gone without taking the printer: the entry is ours again.
    CSingleLock lock(m_pSharedMutex, true);
    if (ownIdx >= 0 && ownIdx < EntryCount() &&
        m_pSharedList->entries[ownIdx].owner == copy.GetPrimaryThreadId()) {
        m_pSharedList->entries[ownIdx].owner = GetCurrentThreadId();
        m_nCurPrnIdx = ownIdx;
        m_nCurDevice = ownDevice;
    }
    return false;
}
