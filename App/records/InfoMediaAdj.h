// The media-adjustment record: feed and bidirectional corrections of the medium being registered
// (GLN 132 bytes, XQ and ZW 244 bytes, host order).
#pragma once

#include "records/InfoData.h"
#include "records/RecordField.h"

class CInfoMediaAdj : public CInfoData {
public:
    // The same in every family: the switches of the printer's adjustments and the feed correction
    // in hundredths of a percent (10000 = 100.00 %).
    static constexpr RecordField AdjustFlag{4, 2, false};
    static constexpr RecordField FeedAdjustVal{6, 2, true};
};
