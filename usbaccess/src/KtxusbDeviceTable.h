// The process-wide table of 128 device slots. The slot index is the caller's device handle.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

namespace ktxusb {

class KtxusbDeviceTable {
public:
    static constexpr int kSlotCount = 128;
    static constexpr size_t kPathCapacity = 260;  // at most 259 characters plus the terminator

    KtxusbDeviceTable();   // every slot free
    ~KtxusbDeviceTable();  // closes every open slot, in slot order

    KtxusbDeviceTable(const KtxusbDeviceTable&) = delete;
    KtxusbDeviceTable& operator=(const KtxusbDeviceTable&) = delete;

    // Stores the pair in the lowest free slot. Returns the slot, or -1 for an invalid handle, a full
    // table or a path that does not fit; the caller then still owns the handle.
    int KtxusbAddSlot(const std::string& path, int handle);

    // Closes the slot's handle if it is open and frees the slot; anything else is ignored.
    void Close(int slot);

    // The open slot's device handle, or -1 for a slot outside 0..127 or a free one. Read without the
    // lock: a caller must not close a slot while another of its threads uses it.
    int Handle(int slot) const;

    // The open slot's device path (empty for a bad or free slot).
    std::string Path(int slot) const;

private:
    struct Slot {
        std::array<char, kPathCapacity> path{};
        std::atomic<int> handle{-1};
    };

    mutable std::mutex m_lock;
    std::array<Slot, kSlotCount> m_slots;
};

// The table of this process, set up when the library loads.
KtxusbDeviceTable& DeviceTable();

}  // namespace ktxusb
