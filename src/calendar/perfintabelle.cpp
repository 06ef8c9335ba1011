#include "calendar/perfintabelle.h"

#include <algorithm>
#include <cctype>

#include "base/anzeigefarben.h"
#include "base/periodenzahl.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/perfinzeile.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/unteliter.h"
#include "model/untschueler.h"

namespace {

// Collects the elements a walk over a lesson visits.
class CPerFinElSammler : public CUntElIter {
public:
    int Visit(CElement* element) override
    {
        if (element != nullptr) m_apGefunden.push_back(element);
        return 0;
    }
    std::vector<CElement*> m_apGefunden;
};

std::vector<CElement*> PerFinUntElemente(CUnt& unt, char art)
{
    CPerFinElSammler sammler;
    sammler.Start(unt, std::string_view(&art, 1));
    return std::move(sammler.m_apGefunden);
}

std::string_view PerFinGetrimmt(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
    return text;
}

int PerFinWochenStunden(const CPerFinZeile& zeile) { return zeile.m_pUnt != nullptr ? zeile.m_pUnt->m_nStunden : 0; }

std::vector<CPerFinEintrag*> PerFinBereich(std::span<CPerFinZeile* const> zeilen, int von, int bis)
{
    std::vector<CPerFinEintrag*> eintraege;
    for (CPerFinZeile* zeile : zeilen) {
        for (int i = std::max(von, 0); i <= bis && i < static_cast<int>(zeile->m_aEintraege.size()); ++i) {
            eintraege.push_back(&zeile->m_aEintraege[static_cast<std::size_t>(i)]);
        }
    }
    return eintraege;
}

std::string PerFinZahlText(int zahl) { return zahl == 0 ? std::string() : std::to_string(zahl); }

}  // namespace

int PerFinTextWert(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    long long wert = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        wert = std::min(wert * 10 + (text[i] - '0'), 1LL << 31);
    }
    if (negativ) wert = -wert;
    return static_cast<int>(std::clamp<long long>(wert, -2147483647LL - 1, 2147483647LL));
}

int PerFinSchwerpunktWert(const CPerFinZeile& zeile, int markiert, int periode, int perioden)
{
    if (markiert < 0) return zeile.m_nGesamt;
    return periode == markiert ? zeile.m_nGesamt + zeile.m_nMin * (perioden - 1) : zeile.m_nGesamt - zeile.m_nMin;
}

CPerFinSchwerpunkt* CPerFinTabelle::AktSchwerpunkt() const
{
    if (m_Fenster.GetArt() != CFensterPerFin::kSchwerpunkt) return nullptr;
    return m_Fenster.GetSchwerpunkt(m_Fenster.m_nAktSchwerpunkt, false);
}

bool CPerFinTabelle::IstGeplant(const CPerFinZeile& zeile) const
{
    if ((zeile.m_nFlags & CPerFinZeile::kNichtGeplant) != 0) return false;
    return m_Fenster.GetArt() == CFensterPerFin::kJahr || zeile.IstImSchwerpunkt(m_Fenster.m_nAktSchwerpunkt, 1);
}

bool CPerFinTabelle::BearbeitungAbgelehnt(const CPerFinZeile& zeile, int spalte) const
{
    if (spalte <= kSpalteStudenten) return true;
    if (m_Fenster.GetArt() == CFensterPerFin::kSchwerpunkt) {
        return spalte != kSpalteGrenzen || !zeile.IstImSchwerpunkt(m_Fenster.m_nAktSchwerpunkt, 1);
    }
    if (spalte == kSpalteRest || !IstGeplant(zeile)) return true;
    const int periode = spalte - kInfoSpalten;
    if (periode < 0) return false;
    if (periode >= static_cast<int>(zeile.m_aEintraege.size())) return true;
    return zeile.m_aEintraege[static_cast<std::size_t>(periode)].IstGesperrt();
}

bool CPerFinTabelle::ZelleSetzen(CPerFinZeile& zeile, int spalte, std::string_view text)
{
    const std::string_view t = PerFinGetrimmt(text);
    const int n = PerFinTextWert(t);
    if (m_Fenster.GetArt() == CFensterPerFin::kSchwerpunkt) {
        CPerFinSchwerpunkt* schwerpunkt = AktSchwerpunkt();
        if (spalte != kSpalteGrenzen || schwerpunkt == nullptr) return false;
        if (n == 0 && !t.empty() && t != "0") return false;
        schwerpunkt->SetZeile(zeile, n, 0);
        return true;
    }
    const int perioden = m_Fenster.m_nPerioden;
    switch (spalte) {
    case kSpalteGesamt:
        if (n != 0) {
            zeile.m_nGesamt = n;
        } else if (t == "?") {
            zeile.m_nGesamt = PerFinWochenStunden(zeile);
        } else if (t == "*") {
            zeile.m_nGesamt = PerFinWochenStunden(zeile) * perioden;
        } else {
            zeile.m_nGesamt = 0;
        }
        break;
    case kSpalteGrenzen: {
        zeile.m_aBloecke.clear();
        const std::size_t komma = t.find(',');
        if (t == "*") {
            zeile.m_nMin = 1;
            zeile.m_nMax = zeile.m_nGesamt % 256;
        } else if (t == "?") {
            zeile.m_nMin = zeile.m_nMax = zeile.m_nGesamt % 256;
        } else if (komma != std::string_view::npos) {
            const int a = PerFinTextWert(t.substr(0, komma)) % 256;
            const int b = PerFinTextWert(t.substr(komma + 1)) % 256;
            zeile.m_nMin = std::min(a, b);
            zeile.m_nMax = std::max(a, b);
            if (zeile.m_nMax == 0) zeile.m_nMax = n % 256;
            if (zeile.m_nMax >= 1 && zeile.m_nMin == 0) zeile.m_nMin = 1;
        } else {
            std::string_view rest = t;
            for (;;) {
                const std::size_t strich = rest.find('/');
                const int groesse = PerFinTextWert(rest.substr(0, strich));
                if (groesse > 0) zeile.InsertBlock(groesse);
                if (strich == std::string_view::npos) break;
                rest.remove_prefix(strich + 1);
            }
            zeile.m_nMin = zeile.m_aBloecke.empty() ? 0 : zeile.m_aBloecke.front();
            zeile.m_nMax = zeile.m_aBloecke.empty() ? 0 : zeile.m_aBloecke.back();
        }
        break;
    }
    case kSpalteKennz:
        zeile.m_cGruppe = t.empty() || t.find_first_of("*?") != std::string_view::npos ? ' ' : t.front();
        break;
    default:
        if (spalte < kInfoSpalten) return false;
        zeile.SetStunden(spalte - kInfoSpalten, n);
        break;
    }
    zeile.Normalisieren();
    return true;
}

bool CPerFinTabelle::Bearbeiten(std::span<CPerFinZeile* const> zeilen, std::span<const int> spalten, std::string_view text)
{
    bool geaendert = false;
    for (CPerFinZeile* zeile : zeilen) {
        for (const int spalte : spalten) {
            if (BearbeitungAbgelehnt(*zeile, spalte)) continue;
            geaendert = ZelleSetzen(*zeile, spalte, text) || geaendert;
        }
        if (m_Fenster.GetArt() == CFensterPerFin::kJahr && GetPeriodenZahl() >= 2 && zeile->m_pUnt != nullptr) {
            m_Fenster.UebernehmenInPerioden(*zeile->m_pUnt);
        }
    }
    return geaendert;
}

std::string CPerFinTabelle::UntText(const CPerFinZeile& zeile)
{
    std::string text = std::to_string(zeile.GetUntNr());
    for (const int nummer : zeile.m_aSchwerpunktNr) text += "," + std::to_string(nummer);
    return text;
}

std::string CPerFinTabelle::StudentenText(const CPerFinZeile& zeile, bool& ausserhalb)
{
    ausserhalb = false;
    const CUntSchueler* liste = zeile.m_pUnt != nullptr ? zeile.m_pUnt->m_pSchueler.get() : nullptr;
    if (liste == nullptr) return "-";
    const int anzahl = static_cast<int>(liste->m_apStudenten.size());
    const bool zuWenig = (liste->m_nLeer & CUntSchueler::kMinimumLeer) == 0 && anzahl < liste->m_nMinimum;
    const bool zuViel = (liste->m_nLeer & CUntSchueler::kMaximumLeer) == 0 && anzahl > liste->m_nMaximum;
    ausserhalb = zuWenig || zuViel;
    return std::to_string(anzahl) + (ausserhalb ? "!!" : "");
}

std::string CPerFinTabelle::GrenzenText(const CPerFinZeile& zeile) const
{
    if (zeile.m_nMin == 0 && zeile.m_nMax == 0) return {};
    if (!zeile.m_aBloecke.empty()) {
        std::string text;
        for (const int groesse : zeile.m_aBloecke) text += (text.empty() ? "" : "/") + std::to_string(groesse);
        if (!zeile.IstZerlegbar(zeile.m_nGesamt, m_Fenster.m_nPerioden)) text += "!!";
        return text;
    }
    if (m_Fenster.GetArt() == CFensterPerFin::kSchwerpunkt) {
        return zeile.m_nMin < 0 ? std::to_string(zeile.m_nMin) : "+" + std::to_string(zeile.m_nMin);
    }
    return std::to_string(zeile.m_nMin) + "," + std::to_string(zeile.m_nMax);
}

CPerFinZeilenBild CPerFinTabelle::Zeichnen(CPerFinZeile& zeile, bool auswahl) const
{
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const bool jahr = m_Fenster.GetArt() == CFensterPerFin::kJahr;
    const int perioden = m_Fenster.m_nPerioden;
    const bool geplant = IstGeplant(zeile);
    if (jahr) zeile.Normalisieren();

    CPerFinZeilenBild bild;
    bild.m_aZellen.resize(static_cast<std::size_t>(kInfoSpalten + std::max(perioden, 0)));
    auto zelle = [&bild](int spalte) -> CPerFinZelle& { return bild.m_aZellen[static_cast<std::size_t>(spalte)]; };
    bild.m_bAufeinander = (zeile.m_nFlags & CPerFinZeile::kAufeinander) != 0;

    for (int s = 0; s < kInfoSpalten; ++s) {
        zelle(s).m_nHinten = s <= kSpalteStudenten || s == kSpalteRest ? CPerFinZelle::kKnopfFarbe : farben.m_nZelle;
        zelle(s).m_nVorne = farben.m_nText;
    }
    zelle(kSpalteUnt).m_strText = UntText(zeile);
    if (const CUnt* unt = zeile.m_pUnt) {
        zelle(kSpalteFa).m_strText = unt->GetFaText(",");
        zelle(kSpalteKla).m_strText = unt->GetKlaText(",");
        zelle(kSpalteLe).m_strText = unt->GetLeText(",");
        zelle(kSpalteRaum).m_strText = unt->GetRaumText(",");
    }
    bool ausserhalb = false;
    zelle(kSpalteStudenten).m_strText = StudentenText(zeile, ausserhalb);
    if (ausserhalb) zelle(kSpalteStudenten).m_nVorne = farben.m_nWarnText;
    zelle(kSpalteGesamt).m_strText = PerFinZahlText(zeile.m_nGesamt);
    zelle(kSpalteGrenzen).m_strText = GrenzenText(zeile);
    zelle(kSpalteKennz).m_strText = std::string(1, zeile.m_cGruppe);
    zelle(kSpalteRest).m_strText = PerFinZahlText(zeile.m_nRest);
    for (int i = 0; i < perioden; ++i) {
        zelle(kInfoSpalten + i).m_nHinten = farben.m_nZelle;
        zelle(kInfoSpalten + i).m_nVorne = farben.m_nText;
    }

    if (!geplant) {
        if (jahr) {
            zelle(kSpalteGesamt).m_strText = "*";
            zelle(kSpalteRest).m_strText = "*";
        }
        zelle(kSpalteGrenzen).m_strText = "*";
        for (int s = kSpalteGesamt; s < kInfoSpalten + perioden; ++s) zelle(s).m_nHinten = CPerFinZelle::kKnopfFarbe;
        const int wert = jahr ? PerFinWochenStunden(zeile) : zeile.m_nGesamt;
        for (int i = 0; i < perioden; ++i) zelle(kInfoSpalten + i).m_strText = PerFinZahlText(wert);
    } else {
        const CPerFinSchwerpunkt* schwerpunkt = AktSchwerpunkt();
        const int markiert = !jahr && schwerpunkt != nullptr ? schwerpunkt->GetPeriode(zeile) : -1;
        for (int i = 0; i < perioden; ++i) {
            CPerFinZelle& z = zelle(kInfoSpalten + i);
            const CPerFinEintrag eintrag =
                i < static_cast<int>(zeile.m_aEintraege.size()) ? zeile.m_aEintraege[static_cast<std::size_t>(i)] : CPerFinEintrag{};
            const int stunden = eintrag.m_nStunden;
            z.m_strText = jahr ? PerFinZahlText(stunden) : std::to_string(PerFinSchwerpunktWert(zeile, markiert, i, perioden));
            if (eintrag.IstGesperrt()) {
                z.m_nHinten = farben.m_nGesperrt;
                if (jahr) z.m_strText = "-";
            }
            if (eintrag.IstFixiert()) {
                z.m_strText += "*";
                if (jahr) z.m_nHinten = farben.m_nFixiert;
            }
            if (jahr && stunden > 0 && zeile.m_nMin > 0 && zeile.m_nMax > 0) {
                const bool keinBlock = !zeile.m_aBloecke.empty() && zeile.FindBlock(stunden) < 0;
                if (stunden < zeile.m_nMin || stunden > zeile.m_nMax || keinBlock) {
                    z.m_strText += "!!";
                    z.m_nVorne = farben.m_nWarnText;
                    z.m_nHinten = farben.m_nZelle;
                }
            }
            if (!jahr && i == markiert) z.m_nHinten = farben.m_nFixiert;
        }
    }

    if (auswahl) {
        const bool gewaehlt = zeile.m_nSelektiert != 0;
        switch (m_Fenster.m_nAnzeigeModus) {
        case 0:
            if (gewaehlt) {
                for (CPerFinZelle& z : bild.m_aZellen) z.m_nHinten = farben.m_nAuswahl;
            }
            break;
        case 1: bild.m_bVerborgen = !gewaehlt; break;
        case 2: bild.m_bVerborgen = gewaehlt; break;
        default: break;
        }
    }
    if (zeile.m_nFilter != 0) bild.m_bVerborgen = true;
    return bild;
}

bool CPerFinTabelle::PeriodenBereich(int ersteSpalte, int letzteSpalte, int& von, int& bis) const
{
    if (letzteSpalte < kInfoSpalten || letzteSpalte >= kInfoSpalten + m_Fenster.m_nPerioden) return false;
    von = std::max(ersteSpalte - kInfoSpalten, 0);
    bis = letzteSpalte - kInfoSpalten;
    return von <= bis;
}

int CPerFinTabelle::Fixieren(std::span<CPerFinZeile* const> zeilen, int von, int bis)
{
    if (zeilen.empty()) return kKeinUnt;
    std::vector<CPerFinEintrag*> eintraege = PerFinBereich(zeilen, von, bis);
    if (m_Fenster.GetArt() == CFensterPerFin::kJahr) {
        std::erase_if(eintraege, [](const CPerFinEintrag* e) { return e->m_nStunden <= 0; });
    }
    if (eintraege.empty()) return 0;
    const bool fixieren = !eintraege.front()->IstFixiert();
    for (CPerFinEintrag* e : eintraege) {
        if (fixieren) {
            e->m_nFlags = static_cast<std::uint8_t>((e->m_nFlags | CPerFinEintrag::kFixiert) & ~CPerFinEintrag::kGesperrt);
        } else {
            e->m_nFlags = static_cast<std::uint8_t>(e->m_nFlags & ~CPerFinEintrag::kFixiert);
        }
    }
    return 0;
}

int CPerFinTabelle::Sperren(std::span<CPerFinZeile* const> zeilen, int von, int bis)
{
    if (zeilen.empty()) return kKeinUnt;
    const std::vector<CPerFinEintrag*> erste = PerFinBereich(zeilen.first(1), von, bis);
    const bool entsperren = !erste.empty() && erste.front()->IstGesperrt();
    const CPerFinSchwerpunkt* schwerpunkt = AktSchwerpunkt();
    for (CPerFinZeile* zeile : zeilen) {
        for (int i = std::max(von, 0); i <= bis && i < static_cast<int>(zeile->m_aEintraege.size()); ++i) {
            CPerFinEintrag& e = zeile->m_aEintraege[static_cast<std::size_t>(i)];
            if (entsperren) {
                e.m_nFlags = static_cast<std::uint8_t>(e.m_nFlags & ~CPerFinEintrag::kGesperrt);
                continue;
            }
            if (m_Fenster.GetArt() == CFensterPerFin::kJahr) {
                e.m_nStunden = 0;
            } else if (schwerpunkt != nullptr) {
                schwerpunkt->SetPeriode(CPerFinSchwerpunkt::kLoeschen, *zeile, i);
            }
            e.m_nFlags = static_cast<std::uint8_t>((e.m_nFlags | CPerFinEintrag::kGesperrt) & ~CPerFinEintrag::kFixiert);
        }
    }
    return 0;
}

void CPerFinTabelle::Loeschen()
{
    const CPerFinSchwerpunkt* schwerpunkt = AktSchwerpunkt();
    for (const auto& zeile : m_Fenster.Zeilen()) {
        if (m_Fenster.GetArt() == CFensterPerFin::kJahr) {
            zeile->ResetFrei();
        } else if (schwerpunkt != nullptr) {
            schwerpunkt->SetPeriode(CPerFinSchwerpunkt::kLoeschen | CPerFinSchwerpunkt::kFixierteLassen, *zeile, -1);
        }
    }
}

int CPerFinTabelle::AusPlanung(std::span<CPerFinZeile* const> zeilen)
{
    if (zeilen.empty()) return kKeinUnt;
    const bool herausnehmen = (zeilen.front()->m_nFlags & CPerFinZeile::kNichtGeplant) == 0;
    const int perioden = m_Fenster.m_nPerioden;
    for (CPerFinZeile* zeile : zeilen) {
        zeile->SetPeriodenAnzahl(perioden);
        const int wochen = PerFinWochenStunden(*zeile);
        for (CPerFinEintrag& e : zeile->m_aEintraege) {
            e.m_nStunden = static_cast<std::int16_t>(herausnehmen ? wochen : 0);
            e.m_nFlags = herausnehmen ? CPerFinEintrag::kFixiert : 0;
        }
        if (herausnehmen) {
            zeile->m_nFlags = static_cast<std::uint8_t>(zeile->m_nFlags | CPerFinZeile::kNichtGeplant);
            zeile->m_nGesamt = wochen * perioden;
        } else {
            zeile->m_nFlags = static_cast<std::uint8_t>(zeile->m_nFlags & ~CPerFinZeile::kNichtGeplant);
            zeile->Normalisieren();
        }
    }
    return 0;
}

int CPerFinTabelle::Aufeinander(std::span<CPerFinZeile* const> zeilen)
{
    if (zeilen.empty()) return kKeinUnt;
    const bool setzen = (zeilen.front()->m_nFlags & CPerFinZeile::kAufeinander) == 0;
    for (CPerFinZeile* zeile : zeilen) {
        zeile->m_nFlags = static_cast<std::uint8_t>(setzen ? zeile->m_nFlags | CPerFinZeile::kAufeinander
                                                           : zeile->m_nFlags & ~CPerFinZeile::kAufeinander);
    }
    return 0;
}

void CPerFinTabelle::SchwerpunktPeriodeWechseln(CPerFinZeile& zeile, int periode)
{
    if (const CPerFinSchwerpunkt* schwerpunkt = AktSchwerpunkt()) schwerpunkt->SetPeriode(0, zeile, periode);
}

int CPerFinTabelle::NeuerSchwerpunkt()
{
    for (int nummer = 1; nummer <= CPerFinSchwerpunkt::kMaxNummer; ++nummer) {
        if (m_Fenster.GetSchwerpunkt(nummer, false) != nullptr) continue;
        m_Fenster.GetSchwerpunkt(nummer, true);
        m_Fenster.m_nAktSchwerpunkt = nummer;
        return 0;
    }
    return kSchwerpunktVoll;
}

int CPerFinTabelle::SchwerpunktLoeschbar() const
{
    const auto& alle = m_Fenster.Schwerpunkte();
    const bool andere = std::any_of(alle.begin(), alle.end(), [this](const auto& s) {
        return s != nullptr && s->m_nNummer != m_Fenster.m_nAktSchwerpunkt;
    });
    return andere ? 0 : kSchwerpunktEinzig;
}

void CPerFinTabelle::SchwerpunktLoeschen()
{
    CPerFinSchwerpunkt* aktuell = AktSchwerpunkt();
    if (aktuell == nullptr || SchwerpunktLoeschbar() != 0) return;
    const int nummer = aktuell->m_nNummer;
    m_Fenster.SchwerpunktAnwenden(*aktuell, true);
    m_Fenster.DeleteSchwerpunkt(nummer);
    for (const auto& schwerpunkt : m_Fenster.Schwerpunkte()) {
        if (schwerpunkt != nullptr) m_Fenster.m_nAktSchwerpunkt = schwerpunkt->m_nNummer;
    }
}

std::uint8_t CPerFinTabelle::FilterBit(char art)
{
    switch (art) {
    case 'F': return kFilterFa;
    case 'K': return kFilterKla;
    case 'L': return kFilterLe;
    case 'R': return kFilterRaum;
    case 'T': return kFilterStudent;
    default: return 0;
    }
}

std::optional<std::vector<CElement*>> CPerFinTabelle::FilterElemente(char art) const
{
    if (FilterBit(art) == 0) return std::nullopt;
    if (art == 'T') {
        for (const auto& zeile : m_Fenster.Zeilen()) {
            if (zeile->m_pUnt != nullptr && zeile->m_pUnt->m_pSchueler == nullptr) return std::nullopt;
        }
    }
    std::vector<CElement*> elemente;
    for (const auto& zeile : m_Fenster.Zeilen()) {
        if (zeile->m_nFilter != 0 || zeile->m_pUnt == nullptr) continue;
        for (CElement* element : PerFinUntElemente(*zeile->m_pUnt, art)) {
            if (std::find(elemente.begin(), elemente.end(), element) == elemente.end()) elemente.push_back(element);
        }
    }
    return elemente;
}

int CPerFinTabelle::FilterAnwenden(char art, std::span<CElement* const> gewaehlt)
{
    const std::uint8_t bit = FilterBit(art);
    if (bit == 0) return 0;
    int verborgen = 0;
    for (const auto& zeile : m_Fenster.Zeilen()) {
        bool drin = false;
        if (zeile->m_pUnt != nullptr) {
            for (CElement* element : PerFinUntElemente(*zeile->m_pUnt, art)) {
                drin = drin || std::find(gewaehlt.begin(), gewaehlt.end(), element) != gewaehlt.end();
            }
        }
        if (drin) {
            zeile->m_nFilter = static_cast<std::uint8_t>(zeile->m_nFilter & ~bit);
        } else {
            zeile->m_nFilter = static_cast<std::uint8_t>(zeile->m_nFilter | bit);
            ++verborgen;
        }
    }
    return verborgen;
}

void CPerFinTabelle::FilterLoeschen()
{
    for (const auto& zeile : m_Fenster.Zeilen()) zeile->m_nFilter = 0;
}

int CPerFinTabelle::PeriodenZahl(std::string_view text) { return std::clamp(PerFinTextWert(text), 2, 52); }
