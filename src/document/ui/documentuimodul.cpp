#include "document/ui/documentuimodul.h"

#include "document/ui/childframe.h"

void CDocumentUiModul::Anmelden(CDienstRegister& /*dienste*/) { ChildFrameAnmelden(); }
