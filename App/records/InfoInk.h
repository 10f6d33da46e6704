// The ink record: one entry per ink slot (GLN 268 bytes, XQ and ZW 512 bytes, host order).
#pragma once

#include "records/InfoData.h"

class CInfoInk : public CInfoData {};
