#pragma once
// The part of the enabling state that the document and the model know: the
// current document, its read state, the working modes and the Light flag.
// The interface adds what only it knows (the active child window, the
// toolbars, the rights of a database user, the screen sets).

#include "document/befehlsfreigabe.h"

[[nodiscard]] SBefehlsLage BefehlsLageVomDokument();
