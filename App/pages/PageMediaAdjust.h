// Base of the media adjustment pages: the feed and bidirectional corrections of the loaded media,
// printed as patterns, entered on the page or in the correction-value dialogs and sent with Set.
#pragma once

#include <functional>

#include "pages/Page.h"

class CPageMediaAdjust : public CPage {};
