#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"

#include <algorithm>
#include <chrono>

#include "model/fachtagzaehler.h"
#include "model/optsteuerung.h"
#include "model/gewichtwerte.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/fachverteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/optpuffer.h"
#include "optimiser/optstatus.h"
#include "optimiser/totaldiaghaken.h"

namespace {

constexpr int kBewSchuelerBonus = 30;
constexpr int kBewVerbotenSetzen = 2000;

bool BewHatSchueler(const CUnt& unt) { return unt.m_pSchueler != nullptr && !unt.m_pSchueler->m_apStudenten.empty(); }

}  // namespace

CBewertung& TheBewertung() { return TheOptKontext().Teil<CBewertung>(); }

CBewertung::CTeileAuswahl::CTeileAuswahl(CBewertung& bewertung)
    : m_bewertung(bewertung),
      m_ppHaken(bewertung.m_ppHaken),
      m_pOpt(bewertung.m_pOpt),
      m_pZustand(bewertung.m_pZustand),
      m_pLaufZustand(bewertung.m_pLaufZustand),
      m_pRaster(bewertung.m_pRaster)
{
    bewertung.m_ppHaken = &TheOptKontext().DiagHaken();
    bewertung.m_pOpt = &TheOptimierung();
    bewertung.m_pZustand = &TheBewertungsZustand();
    bewertung.m_pLaufZustand = &TheOptSteuerung().m_nLaufZustand;
    bewertung.m_pRaster = &TheZeitraster();
}

CBewertung::CTeileAuswahl::~CTeileAuswahl()
{
    m_bewertung.m_ppHaken = m_ppHaken;
    m_bewertung.m_pOpt = m_pOpt;
    m_bewertung.m_pZustand = m_pZustand;
    m_bewertung.m_pLaufZustand = m_pLaufZustand;
    m_bewertung.m_pRaster = m_pRaster;
}

static_assert(COptimierung::kPlanungSetzen == 2, "CBewertung::Setzen compares with this phase");

std::uint8_t CBewertung::PlanungDesLaufs() { return COptimierung::GetPlanung(); }

const CZeitraster& CBewertung::RasterDerSchule() { return TheZeitraster(); }

ITotalDiagHaken* CBewertung::Aufzeichnung() const
{
    if (m_ppHaken == nullptr) return TotalDiagAufzeichnung();
    ITotalDiagHaken* haken = *m_ppHaken;
    return haken != nullptr && haken->Aufzeichnen() ? haken : nullptr;
}

CBewertung::CBewertung() : m_pLeerUnt(std::make_unique<CUnt>()), m_pLeer(m_pLeerUnt.get()) {}

CBewertung::~CBewertung()
{
    if (GetBewertung() == this) SetBewertung(nullptr);
}

void CBewertung::Anmelden()
{
    SetBewertung(this);
    GewichteUebernehmen(Opt().m_Gewichte);
    Dimensionieren();
}

void CBewertung::Zuruecksetzen()
{
    m_pUnt = nullptr;
    m_pFokus = nullptr;
    m_pElement = nullptr;
    m_nStunde = 0;
    m_nSumme = 0;
    std::fill(m_aS.begin(), m_aS.end(), CSlotWert{});
    for (CSlotZeile& zeile : m_aHalb) std::fill(zeile.begin(), zeile.end(), CSlotWert{});
    std::fill(m_aTausch.begin(), m_aTausch.end(), CTauschKandidat{});
    std::fill(Opt().m_apTeilung.begin(), Opt().m_apTeilung.end(), nullptr);
}

void CBewertung::ArbeiterVon(const CBewertung& lauf)
{
    m_bArbeiter = true;
    if (m_nN != lauf.m_nN || m_aS.size() != lauf.m_aS.size()) {
        m_nN = lauf.m_nN;
        m_aS.assign(lauf.m_aS.size(), CSlotWert{});
        for (CSlotZeile& zeile : m_aHalb) zeile.assign(lauf.m_aS.size(), CSlotWert{});
        m_aTausch.assign(lauf.m_aS.size(), CTauschKandidat{});
    }
    m_aW = lauf.m_aW;
    m_nGewichtStufe15 = lauf.m_nGewichtStufe15;
    m_nKollisionsKosten = lauf.m_nKollisionsKosten;
    m_nLeTagKosten2 = lauf.m_nLeTagKosten2;
    m_nLeTagKosten3 = lauf.m_nLeTagKosten3;
    m_nSperrKosten = lauf.m_nSperrKosten;
    m_pFokus = lauf.m_pFokus;
    m_bLehrerAus = lauf.m_bLehrerAus;
    m_bGruppenLauf = lauf.m_bGruppenLauf;
}

void CBewertung::GewichteUebernehmen(const CGewichtWerte& werte)
{
    m_aW = werte.m_aW;
    m_nKollisionsKosten = werte.m_nGrossKosten;
    m_nLeTagKosten2 = W(22);
    m_nLeTagKosten3 = W(22) * 3 / 4;
    m_nGewichtStufe15 = GewichtStufe(15);
}

int CBewertung::GewichtStufe(int p) const
{
    int ergebnis = 0;
    for (int stufe = 0; stufe <= 5; ++stufe) {
        if (CGewichtWerte::StufenWert(p, stufe) == W(p)) ergebnis = stufe;
    }
    return ergebnis;
}

void CBewertung::Dimensionieren()
{
    const int n = Raster().GetStunden();
    const auto groesse = static_cast<std::size_t>(n) + 1;
    if (n == m_nN && m_aS.size() == groesse) return;
    TheOptPuffer().Resize(n);
    m_nN = n;
    m_aS.assign(groesse, CSlotWert{});
    for (CSlotZeile& zeile : m_aHalb) zeile.assign(groesse, CSlotWert{});
    m_aTausch.assign(groesse, CTauschKandidat{});
    Opt().m_apTeilung.assign(groesse, nullptr);
}

int CBewertung::Wert(int stunde) const
{
    return stunde >= 0 && static_cast<std::size_t>(stunde) < m_aS.size() ? m_aS[static_cast<std::size_t>(stunde)].m_nWert
                                                                        : slotwert::kUnmoeglich;
}

void CBewertung::MeldenAnHaken(int grund, int wert, int flags) const
{
    if (ITotalDiagHaken* haken = Aufzeichnung()) haken->RecordPenalty(grund, wert, m_nS, flags);
}

void CBewertung::SetUnt(CUnt& unt, int optionen)
{
    const CTeileAuswahl teile(*this);
    Dimensionieren();
    m_pUnt = &unt;
    m_nSperrKosten = Opt().m_nSperrKosten;
    // While a run shows its status view, its time is shown there at most
    // once a second.
    COptimierung& opt = Opt();
    if (!m_bArbeiter && opt.m_pStatus != nullptr && Planung() != 0) {
        const auto sekunde = static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
        if (sekunde > opt.m_nLetzteSekunde) {
            opt.m_nLetzteSekunde = sekunde;
            opt.m_pStatus->SetStatusText(6071, sekunde);
        }
    }
    const bool halb = (unt.m_nFlags & CUnt::kHalbeStunde) != 0;
    if ((optionen & kLeeren) != 0) {
        std::fill(m_aS.begin(), m_aS.end(), CSlotWert{});
        if (halb) {
            for (CSlotZeile& zeile : m_aHalb) std::fill(zeile.begin(), zeile.end(), CSlotWert{});
        }
    }
    if ((optionen & kNurEigene) != 0) {
        for (int s = 0; s <= m_nN; ++s) {
            if (s != m_nStunde) Zelle(s).m_nWert = slotwert::kUnmoeglich;
        }
    }
    BlockOwnStunden();
    const bool fokus = (optionen & kFokus) != 0;
    const bool alle = (optionen & kNurLehrer) == 0;
    if (alle) {
        RateZeitwuensche(unt);
        for (CKla* kla : unt.m_apKla) {
            if (kla != nullptr && (!fokus || kla == m_pFokus)) KlassenDurchlauf(*kla);
        }
        if (unt.m_pSchueler != nullptr) {
            for (CStudent* student : unt.m_pSchueler->m_apStudenten) {
                if (student != nullptr && (!fokus || student->m_pKlasse == m_pFokus)) KlassenDurchlauf(*student);
            }
        }
    }
    if (!m_bLehrerAus) {
        for (CLe* le : unt.m_apLe) {
            if (le != nullptr && (!fokus || le == m_pFokus)) Durchlauf(*le);
        }
    }
    if (alle) {
        for (CFachTagZaehler* zaehler : unt.m_apFachTagZaehler) {
            if (zaehler != nullptr && (!fokus || zaehler->m_pKla == m_pFokus)) TheFachVerteilung().Rate(*zaehler);
        }
        m_pUnt = &unt;
        RaumDurchlauf(unt);
    }
}

bool CBewertung::AddCost(int stunde, int kosten, int grund)
{
    if (kosten == 0) return false;
    m_nWert += kosten;
    if (m_nWert <= slotwert::kKostenGrenze) return false;
    m_nWert = slotwert::kUnmoeglich;
    const COptimierung& opt = Opt();
    if ((opt.m_bStreng || opt.m_bEntfernen) && m_pUnt != nullptr && stunde == m_nStunde &&
        kosten > slotwert::kKostenGrenze) {
        m_pUnt->m_OptDaten.m_nGrund = static_cast<std::uint8_t>(grund);
        m_pUnt->m_OptDaten.m_nGrundStunde = static_cast<std::int16_t>(stunde);
    }
    return true;
}

void CBewertung::RateZeitwuensche(CUnt& unt)
{
    const COptimierung& opt = Opt();
    const CZeitraster& raster = Raster();
    const int g = W(18);
    const int tage = raster.GetTage();
    int c = 0;
    int d = 0;
    const char woche = unt.m_OptDaten.m_cWoche;
    if (woche == '1') {
        d = 2 * g;
    } else if (woche == '9') {
        c = (tage - 1) * 2 * g;
        d = -2 * g;
    }
    const bool streng = Planung() > COptimierung::kPlanungSetzen || opt.m_bStreng ||
                        opt.m_nBlockLaenge > 2;
    for (int e = 1; e <= m_nN; ++e) {
        const CZrStunde* zr = raster.GetStunde(e);
        m_nWert = Zelle(e).m_nWert;
        const int v = unt.m_Zeitwunsch.Get(e);
        if (woche == '5' && (zr->m_nFlags & CZrZeiten::kErsteTag) != 0) {
            const int t = zr->m_nTag;
            c = (t == 1 || t == tage) ? 4 * g : ((t == 2 || t == tage - 1) ? 2 * g : 0);
        }
        int punkte = c;
        switch (v) {
        case 1: punkte = streng ? slotwert::kUnmoeglich : c + kBewVerbotenSetzen; break;
        case 2: punkte = 2 * g + c; break;
        case 3: punkte = g + c; break;
        case 4: punkte = c - g; break;
        case 5: punkte = c - 2 * g; break;
        case 6: punkte = c - 3 * g; break;
        default: break;
        }
        AddCost(e, punkte, kGrundZeitwunsch);
        Zelle(e).m_nWert = m_nWert;
        m_nSumme += m_nWert;
        if ((zr->m_nFlags & CZrZeiten::kLetzteTag) != 0) c += d;
    }
}

void CBewertung::BlockOwnStunden()
{
    m_nSumme = 0;
    if (m_pUnt == nullptr) return;
    const bool setzen = Setzen();
    const std::size_t eintraege = std::min<std::size_t>(m_pUnt->m_nStunden, m_pUnt->m_aStd.size());
    for (std::size_t i = 0; i < eintraege; ++i) {
        const int stunde = m_pUnt->m_aStd[i].m_nStunde;
        if (stunde <= 0 || stunde > m_nN) continue;
        if (stunde != m_nStunde || setzen) {
            Zelle(stunde).m_nWert = slotwert::kUnmoeglich;
            m_nSumme += slotwert::kUnmoeglich;
        }
    }
}

bool CBewertung::SchuelerKollision(int stunde, CStpEl& element)
{
    const COptimierung& opt = Opt();
    if (!Setzen()) {
        return (Aufzeichnung() != nullptr || opt.m_bStreng || opt.m_bPruefModus || opt.m_bEinzelBewertung) &&
               stunde == m_nStunde;
    }
    const CStpElSlot* eintrag = element.m_aSlots.GetSlot(stunde);
    if (eintrag == nullptr || eintrag->m_pUnt == nullptr) {
        m_nWert += kBewSchuelerBonus;
        return false;
    }
    const auto verboten = [this](const CUnt& andere) {
        return !BewHatSchueler(andere) || StudentKollision(*m_pUnt, andere) != nullptr;
    };
    if (eintrag->m_pUnt != m_pUnt && verboten(*eintrag->m_pUnt)) {
        m_nWert = slotwert::kUnmoeglich;
        return false;
    }
    if ((eintrag->m_nZustand & elstunde::kMehrere) != 0) {
        CUntAnStunde lessons;
        element.GetUntAnStunde(lessons, stunde);
        for (const CUnt* andere : lessons.m_apUnt) {
            if (andere != nullptr && andere != m_pUnt && verboten(*andere)) {
                m_nWert = slotwert::kUnmoeglich;
                return false;
            }
        }
    }
    m_nWert -= kBewSchuelerBonus;
    return true;
}

void CBewertung::MerkeTauschKandidat(CUnt* unt, int stunde)
{
    if (unt == nullptr || stunde < 0 || static_cast<std::size_t>(stunde) >= m_aTausch.size()) return;
    CTauschKandidat& eintrag = m_aTausch[static_cast<std::size_t>(stunde)];
    m_nTauschLetzte = stunde;
    if (eintrag.m_pUnt != unt) {
        eintrag.m_pUnt = unt;
        ++eintrag.m_nWechsel;
    }
}
