/*
 * Keeps open device handles with their paths in fixed slots, where a handle of -1 marks a slot as
 * free. Adding, closing and reading a path take m_lock, while Handle reads the atomic without it.
 * A stored handle belongs to the table, which closes it in Close or at destruction.
 */
#include "KtxusbDeviceTable.h"

#include <cstring>

#include "platform/usbdriver/UsbDriver.h"

namespace ktxusb {

KtxusbDeviceTable::KtxusbDeviceTable() = default;

KtxusbDeviceTable::~KtxusbDeviceTable() {
    for (int slot = 0; slot < kSlotCount; ++slot) Close(slot);
}

int KtxusbDeviceTable::KtxusbAddSlot(const std::string& path, int handle) {
    if (handle == usbdriver::kInvalidHandle) return -1;
    std::lock_guard lock(m_lock);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Slot& s = m_slots[static_cast<size_t>(slot)];
        if (s.handle.load() != -1) continue;
        // An embedded NUL is refused because Path reads up to the first one and would return a
        // shortened path.
        if (path.size() >= kPathCapacity || path.find('\0') != std::string::npos) return -1;
        std::memcpy(s.path.data(), path.c_str(), path.size() + 1);
        // Stored last, so the lock-free Handle never reports a slot whose path is not yet written.
        s.handle.store(handle);
        return slot;
    }
    return -1;
}

void KtxusbDeviceTable::Close(int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    std::lock_guard lock(m_lock);
    Slot& s = m_slots[static_cast<size_t>(slot)];
    const int handle = s.handle.exchange(-1);
    if (handle != -1) usbdriver::CloseHandle(handle);
    s.path.fill('\0');
}

int KtxusbDeviceTable::Handle(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return -1;
    return m_slots[static_cast<size_t>(slot)].handle.load();
}

std::string KtxusbDeviceTable::Path(int slot) const {
    if (Handle(slot) == -1) return {};
    std::lock_guard lock(m_lock);
    return std::string(m_slots[static_cast<size_t>(slot)].path.data());
}

namespace {
// Constructed when the library loads, before any export can run; destroyed when it unloads.
KtxusbDeviceTable g_table;
}  // namespace

KtxusbDeviceTable& DeviceTable() { return g_table; }

}  // namespace ktxusb
