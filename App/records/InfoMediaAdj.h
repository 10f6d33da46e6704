// The media-adjustment record: feed and bidirectional corrections of the medium being registered
// (GLN 132 bytes, XQ and ZW 244 bytes, host order).
#pragma once

#include "records/InfoData.h"

class CInfoMediaAdj : public CInfoData {};
