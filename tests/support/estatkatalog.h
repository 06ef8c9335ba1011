#pragma once
// A small E-Stat curriculum catalogue for the tests of the curriculum
// exports and the E-Stat properties of a curriculum line, put straight
// into the school's E-Stat data (marked loaded, so nothing is read):
//   Lehrbereich 1 "Deutsch"; lesson categories (list 68) 7 "Pflicht",
//   8 "Wahl"; lesson forms (list 42) 3 "Klasse", 4 "Kurs";
//   Basisstundentafel-Bildungsgang 20 with grade entry 30 (grade 1;
//   lesson categories 600 "7,3" and 601 "8,4") and grade entry 31 (grade
//   2, no categories); base-curriculum subjects 500 (E-Stat subject 77
//   "Deutsch", category 600, 2 to 4 hours) and 501 (subject 78
//   "Englisch", category 601, 1 to 2 hours).

#include <cstdint>
#include <memory>
#include <string>

#include "interfaces/estat/estatdaten.h"

namespace estatkatalog {

inline void Wert(int flag, std::int64_t id, std::string text, std::int64_t bezug = 0, std::int64_t zusatz = 0)
{
    auto wert = std::make_unique<CEStatWert>();
    wert->Id = id;
    wert->Text = std::move(text);
    wert->Bezug = bezug;
    wert->Zusatz = zusatz;
    GetEStatDaten().TabelleVonFlag(flag)->push_back(std::move(wert));
}

inline void Fuellen()
{
    CEStatDaten& daten = GetEStatDaten();
    daten.m_nGeladen = kEStatAlleEinzeln | kEStatBsstBldg | kEStatBildungsgang | kEStatJgstufe | kEStatUkategorie |
                       kEStatUfach;
    Wert(0x4, 1, "Deutsch");
    Wert(0x10, 7, "Pflicht");
    Wert(0x10, 8, "Wahl");
    Wert(0x8, 3, "Klasse");
    Wert(0x8, 4, "Kurs");
    Wert(kEStatBsstBldg, 20, "BSST");
    Wert(kEStatJgstufe, 30, "1", 20, 1);
    Wert(kEStatJgstufe, 31, "2", 20, 2);
    Wert(kEStatUkategorie, 600, "7,3", 30);
    Wert(kEStatUkategorie, 601, "8,4", 30);
    Wert(kEStatUfach, 500, "002.0/004.0", 77, 600);
    Wert(kEStatUfach, 501, "001.0/002.0", 78, 601);
    Wert(0x200, 77, "Deutsch");
    Wert(0x200, 78, "Englisch");
}

}  // namespace estatkatalog
