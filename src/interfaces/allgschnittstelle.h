#pragma once
// The command "Allgemeine Schnittstelle" (befehl::kAllgemeineSchnittstelle): hands the school data to
// the school's own interface library. The library named in the program
// profile ([Userdefined] "USERDLL", default "KVUSER.DLL") is loaded from
// the program folder only, never from the loader's search path or the
// working folder: a Windows name "X.DLL" stands for "X.so". Its function
// ("USERFUNC", default "KVUSERFUNC") is called with ImExPluginCallback
// (interfaces/pluginlauf.h) and decides every call itself.

#include <filesystem>
#include <string>
#include <string_view>

struct SPluginAufruf {
    std::string bibliothek = "KVUSER.DLL";
    std::string funktion = "KVUSERFUNC";
    // [Userdefined] "createunt" 1: course choices make missing courses.
    bool kurseAnlegen = false;
    // The messages of a library that does not load and of a missing
    // function, each shown with the name.
    int nMeldungBibliothek = 40012;
    int nMeldungFunktion = 40013;
};

// Results of PluginAusfuehren.
inline constexpr int kPluginGelaufen = 0;
inline constexpr int kPluginOhneBibliothek = 2;
inline constexpr int kPluginOhneFunktion = 4;

// The file a configured library name stands for: its last part (a stored
// folder is not used; backslashes separate too), a ".dll" ending (in any
// case) replaced by ".so", in the program folder.
std::filesystem::path PluginDatei(std::string_view name, const std::filesystem::path& programmOrdner);

// The settings of section "Userdefined".
SPluginAufruf PluginEinstellungen();

// Loads the library, calls its function and unloads it. A missing library
// shows the call's library message (40012) with the file, a missing
// function its function message (40013) with the name. After a run that
// imported or deleted the document is modified.
int PluginAusfuehren(const SPluginAufruf& aufruf, const std::filesystem::path& programmOrdner);

// The program's folder as an absolute path, where libraries are loaded
// from; empty without the application.
std::filesystem::path PluginProgrammOrdner();

// Command befehl::kAllgemeineSchnittstelle: the profile's settings, the program's folder.
void AllgemeineSchnittstelle();
