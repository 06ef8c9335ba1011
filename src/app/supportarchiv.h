#pragma once
// The support archive: one zip file with what support needs to look at a
// problem: the current data file, the three settings files, the log file, a
// generated "Info.txt" and, for schools of Baden-Württemberg, the E-Stat
// interface's files. Written with minizip; every entry is stored under its
// file name alone and deflated at the default level.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What goes into the archive and into "Info.txt"; gathered from the running
// program by SupportAngabenSammeln.
struct CSupportAngaben {
    std::filesystem::path datenDatei;  // the path last opened or saved; empty: none
    std::filesystem::path profil;
    std::filesystem::path toolbars;
    std::filesystem::path views;
    std::filesystem::path logDatei;    // empty when no log is written
    std::filesystem::path hilfeDatei;
    std::filesystem::path konfigOrdner;  // stands in for the Windows folder
    std::filesystem::path programmDatei; // the grid control is built into it
    std::filesystem::path estatOrdner;   // empty while there is none
    std::string land;
    std::string bundesland;
    std::string drucker;
    std::string benutzer;
    std::string buildDatum;
    // The kernel's release ("6.1.0-18-amd64"), version text and the
    // distribution's name.
    std::string systemRelease;
    std::string systemVersion;
    std::string systemName;
};

// The values of the running program.
CSupportAngaben SupportAngabenSammeln();

// The text of "Info.txt" (lines end with CR LF).
std::string SupportText(const CSupportAngaben& angaben);

// The files in the order of the archive: data file, profile (taken from the
// settings folder when its name holds no folder), toolbar and views files;
// "Info.txt" comes after these; then the log file and the E-Stat files.
std::vector<std::filesystem::path> SupportDateienVorInfo(const CSupportAngaben& angaben);
std::vector<std::filesystem::path> SupportDateienNachInfo(const CSupportAngaben& angaben);

// A settings file's bytes with the values of its secret keys (passwords and
// the check salt) replaced by "*****"; every other byte is kept.
std::string EinstellungenMaskieren(std::string_view inhalt);

// Writes the archive; the result of the last entry written (negative on
// failure), -1 when the zip file cannot be created. The file is written
// under a temporary name and renamed when it is complete.
int CreateSupportArchive(const std::filesystem::path& zipPfad, const CSupportAngaben& angaben);

// On an open zip (minizip's handle): the file as an entry named by its
// file name. 0 or the last write result on success; -5 when the path has no
// folder or ends with a separator; -3 when the entry cannot be opened; -4
// when the file cannot be read; -1 on an error while copying. With
// `maskieren` the file is a settings file whose secrets are masked.
int AddFileToZip(void* zip, const std::filesystem::path& pfad, bool maskieren = false);
// A text as one entry; -1 on an error.
int AddTextToZip(void* zip, std::string_view name, std::string_view text);

// Command "?/Supportdaten": asks with OK/Cancel what the archive is for,
// lets `dateiWaehlen` choose the zip file (empty: cancelled; proposed
// "support.zip") and writes it. The result of CreateSupportArchive, or 0
// when nothing was written.
int SupportDatenBefehl(const std::function<std::filesystem::path()>& dateiWaehlen);
// The question's text.
std::string SupportFrage();
