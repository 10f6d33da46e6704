// The main window: a frame without a menu around the view. It remembers its window state for the
// next start and asks the visible panel before the first close.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;

protected:
    void OnClose() override;
    void OnDestroy() override;
};
