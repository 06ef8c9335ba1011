#pragma once
// The automatic backup of the open data file. The document starts the
// timer (CHDoc::SetAutoSaveTimer, timer 1, never for a read-only file); the
// interface's timer calls AutoSaveTimerProc on every tick.
//
// A backup writes the document to a new temporary file ("save-", the
// process id and a unique ending) in the backup folder and, only when that
// file is complete, moves the generations on: "save1.kvn" is the newest,
// "save<n>.kvn" (n = the document's generations) the oldest. A backup is no
// save: the document's modified flag, title, path and the file it holds
// stay as they were, and the recent-file list is not touched. A failed
// write leaves the generations and the working folder as they were and
// removes its temporary file; temporary files of backups whose process
// ended are removed by the next backup.

#include <filesystem>
#include <string>
#include <system_error>

class CHDoc;

// The file name of backup generation `generation` ("save1.kvn").
std::string SicherungsName(int generation);

// The backup folder: the file storage folder for backups of the settings,
// else the folder of the document's file; empty when there is neither.
std::filesystem::path SicherungsOrdner(const CHDoc& doc);

// Moves the generations in `ordner` on: generation `generationen` is
// deleted, every other one becomes the next, and `neu` becomes generation 1.
// Every step replaces its target in one step, the oldest first, and
// generation 1 keeps its name until `neu` replaces it: a failure at any step
// stops the rotation with the newest backup still "save1.kvn" and every
// generation not yet moved where it was. False (with the reason) when `neu`
// did not become generation 1; it is removed then.
bool SicherungenRotieren(const std::filesystem::path& ordner, int generationen, const std::filesystem::path& neu,
                         std::error_code& fehler);
bool SicherungenRotieren(const std::filesystem::path& ordner, int generationen, const std::filesystem::path& neu);

// The timer's procedure: backs up the current document when it is due (see
// the source for the rules). A missing backup folder shows message 42025
// on every tick that would back up; any other failure (a folder this user
// may not write, a full disk) is told once, with the failed-save message
// for "save1.kvn" in the backup folder, until a backup succeeds again.
void AutoSaveTimerProc();
