// The head choice before a head operation as data: which selection dialog asks, with which caption
// and message, and how the dialog's colour mask becomes the parameter of the printer's request; and
// the head cleaning of each family as a table row (choice, waste-ink question, request). The simple
// panels and the maintenance pages of every family run their cleanings through these.
#pragma once

#include <cstdint>

#include "res/named_ids.h"

enum class HeadDialog { SelectXQ, AllXQ, SelectGroupZW, AllGroupZW, AutoNozzleMapZW, InkOperationZW };
// How the dialog's mask (one bit per ink colour) becomes the request's parameter.
enum class HeadMask { AsChosen, XQ, GroupZW };

struct HeadChoice {
    HeadDialog dialog;
    int nCaptionId;
    int nMessageId;
    HeadMask mask;
};

// Asks with the printer's ink count; OK gives the request's parameter in nParameter.
bool AskHeadChoice(const HeadChoice& choice, int& nParameter);

// The maintenance request of a family (the GLN request carries no parameter).
enum class MainteRequest { GLN, XQ, ZW };
bool SendMainteRequest(MainteRequest request, uint16_t wCode, uint16_t wParameter);

// A family's head cleaning: the head choice (none: all heads), the choice while the printer asks
// for all heads at once (none: the same), whether the waste-ink question comes before the request.
struct CleaningFlow {
    const HeadChoice* pChoice;
    const HeadChoice* pAllHeadsChoice;
    bool bConfirm;
    MainteRequest request;

    const HeadChoice* ChoiceFor(bool bAllHeads) const {
        return bAllHeads && pAllHeadsChoice ? pAllHeadsChoice : pChoice;
    }
};

namespace heads {

inline constexpr uint16_t kCleaningCode = 20;

inline constexpr HeadChoice kCleanXQ{HeadDialog::SelectXQ, IDS_HEAD_SELECTION, IDS_SELECT_THE_HEADS_TO_RUN,
                                     HeadMask::XQ};
inline constexpr HeadChoice kCleanAllXQ{HeadDialog::AllXQ, IDS_HEAD_SELECTION, IDS_SELECT_THE_HEADS_TO_RUN,
                                        HeadMask::XQ};
// Heads or tubes: the first-generation XQ cleaning, ink charge and removal.
inline constexpr HeadChoice kTubesXQ{HeadDialog::SelectXQ, IDS_HEAD_TUBE_SELECTION,
                                     IDS_SELECT_THE_HEADS_TUBES_TO, HeadMask::XQ};
inline constexpr HeadChoice kCleanGroupZW{HeadDialog::SelectGroupZW, IDS_HEAD_SELECTION,
                                          IDS_SELECT_THE_HEADS_TO_RUN, HeadMask::GroupZW};
inline constexpr HeadChoice kCleanAllGroupZW{HeadDialog::AllGroupZW, IDS_HEAD_SELECTION,
                                             IDS_SELECT_ALL_HEADS_ONCE_A, HeadMask::GroupZW};
// The automatic nozzle map takes the dialog's own mask.
inline constexpr HeadChoice kAutoNozzleMapZW{HeadDialog::AutoNozzleMapZW, IDS_HEAD_SELECTION,
                                             IDS_SELECT_THE_HEADS_TO_RUN, HeadMask::AsChosen};

// The ink operations of the ZW head service.
inline constexpr HeadChoice kInkOperationZW{HeadDialog::InkOperationZW, IDS_SERVICE_SELECT_CAPTION,
                                            IDS_SERVICE_SELECT_MESSAGE, HeadMask::GroupZW};

// The simple panels' cleaning button.
inline constexpr CleaningFlow kCleaningGLN{nullptr, nullptr, false, MainteRequest::GLN};
inline constexpr CleaningFlow kCleaningXQ{&kTubesXQ, nullptr, true, MainteRequest::XQ};
inline constexpr CleaningFlow kCleaning2XQ{&kCleanXQ, &kCleanAllXQ, true, MainteRequest::XQ};
inline constexpr CleaningFlow kCleaningZW{&kCleanGroupZW, &kCleanAllGroupZW, true, MainteRequest::ZW};

}  // namespace heads
