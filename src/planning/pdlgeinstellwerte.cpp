#include "planning/pdlgeinstellwerte.h"

#include <algorithm>
#include <utility>

#include "base/meldung.h"
#include "model/zeitraster.h"

const std::vector<CPDlgInhaltEintrag>& PDlgInhaltEintraege(char zeilenArt)
{
    static const std::vector<CPDlgInhaltEintrag> klasse{
        {10507, 1, 0}, {6023, 1, 'F'}, {6021, 1, 'L'}, {6022, 1, 'R'}, {11063, 3, 'U'}};
    static const std::vector<CPDlgInhaltEintrag> lehrer{
        {10507, 1, 0}, {6023, 1, 'F'}, {6020, 1, 'K'}, {6022, 1, 'R'}, {11063, 3, 'U'}};
    static const std::vector<CPDlgInhaltEintrag> raum{
        {10507, 1, 0}, {6023, 1, 'F'}, {6020, 1, 'K'}, {6021, 1, 'L'}, {11063, 3, 'U'}};
    if (zeilenArt == 'L') return lehrer;
    if (zeilenArt == 'R') return raum;
    return klasse;
}

std::string PDlgInhaltText(const CPDlgInhaltEintrag& eintrag)
{
    return MeldungText(-(eintrag.nText * 100 + eintrag.nZeile));
}

int PDlgInhaltIndex(char zeilenArt, char art)
{
    const auto& eintraege = PDlgInhaltEintraege(zeilenArt);
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].cArt == art) return static_cast<int>(i);
    }
    return 0;
}

char PDlgInhaltArt(const std::string& text)
{
    static const CPDlgInhaltEintrag reihe[] = {{6023, 1, 'F'}, {6020, 1, 'K'}, {6021, 1, 'L'}, {6022, 1, 'R'},
                                               {11063, 3, 'U'}};
    for (const CPDlgInhaltEintrag& eintrag : reihe) {
        if (PDlgInhaltText(eintrag) == text) return eintrag.cArt;
    }
    return 0;
}

void PDlgBereichOeffnen(int& von, int& bis, int ganzVon, int ganzBis)
{
    if (von == 0 || von >= bis) {
        von = ganzVon;
        bis = ganzBis;
    }
}

void PDlgBereichSpeichern(int& von, int& bis, int ganzVon, int ganzBis)
{
    if (von > bis) std::swap(von, bis);
    if (von == ganzVon && bis == ganzBis) {
        von = 0;
        bis = 0;
    }
}

int PDlgZoom(int prozent)
{
    return std::clamp(prozent, CPDlgEinstellWerte::kZoomMin, CPDlgEinstellWerte::kZoomMax);
}

CPDlgEinstellWerte PDlgEinstellWerteAus(const CFensterPlanung& fenster, bool minuten)
{
    const CFensterPlanung::Einstellungen& e = fenster.m_Einstellungen;
    CPDlgEinstellWerte werte;
    werte.nBreite = e.nSpaltenZoom;
    werte.nHoehe = e.nZeilenZoom;
    werte.cKla = e.aZeilenBuchstaben[CFensterPlanung::kZeileKlasse];
    werte.cLe = e.aZeilenBuchstaben[CFensterPlanung::kZeileLehrer];
    werte.cRaum = e.aZeilenBuchstaben[CFensterPlanung::kZeileRaum];
    werte.cStud = e.aZeilenBuchstaben[CFensterPlanung::kZeileStudent];
    werte.bStudAus = e.bStudentenAus;
    werte.nVon = minuten ? e.nErsteMinute : e.nErstePeriode;
    werte.nBis = minuten ? e.nLetzteMinute : e.nLetztePeriode;
    werte.nBits = fenster.m_nPlanFlags;
    return werte;
}

void PDlgEinstellWerteNach(const CPDlgEinstellWerte& werte, CFensterPlanung& fenster, bool minuten)
{
    CFensterPlanung::Einstellungen& e = fenster.m_Einstellungen;
    e.nSpaltenZoom = PDlgZoom(werte.nBreite);
    e.nZeilenZoom = PDlgZoom(werte.nHoehe);
    e.aZeilenBuchstaben[CFensterPlanung::kZeileKlasse] = werte.cKla;
    e.aZeilenBuchstaben[CFensterPlanung::kZeileLehrer] = werte.cLe;
    e.aZeilenBuchstaben[CFensterPlanung::kZeileRaum] = werte.cRaum;
    e.aZeilenBuchstaben[CFensterPlanung::kZeileStudent] = werte.cStud;
    e.bStudentenAus = werte.bStudAus;
    (minuten ? e.nErsteMinute : e.nErstePeriode) = werte.nVon;
    (minuten ? e.nLetzteMinute : e.nLetztePeriode) = werte.nBis;
    // The dialog edits the front, band and student-count switches.
    constexpr int kEditiert = CFensterPlanung::kVorne | CFensterPlanung::kBandHalten |
                              CFensterPlanung::kKlassenSchueler | CFensterPlanung::kUntSchueler;
    fenster.m_nPlanFlags = static_cast<std::uint8_t>((fenster.m_nPlanFlags & ~kEditiert) | (werte.nBits & kEditiert));
}

int PDlgPeriodenProTag()
{
    int perioden = 1;
    for (const CZrStunde& stunde : TheZeitraster().m_aStunden) perioden = std::max<int>(perioden, stunde.m_nPeriode);
    return perioden;
}
