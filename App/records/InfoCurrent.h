// The current-status record that the status polls read about twice a second (512 bytes, host order).
#pragma once

#include "records/InfoData.h"

class CInfoCurrent : public CInfoData {
public:
    // Fills bytes 4 to 511 with the family's fixed demonstration status (bytes 0 to 3 stay).
    virtual void SetDemoData() = 0;

protected:
    // The demonstration fields the three families share; o is the family's offset table.
    struct DemoLayout {
        int nNameLength;     // 6 or 8
        int nHeaterSet;      // first heater set temperature
        int nHeaterCurrent;  // first heater temperature
        int nInk;            // first ink level
        int nInkCount;       // 6 or 8
        int nCursor;         // cursor byte; the text length byte follows, then the panel text
        bool bZW;
    };
    void FillDemoCommon(const DemoLayout& o);
};
