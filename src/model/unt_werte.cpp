// The value factor of a lesson, the value of one coupling line for an
// element and the lesson's share of the school year. Intermediate values
// are floating point in the order of the computation; they are truncated to
// integers only where the result is taken.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/land.h"
#include "base/schuljahrbasis.h"
#include "base/wertcodes.h"
#include "model/daten.h"
#include "model/detail/wertrechnung.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/le.h"
#include "model/luxwerte.h"
#include "model/unt.h"

using namespace wertrechnung;

namespace {

int Ganz(double x) { return static_cast<int>(std::trunc(x)); }

// Austrian lessons of kind O or C never count, those of kind X only on
// request.
bool ZaehltInAT(const CUnt& unt, int flags)
{
    if (GetLandKz() != "AT" || unt.m_pStatistikAT == nullptr) return true;
    const char art = unt.m_pStatistikAT->Zeichen(6);
    if (art == 'O' || art == 'o' || art == 'C' || art == 'c') return false;
    const char x = unt.m_pStatistikAT->Zeichen(7);
    return !((x == 'X' || x == 'x') && (flags & CUnt::kWertMitATX) == 0);
}

// A stand-by lesson counts only for a subject whose stand-by is workload.
bool ZaehltBereitschaft(const CUnt& unt, const CKoppZeile& zeile)
{
    if ((unt.m_nZustand2 & CUnt::kZ2Bereitschaft) == 0) return true;
    const CFa* fa = unt.GetFa(zeile.m_nFaIndex);
    return fa != nullptr && (fa->m_nCodes2 & CFa::kBereitschaftWert) != 0;
}

// The school weeks W of the Austrian recomputation: for a teacher the weeks
// of its own dates within the school year, otherwise the school year's.
double SchulwochenAT(const CElement* element)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (element == nullptr || element->m_cArt != 'L') return sj.m_nSchulwochen;
    const auto* le = static_cast<const CLe*>(element);
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    int von = beginn;
    int bis = ende;
    if ((le->m_nLeFlagsC & CLe::kEintrittLeer) == 0 && le->m_Eintritt.GetTag() != 0) von = le->m_Eintritt.GetTag();
    if ((le->m_nLeFlagsC & CLe::kAustrittLeer) == 0 && le->m_Austritt.GetTag() != 0) bis = le->m_Austritt.GetTag();
    von = std::clamp(von, beginn, ende);
    bis = std::clamp(bis, beginn, ende);
    return (bis - von) / 7 + 1;
}

// Step 12 of the line value: v scaled to the lesson's part of the school
// year; h receives the annual count.
double BereichSkaliert(CUnt& unt, const CElement* element, double v, double& h)
{
    const bool at = GetLandKz() == "AT";
    CZeitbereich eigen = *unt.m_pZeitbereich;
    if ((unt.m_nLeer & CUnt::kLeerVon) == 0 && unt.m_VonDatum.GetTag() != 0) eigen.m_Von = unt.m_VonDatum;
    if ((unt.m_nLeer & CUnt::kLeerBis) == 0 && unt.m_BisDatum.GetTag() != 0) eigen.m_Bis = unt.m_BisDatum;
    eigen.Recount();
    const CZeitbereich jahr = Gezaehlt(nullptr);
    unt.m_pZeitbereich->Recount();
    const CZeitbereich& V = at ? eigen : *unt.m_pZeitbereich;
    const bool s = NurSchultage();
    const bool ausEinzeltagen = Einstellungen().m_nJahresWochenModus == WertEinstellungen::kWochenAusEinzeltagen;

    h = Ganz(v) * static_cast<double>(s ? V.m_nSchulwochen : V.m_nWochen);
    const auto anteil = [](double wert, double teil, double ganz) { return ganz == 0 ? 0.0 : wert * teil / ganz; };
    if ((Einstellungen().m_nFlags2 & WertEinstellungen::kTeilSchultage) != 0) {
        return anteil(v, V.m_nSchultage, jahr.m_nSchultage);
    }
    if (s && !ausEinzeltagen) {
        h = Ganz(v * V.m_nSchulwochen);
        return anteil(v, V.m_nSchulwochen, jahr.m_nSchulwochen);
    }
    if (s) {
        h = Ganz(v * V.m_nSchultage / TageProWoche());
        return anteil(v, V.m_nSchultage, jahr.m_nSchultage);
    }
    h = Ganz(v * V.m_nWochen);
    double ergebnis = anteil(v, V.m_nWochen, jahr.m_nWochen) * WochentypAnteil(V);
    if (!at) return ergebnis;
    const double W = SchulwochenAT(element);
    if (W <= 0) return ergebnis;
    const CGru* gru = unt.m_pGru;
    if (gru != nullptr && gru->m_nWochentypen != 0) {
        double wochen = V.m_nWochen;
        if (Wochentypen() >= 2) {
            CZeitbereich gruppe;
            gruppe.m_nWochentypen = gru->m_nWochentypen;
            wochen = static_cast<double>(gruppe.CountWeekTypes()) * V.m_nWochen / Wochentypen();
        }
        ergebnis = wochen * v / W;
    } else {
        ergebnis = std::min<double>(V.m_nWochen, W) * v / W * WochentypAnteil(V);
    }
    return ergebnis;
}

// The annual count of the data: the field-15 value when its number is set.
bool HatJahresZahl(const CUnt& unt) { return unt.m_nFeld15Nr != 0; }

}  // namespace

bool CUnt::IsWertFix() const { return IsFixedWertCode(WertCodeZeichen(m_szWert), 9); }

void CUnt::CalcWertFaktor()
{
    m_nWertFaktor = ParseWertCode(WertCodeZeichen(m_szWert), 9, kWertCodeTausendstel);
    if (IsWertFix()) return;
    if (m_pGru != nullptr) m_nWertFaktor = Ganz(static_cast<double>(m_pGru->m_nFaktor) * m_nWertFaktor * 0.00001);
    for (CKoppZeile& zeile : m_aKoppZeilen) zeile.CalcWertFaktor(*this);
}

char CUnt::CStatistikAT::Zeichen(std::size_t n) const
{
    std::string text(m_acCodes.begin(), m_acCodes.end());
    for (const std::string& feld : m_astrFelder) text += '{' + feld;
    return n < text.size() ? text[n] : '\0';
}

int CUnt::KoppZeileWert(CUnt* unt, const CElement* element, int zeile, int flags)
{
    if (unt == nullptr) return 0;
    SetWertFix(false);
    if (GetLandKz() == "LU") {
        CLuxWerte* lux = GetLuxWerte();
        return lux != nullptr ? lux->ZeilenWert(*unt, element) : 0;
    }
    if (!ZaehltInAT(*unt, flags)) return 0;

    const double stunden10 = unt->GetStunden10();
    double c = Erstes(unt->m_szWert) == '+' ? kEins : unt->m_nWertFaktor;
    double r = c * stunden10 / 10;
    if (unt->IsWertFix()) {
        r = unt->m_nWertFaktor;
        if (Erstes(unt->m_szWert) == '=') SetWertFix(true);
        if ((flags & kWertJeKlasse) != 0) r /= std::max<double>(static_cast<double>(unt->m_apKla.size()), 1);
    }
    if (zeile < 0 || zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) return Ganz(r);

    CKoppZeile& linie = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    if (!ZaehltBereitschaft(*unt, linie)) r = 0;
    if (linie.IsWertFix()) r = linie.m_nWertFaktor;
    if (element == nullptr) return Ganz(r);

    double v = r;
    if ((flags & kWertWoche) != 0 && Wochentypen() >= 2 && unt->m_pGru != nullptr) {
        const CZeitbereich bereich = unt->m_pZeitbereich != nullptr ? *unt->m_pZeitbereich : CZeitbereich();
        v = r = r * bereich.CountWeekTypes() / Wochentypen();
    }
    if (element->m_cArt == 'K' && !(unt->FindElementPos(element, 'K', 0) > 0 && linie.HatElement(*unt, element))) {
        return 0;
    }
    linie.CalcWertFaktor(*unt);
    const char linienCode = Erstes(linie.m_szWert);
    if (!IstLeer(linie.m_szWert) && linienCode != '+') c = linie.m_nWertFaktor;
    const double k =
        (flags & kWertJeKlasse) != 0 ? std::max<double>(static_cast<double>(linie.m_aKlaIndex.size()), 1) : 1;
    if (linie.IsWertFix()) {
        v = r = linie.m_nWertFaktor / k;
        if (linienCode == '=') SetWertFix(true);
    } else if (!unt->IsWertFix()) {
        const double faktor = linienCode == '+' ? kEins : linie.m_nWertFaktor;
        v = RoundToTens(faktor * r / (k * kEins));
        if (linienCode == '+') v = linie.m_nWertFaktor + v;
    }
    if (v == 0 && unt->IsWertFix()) v = r;
    if (element->m_cArt == 'L' && TheDaten().GetSchulart() == 3 && static_cast<const CLe*>(element)->TestAtDienstKz() &&
        (unt->m_nZustand2 & kZ2Inaktiv) == 0 && !unt->IsErzZeile(zeile)) {
        v = stunden10 * 10000;
    }
    if ((flags & kWertJeStunde) != 0) return stunden10 == 0 ? 0 : Ganz(10 * v / stunden10);

    const bool gruppe = unt->m_pGru != nullptr && unt->m_pGru->m_nFaktor != kEins;
    double ergebnis = gruppe ? v : r;
    double h = 0;
    if ((flags & (kWertWoche | kWertOhneBereich)) != 0) {
        ergebnis = v;
    } else if (unt->m_pZeitbereich != nullptr && !gruppe && !::IsWertFix()) {
        ergebnis = BereichSkaliert(*unt, element, v, h);
    }
    const double jahr = HatJahresZahl(*unt) ? static_cast<double>(unt->m_nFeld15Wert) * c : h;
    if (Erstes(unt->m_szWert) == '+') ergebnis += unt->m_nWertFaktor;
    if (Jahreswerte() && (flags & kWertWoche) == 0) return Ganz(jahr);
    return Ganz(ergebnis);
}

int CUnt::WertAnteil(CUnt* unt, int zeile)
{
    if (unt == nullptr) return 0;
    double a = Erstes(unt->m_szWert) == '*' ? unt->m_nWertFaktor : kEins;
    if (zeile >= 0 && zeile < static_cast<int>(unt->m_aKoppZeilen.size())) {
        CKoppZeile& linie = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
        const WertEinstellungen vorher = GetWertEinstellungen();
        WertEinstellungen ohne = vorher;
        ohne.m_nFlags |= WertEinstellungen::kOhneFaktoren;
        SetWertEinstellungen(ohne);
        linie.CalcWertFaktor(*unt);
        SetWertEinstellungen(vorher);
        if (!linie.IsWertFix()) a = linie.m_nWertFaktor;
    }
    const double r = a * unt->GetStunden10() / 10;
    if (unt->m_pGru != nullptr && unt->m_pGru->m_nFaktor != kEins) return Ganz(r * unt->m_pGru->m_nFaktor / kEins);
    if (unt->m_pZeitbereich == nullptr) return Ganz(r);
    unt->m_pZeitbereich->Recount();
    const CZeitbereich& bereich = *unt->m_pZeitbereich;
    const CZeitbereich jahr = Gezaehlt(nullptr);
    if (NurSchultage()) return jahr.m_nSchultage == 0 ? 0 : Ganz(r * bereich.m_nSchultage / jahr.m_nSchultage);
    if (jahr.m_nTage == 0) return 0;
    return Ganz(r * bereich.m_nTage / jahr.m_nTage * WochentypAnteil(bereich));
}
