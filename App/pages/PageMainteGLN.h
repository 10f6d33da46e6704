// The GLN maintenance page (templates 12000 detail, 13600 maintenance): the maintenance commands
// and the four due displays of the revise parameters.
#pragma once

#include "pages/PageMainte.h"
#include "records/InfoAdjustGLN.h"
#include "records/InfoPrintArea.h"

class CPageMainteGLN : public CPageMainte {
public:
    CPageMainteGLN();

    void RefreshPage() override;

    // One due display: the static, the record field of its seconds and its failure text.
    struct DueDisplay {
        UINT nStatic;
        RecordField field;
        UINT nFailedId;
        const char* pszTrace;
        bool bHideWhenNotDue;  // the wiper blade: shown only as a due mark
    };
    static const DueDisplay kDueDisplays[4];

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    bool SendMainte(uint16_t wCode, uint16_t wParameter) override;
    bool SendSpecialPrint(uint16_t wCode, uint8_t nParameter) override;

private:
    void DisplayLimit(const DueDisplay& display, int nResult);

    CInfoAdjustGLN m_adjust;
    CInfoSpecialPrintGLN m_specialPrint;
};
