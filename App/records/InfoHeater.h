// The heater settings record that the heater pages, the simple panels and the heater timer build
// and send with CUsbIf::SetHeaterInfo (GLN 23 bytes, XQ and ZW 32 bytes).
#pragma once

#include "records/InfoData.h"

class CInfoHeater : public CInfoData {};
class CInfoHeaterGLN : public CInfoImage<CInfoHeater, 23> {};
class CInfoHeaterXQ : public CInfoImage<CInfoHeater, 32> {};
class CInfoHeaterZW : public CInfoImage<CInfoHeater, 32> {};
