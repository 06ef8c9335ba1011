#pragma once
// The File menu's commands the main frame runs itself besides the
// framework's new, open and save: closing the school (befehl::kSchliessen) and writing it
// in the old file format of the predecessor version (befehl::kExportAltFormat).

#include "document/vorlagen.h"

// What the save dialog of the old-format export shows: the data folder,
// "KVSUL.KVU", the old format's filter and title, overwrite prompt.
[[nodiscard]] CDateiAuswahl AltFormatAuswahl();

// Command befehl::kExportAltFormat after its guard: with a ready document, asks the manager's
// file dialog for the file and writes the school there in the old format.
// True when a file was written.
bool AltFormatExportieren(CHorixDocManager& manager);

// Command befehl::kSchliessen: the current school is closed (asked to save first when it
// was changed; a database session logs out first); the documents no longer
// in use are freed. True when no
// document remains afterwards.
bool DokumentSchliessen(CHorixDocManager& manager);
