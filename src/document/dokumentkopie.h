#pragma once
// A copy of the open document written under another name (a backup
// generation, a work file of the optimiser). The copy is no save of the
// document: its modified flag, path, title, the last file and the file it
// holds stay as they were.

#include <filesystem>

class CHDoc;

// Writes the document to `pfad`; true when the file is complete.
bool DokumentKopieSchreiben(CHDoc& doc, const std::filesystem::path& pfad);
