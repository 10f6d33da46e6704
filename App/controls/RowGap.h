// Hidden rows of a template leave no empty band: what stands below them moves up, and the frames they
// stood in grow shorter.
#pragma once

#include <vector>

#include "platform/ui/Wnd.h"

// Closes the band of the given (hidden) controls of pParent: every other child below the band that
// shares its columns moves up to where the band began, every child that encloses the band (its group
// box) loses the band's height. Answers the height taken out, in pixels (0 when none of the controls
// exists).
int CloseRowGap(CWnd* pParent, const std::vector<int>& hiddenIds);
