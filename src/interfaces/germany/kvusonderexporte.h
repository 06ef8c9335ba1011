#pragma once
// The two whole exports of Baden-Württemberg that the KVU file set runs by
// number (interfaces/kvudateien.h): 201 the xxlTools file without its
// header line, 202 the Winprosa file. Registered at start-up.

#include <string>

// 201: "xxltoolsu.txt" in the folder given, else in the folder of
// "BWxxlTools"/"Exportpath"; 202: the Winprosa file of the path, else of
// "BWWinprosa"/"Exportpath", else "kvwinprosa.txt". 0, or the file's
// negative result with its error text; -1 for another number.
int KvuSonderExport(int nummer, const std::string& pfad, std::string& fehler);

void KvuSonderExporteAnmelden();
