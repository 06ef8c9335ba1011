#pragma once
// The interfaces that hand the whole exchange to a library of the partner
// system: Magister (command befehl::kMagister), Escada (befehl::kEscada) and the import and
// export of IST (the pages of befehl::kIstAnbindung). Each reads the library's file name
// and its entry's name from its own section of the program profile (the
// program never writes them), loads the library from the program folder,
// calls the entry with ImExPluginCallback on a fresh interchange record of
// kind 0 and unloads it again (PluginAusfuehren).

#include "interfaces/allgschnittstelle.h"

// [NL_Magister] "dll" ("magister.dll"), "func" ("ImExport"); messages
// 40098 and 40099.
SPluginAufruf MagisterAufruf();
// [Escada] "dll" ("escada.dll"), "func" ("IMEXport"); messages 40098 and
// 40099.
SPluginAufruf EscadaAufruf();
// [IST] "USERDLL" ("KV_IST.DLL") with "IMPORTFUNC" ("TESTIMPORT") or
// "EXPORTFUNC" ("TESTEXPORT"); messages 40007 and 40008 or 40009.
SPluginAufruf IstAufruf(bool import);

// Command befehl::kMagister.
void OnMagister();
// Command befehl::kEscada: the library runs without a sheet.
void OnEscada();
// The IST page's button: kPluginGelaufen when the entry was called (the
// sheet then closes), else the failure of PluginAusfuehren.
int IstAusfuehren(bool import);
