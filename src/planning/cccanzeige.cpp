#include "planning/cccanzeige.h"

#include <algorithm>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "planning/ccckette.h"
#include "planning/cccfenster.h"

namespace {

SCccRaster CccLeererRaster(int spalten, int zeilen)
{
    SCccRaster raster;
    raster.spalten = spalten;
    raster.zeilen = zeilen;
    raster.zellen.assign(static_cast<std::size_t>(zeilen), std::vector<SCccZelle>(static_cast<std::size_t>(spalten)));
    return raster;
}

SCccZelle& CccZelle(SCccRaster& raster, int zeile, int spalte)
{
    return raster.zellen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
}

template <class T>
bool CccHat(const std::vector<T*>& liste, const T* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

}  // namespace

CUnt* CccLebenderUnt(const CUnt* unt)
{
    if (unt == nullptr) return nullptr;
    CUntIter iter(TheUntListe(), 0);
    while (CUnt* kandidat = iter.Next()) {
        if (kandidat == unt) return kandidat;
    }
    return nullptr;
}

SCccRaster CccKettenRaster(const std::vector<CCccKette>& ketten)
{
    int laenge = 0;
    for (const CCccKette& kette : ketten) laenge = std::max(laenge, kette.Laenge());
    SCccRaster raster = CccLeererRaster(1 + laenge, 1 + static_cast<int>(ketten.size()));
    CccZelle(raster, 0, 0).text = LinguaText(1000, 2);
    for (int k = 1; k < raster.spalten; ++k) CccZelle(raster, 0, k).text = LinguaText(6024, 1);
    for (int z = 0; z < static_cast<int>(ketten.size()); ++z) {
        const CCccKette& kette = ketten[static_cast<std::size_t>(z)];
        CccZelle(raster, z + 1, 0).text = std::to_string(kette.m_nSelStunden);
        for (int k = 0; k < kette.Laenge(); ++k) {
            std::string text = std::to_string(kette.Glied(k).unt->nummer);
            if (const CElement* lehrer = kette.CriticalTeacher(k)) text += " (" + lehrer->m_strName + ")";
            CccZelle(raster, z + 1, k + 1).text = std::move(text);
        }
    }
    return raster;
}

SCccRaster CccLupenRaster(const CCccKette& kette, int gewaehlt)
{
    const int klassen = kette.MaxClasses();
    const int lehrer = kette.MaxTeachers();
    SCccRaster raster = CccLeererRaster(klassen + lehrer + 2, 1 + kette.Laenge());
    CccZelle(raster, 0, 0).text = LinguaText(6024, 2);
    CccZelle(raster, 0, 1).text = LinguaText(1000, 2);
    for (int s = 0; s < klassen; ++s) CccZelle(raster, 0, 2 + s).text = LinguaText(6030, 1);
    for (int s = 0; s < lehrer; ++s) CccZelle(raster, 0, 2 + klassen + s).text = LinguaText(6031, 1);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const CUnt* wahl = gewaehlt >= 0 && gewaehlt < kette.Laenge() ? CccLebenderUnt(kette.Glied(gewaehlt).unt->unt) : nullptr;
    for (int i = 0; i < kette.Laenge(); ++i) {
        const CCccUnt& eintrag = *kette.Glied(i).unt;
        const int zeile = i + 1;
        CccZelle(raster, zeile, 0).text = std::to_string(eintrag.nummer);
        CccZelle(raster, zeile, 1).text = std::to_string(eintrag.stunden);
        if (i == gewaehlt) {
            CccZelle(raster, zeile, 0).hintergrund = farben.m_nHervorhebung;
            CccZelle(raster, zeile, 1).hintergrund = farben.m_nHervorhebung;
        }
        const CUnt* unt = CccLebenderUnt(eintrag.unt);
        if (unt == nullptr) continue;
        int spalte = 2;
        for (const CKla* kla : unt->m_apKla) {
            if (kla == nullptr || spalte >= 2 + klassen) continue;
            SCccZelle& zelle = CccZelle(raster, zeile, spalte++);
            zelle.text = kla->m_strName;
            if (wahl != nullptr && CccHat(wahl->m_apKla, kla)) zelle.hintergrund = farben.m_nKonflikt;
        }
        spalte = 2 + klassen;
        for (const CLe* le : unt->m_apLe) {
            if (le == nullptr || spalte >= raster.spalten) continue;
            SCccZelle& zelle = CccZelle(raster, zeile, spalte++);
            zelle.text = le->m_strName;
            if (wahl != nullptr && !IsLePlatzhalter(le) && CccHat(wahl->m_apLe, le)) zelle.hintergrund = farben.m_nKonflikt;
        }
    }
    return raster;
}

SCccFortschrittTexte CccFortschrittTexte(const SCccStand& stand)
{
    SCccFortschrittTexte texte;
    if (const CUnt* start = CccLebenderUnt(stand.startUnt)) {
        texte.unterricht = start->GetNrText(CUnt::kTextMitTitel) + " (" + std::to_string(stand.erledigt) +
                           "/" + std::to_string(stand.zuTun) + ")";
    }
    texte.variationen = LinguaText(6024, 1) + ": " + NumberWithGroups(static_cast<int>(stand.variationen));
    const auto gesamt = static_cast<int>(std::min<std::uint64_t>(stand.variationenGesamt, 0x7FFFFFFF));
    texte.gesamt = LinguaText(6511, 6) + ": " + NumberWithGroups(gesamt);
    return texte;
}
