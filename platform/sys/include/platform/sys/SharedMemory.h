#pragma once
#include <cstddef>
#include <string>

// A memory block named across the instances of the program ("OrvnShared"). "Already exists" means that
// another live instance holds the block: an instance that crashed leaves no block behind, so the next
// start is a first instance again. A first instance finds the block zeroed.
class CSharedMemory {
public:
    CSharedMemory() = default;
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;
    ~CSharedMemory();

    // Opens or creates the block `name` of `size` bytes and marks this instance as one of its holders.
    // Fails (with GetLastErrorText) for a bad name, a size of 0, an existing block of another size, or
    // when the block's files were removed while another holder still runs (it would not be shared).
    bool Create(const std::string& name, size_t size);
    // Whether another live instance held the block when Create ran.
    bool AlreadyExists() const { return m_bAlreadyExists; }
    // Maps the whole block read/write; null on failure. Mapping twice returns the same view.
    void* MapView();
    void UnmapView();
    // Whether the block's file still holds the whole block. A file cut short (by anyone, as the files
    // are plain files of the runtime folder) would fault every later access of the view beyond its new
    // end; so the first check that finds it short puts zeroed private memory under the view in its
    // place, which is no longer shared, and answers false from then on.
    bool CheckWhole();
    bool WasCut() const { return m_bCut; }
    // Unmaps and stops holding the block.
    void Close();
    size_t GetSize() const { return m_nSize; }
    const std::string& GetLastErrorText() const { return m_strError; }

private:
    int m_fdData = -1;
    int m_fdLive = -1;
    int m_fdHolder = -1;  // this holder's socket in the abstract namespace
    size_t m_nSize = 0;
    void* m_pView = nullptr;
    bool m_bAlreadyExists = false;
    bool m_bCut = false;
    std::string m_strError;
};
