#pragma once
// Command befehl::kLektImportBefehl "Import von kv-Lekt": closes the course/student window, asks
// for the kv-Lekt file and the import options, then imports the file.

class CBefehlsWeg;

void LektImportAnmelden(CBefehlsWeg& weg);
