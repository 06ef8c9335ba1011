#pragma once
// The automatic backup of the open data file. The document starts the
// timer (CHDoc::SetAutoSaveTimer, timer 1, never for a read-only file); the
// interface's timer calls AutoSaveTimerProc on every tick.
//
// A backup writes the document to a new temporary file ("save" and a unique
// ending) in the backup folder and, only when that file is complete, moves
// the generations on: "save1.kvn" is the newest, "save<n>.kvn" (n = the
// document's generations) the oldest. A backup is no save: the document's
// modified flag, title, path and the file it holds stay as they were, and
// the recent-file list is not touched. A failed write leaves the
// generations and the working folder as they were and removes its
// temporary file.

#include <filesystem>
#include <string>

class CHDoc;

// The file name of backup generation `generation` ("save1.kvn").
std::string SicherungsName(int generation);

// The backup folder: the file storage folder for backups of the settings,
// else the folder of the document's file; empty when there is neither.
std::filesystem::path SicherungsOrdner(const CHDoc& doc);

// Moves the generations in `ordner` on: generation `generationen` is
// deleted, every other one becomes the next, and `neu` becomes generation 1.
// File errors are ignored; false when `neu` could not become generation 1
// (it is removed then).
bool SicherungenRotieren(const std::filesystem::path& ordner, int generationen, const std::filesystem::path& neu);

// The timer's procedure: backs up the current document when it is due (see
// the source for the rules). A missing backup folder shows message 42025
// on every tick that would back up.
void AutoSaveTimerProc();
