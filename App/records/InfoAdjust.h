// The adjustment record: the machine-wide mechanical corrections (GLN 640 bytes, XQ and ZW 508
// bytes, host order).
#pragma once

#include "records/InfoData.h"

class CInfoAdjust : public CInfoData {};
