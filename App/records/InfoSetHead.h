// The head-setting records the head-maintenance pages fill and send (504 bytes each, no own check),
// and the GLN head-product record.
#pragma once

#include "records/InfoData.h"

class CInfoSetHead : public CInfoData {};
class CInfoSetHeadGLN : public CInfoImage<CInfoSetHead, 504> {};
class CInfoSetHeadXQ : public CInfoImage<CInfoSetHead, 504> {};
class CInfoSetHeadZW : public CInfoImage<CInfoSetHead, 504> {};

class CInfoPrductHead : public CInfoData {};
class CInfoPrductHeadGLN : public CInfoImage<CInfoPrductHead, 504> {};
