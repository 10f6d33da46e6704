// The sensor record: readings (int32) and switch states (one byte, 0 or 1); 512 bytes, host order.
#pragma once

#include "records/InfoData.h"

class CInfoSensor : public CInfoData {};
