// Keeps every public header compiling on its own.
#include "platform/res/DialogTemplate.h"
#include "platform/res/Picture.h"
#include "platform/res/RcCompiler.h"
#include "platform/res/ResPack.h"
#include "platform/res/Resources.h"
#include "platform/res/Styles.h"
