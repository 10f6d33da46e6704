// The program's document: it holds nothing; its modified flag is the framework's.
#pragma once

#include "platform/ui/Document.h"

class COrvnDoc : public CDocument {};
