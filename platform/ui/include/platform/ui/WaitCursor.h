#pragma once
// CWaitCursor: the wait cursor for the lifetime of the object (nesting allowed).
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();      // shows the wait cursor again after a box has changed it
    static int Depth();  // how many are alive (for tests)
};
