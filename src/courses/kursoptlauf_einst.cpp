#include "courses/kursoptlauf_einst.h"

#include <algorithm>

#include "model/kursplanung.h"

namespace {

// Item 6 of the ten values (the steps, 1..9) is 0 only while they were
// never saved; item 1 of the planning values likewise.
constexpr std::size_t kSchritteItem = 5;

int KursOptAngezeigteGrenze(int wert) { return wert == 0 ? CKursOptDialogWerte::kOhneGrenze : wert; }

}  // namespace

CKursOptDialogWerte CKursOptDialogWerte::Aus(const CKursPlanung& planung)
{
    CKursOptDialogWerte w;
    const auto& o = planung.m_aOptimierung;
    if (o[kSchritteItem] != 0) {
        w.m_nArt = std::clamp(o[0], 0, 3);
        w.m_bKollision = o[1] != 0;
        w.m_nGleich = std::clamp(o[2], 0, kSliderMax);
        w.m_nWunsch = std::clamp(o[3], 0, kSliderMax);
        w.m_nMarke = std::clamp(o[4], 0, kSliderMax);
        w.m_nSchritte = std::clamp(o[5], kMinSchritte, kMaxSchritte);
        w.m_nMaxGesamt = KursOptAngezeigteGrenze(o[6]);
        w.m_nMaxBand = KursOptAngezeigteGrenze(o[7]);
        w.m_bFesteErgaenzen = o[8] != 0;
        w.m_bPeriodenRein = o[9] != 0;
    }
    if (planung.m_aPlanung[0] != 0 || planung.m_aPlanung[4] != 0 || planung.m_aPlanung[5] != 0) {
        w.m_nMin = std::clamp(planung.m_aPlanung[4], 0, kSliderMax);
        w.m_nMax = std::clamp(planung.m_aPlanung[5], 0, kSliderMax);
    }
    w.m_nJahrgang = planung.GetJahrgang();
    return w;
}

bool CKursOptDialogWerte::Speichern(CKursPlanung& planung, const CKursOptDialogWerte& vorher) const
{
    bool geaendert = false;
    auto setze = [&geaendert](int& ziel, int neu, int alt) {
        if (neu == alt) return;
        ziel = neu;
        geaendert = true;
    };
    auto& o = planung.m_aOptimierung;
    setze(o[0], m_nArt, vorher.m_nArt);
    setze(o[1], m_bKollision ? 1 : 0, vorher.m_bKollision ? 1 : 0);
    setze(o[2], m_nGleich, vorher.m_nGleich);
    setze(o[3], m_nWunsch, vorher.m_nWunsch);
    setze(o[4], m_nMarke, vorher.m_nMarke);
    setze(o[5], m_nSchritte, vorher.m_nSchritte);
    setze(o[6], m_nMaxGesamt, vorher.m_nMaxGesamt);
    setze(o[7], m_nMaxBand, vorher.m_nMaxBand);
    setze(o[8], m_bFesteErgaenzen ? 1 : 0, vorher.m_bFesteErgaenzen ? 1 : 0);
    setze(o[9], m_bPeriodenRein ? 1 : 0, vorher.m_bPeriodenRein ? 1 : 0);
    setze(planung.m_aPlanung[4], m_nMin, vorher.m_nMin);
    setze(planung.m_aPlanung[5], m_nMax, vorher.m_nMax);
    if (geaendert && o[kSchritteItem] == 0) {
        // The first save of the settings writes the whole shown set.
        o = {m_nArt, m_bKollision ? 1 : 0, m_nGleich, m_nWunsch, m_nMarke, m_nSchritte, m_nMaxGesamt, m_nMaxBand,
             m_bFesteErgaenzen ? 1 : 0, m_bPeriodenRein ? 1 : 0};
    }
    return geaendert;
}

CKursOptEinstellungen CKursOptDialogWerte::FuerLauf() const
{
    CKursOptEinstellungen e;
    e.m_nArt = m_nArt;
    e.m_bKollisionErlaubt = m_bKollision;
    e.m_nMaxGesamtStunden = m_nMaxGesamt;
    e.m_nMaxBandStunden = m_nMaxBand;
    e.m_bFesteErgaenzen = m_bFesteErgaenzen;
    e.m_bPeriodenRein = m_bPeriodenRein;
    e.m_bBaenderJeJahrgang = m_bBaenderJeJahrgang;
    e.m_nSchritte = std::clamp(m_nSchritte, kMinSchritte, kMaxSchritte);
    e.m_nGleich = m_nGleich;
    e.m_nMin = m_nMin;
    e.m_nMax = m_nMax;
    e.m_nWunsch = m_nWunsch;
    e.m_nMarke = m_nMarke;
    e.m_nJahrgang = m_nJahrgang;
    return e;
}
