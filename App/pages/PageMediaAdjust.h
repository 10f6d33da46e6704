// Base of the media adjustment pages: the feed and bidirectional corrections of the loaded media,
// printed as patterns, entered on the page or in the correction-value dialogs and sent with Set.
#pragma once

#include <functional>

#include "pages/Page.h"
#include "records/InfoMediaAdj.h"

class CPageMediaAdjust : public CPage {
public:
    // The flag word never counts as a change: the modified test takes the snapshot's over the
    // working record's before it compares.
    static void CopyAdjustFlag(CInfoMediaAdj& destination, const CInfoMediaAdj& source) {
        SetField(destination, CInfoMediaAdj::AdjustFlag, GetField(source, CInfoMediaAdj::AdjustFlag));
    }
};
