#include "optimiser/setzliste.h"

#include <algorithm>
#include <string>

#include "base/listdialogzeile.h"
#include "base/texttabelle.h"
#include "model/optsteuerung.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/blockbewertung.h"
#include "optimiser/blockteilung.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/stpliste.h"
#include "optimiser/untschwierigkeit.h"

namespace {

constexpr int kSetzTeure = 1200;      // above it a single hour is placed as a conflict
constexpr int kSetzGleichZyklus = 10;  // every tenth tie takes the later slot
constexpr int kSetzListenReserve = 30;

int SetzOffen(const CUnt& unt, int verzichtet) { return static_cast<int>(unt.m_nOffen) - verzichtet; }

int SetzKlassen(const CUnt& unt) { return std::max<int>(1, static_cast<int>(unt.m_apKla.size())); }

}  // namespace

void CSetzListe::NeuerLauf()
{
    m_nGleich = 0;
    m_nGesetzteEinheiten = 0;
    m_nGesetzteStunden = 0;
    m_nPlatzierungen = 0;
}

void CSetzListe::NeueVariante()
{
    // Each plan variant breaks its ties afresh, so that it gives the same plan
    // whether the variants before it ran or not.
    m_nGleich = 0;
    m_Verzichtet.clear();
    m_pGemeldet = nullptr;
}

int CSetzListe::Verzichtet(const CUnt& unt) const
{
    const auto it = m_Verzichtet.find(&unt);
    return it == m_Verzichtet.end() ? 0 : it->second;
}

int CSetzListe::PlaceLessons(COptimierung& opt, int n)
{
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return kAbbruch;
    m_nGrenze = n;
    m_nGesetzteEinheiten = 0;
    m_nGesetzteStunden = 0;
    PlaceCandidates(opt);
    return m_nGesetzteStunden;
}

void CSetzListe::PlaceCandidates(COptimierung& opt)
{
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return;
    m_aKandidaten.clear();
    m_bKandidatenFertig = false;
    PrepareBandKandidaten();
    m_bKandidatenFertig = true;
    if (m_aKandidaten.empty()) return;
    // The list is cut some records beyond twice the pass limit.
    int einheiten = 0;
    std::size_t ende = m_aKandidaten.size();
    for (std::size_t i = 0; i < m_aKandidaten.size(); ++i) {
        einheiten += m_aKandidaten[i].m_nBlockLaenge * m_aKandidaten[i].m_nBloecke;
        if (einheiten > 2 * m_nGrenze) {
            ende = std::min(m_aKandidaten.size(), i + 1 + kSetzListenReserve);
            break;
        }
    }
    m_aKandidaten.resize(ende);
    for (CKandidat& kandidat : m_aKandidaten) {
        if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) break;
        if (m_nGesetzteEinheiten > m_nGrenze && m_nGesetzteEinheiten != 0 && m_nGesetzteStunden != 0) break;
        if (kandidat.m_pFolge != nullptr) {
            TryPlaceGroup(opt, kandidat);
        } else {
            TryPlace(opt, kandidat);
        }
    }
}

std::vector<CUnt*> CSetzListe::GruppenMitglieder(const CUntFolg& folge)
{
    std::vector<CUnt*> mitglieder;
    for (CUnt* unt : folge.m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || unt->m_nStunden == 0) continue;
        if ((unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
        mitglieder.push_back(unt);
    }
    return mitglieder;
}

void CSetzListe::BandBlockLaenge(const CUntFolg& folge, int& laenge, int& anzahl)
{
    laenge = 0;
    anzahl = 0;
    for (CUnt* unt : GruppenMitglieder(folge)) {
        if (SetzOffen(*unt, Verzichtet(*unt)) <= 0) continue;
        int l = 1;
        int a = 1;
        unt->GetBloecke(l, a);
        if (l > laenge) {
            laenge = l;
            anzahl = a;
        }
    }
}

void CSetzListe::InsertKandidat(const CKandidat& kandidat)
{
    const auto pos = std::find_if(m_aKandidaten.begin(), m_aKandidaten.end(),
                                  [&kandidat](const CKandidat& k) { return k.m_nSchluessel < kandidat.m_nSchluessel; });
    m_aKandidaten.insert(pos, kandidat);
}

void CSetzListe::PrepareBandKandidaten()
{
    std::vector<const CUnt*> gruppiert;
    CUntFolgIter folgen('0');
    while (CUntFolg* folge = folgen.Next(CUntFolgIter::kOhneEinzelne)) {
        if (folge->m_cArt == CUntFolg::kFolge || folge->m_nInaktiv != 0) continue;
        const bool band = folge->m_cArt == CUntFolg::kKursband;
        if (band && folge->m_nGleichzeitig != 0 && folge->m_nGleichzeitig <= folge->m_nKomplett) continue;
        const std::vector<CUnt*> mitglieder = GruppenMitglieder(*folge);
        if (mitglieder.size() < 2) continue;
        gruppiert.insert(gruppiert.end(), mitglieder.begin(), mitglieder.end());
        CKandidat kandidat;
        kandidat.m_pUnt = mitglieder.front();
        kandidat.m_pFolge = folge;
        int offen = 0;
        int schluessel = 0;
        for (std::size_t i = 0; i < mitglieder.size(); ++i) {
            CUnt& unt = *mitglieder[i];
            offen += std::max(0, SetzOffen(unt, Verzichtet(unt)));
            schluessel += GetSchwierigkeit(unt) + (i == 0 ? kGruppeLeitung : kGruppeWeitere);
        }
        if (offen == 0) continue;
        kandidat.m_nSchluessel = std::min(schluessel, kGruppeMax);
        int laenge = 1;
        int anzahl = 1;
        if (band) {
            BandBlockLaenge(*folge, laenge, anzahl);
            if (laenge == 0) continue;
        } else {
            laenge = offen;
        }
        if (anzahl > 1) anzahl = (anzahl + 1) / 2;
        kandidat.m_nBlockLaenge = static_cast<std::int16_t>(laenge);
        kandidat.m_nBloecke = static_cast<std::uint8_t>(std::max(anzahl, 1));
        InsertKandidat(kandidat);
    }
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt == nullptr || SetzOffen(*unt, Verzichtet(*unt)) <= 0) continue;
        if (std::find(gruppiert.begin(), gruppiert.end(), unt) != gruppiert.end()) continue;
        CKandidat kandidat;
        kandidat.m_pUnt = unt;
        kandidat.m_nSchluessel = GetSchwierigkeit(*unt);
        kandidat.m_nBlockLaenge = static_cast<std::int16_t>(std::min<int>(unt->m_nOffen, 1));
        InsertKandidat(kandidat);
    }
}

void CSetzListe::TryPlaceGroup(COptimierung& opt, CKandidat& kandidat)
{
    const std::vector<CUnt*> mitglieder = GruppenMitglieder(*kandidat.m_pFolge);
    const bool parallel = kandidat.m_pFolge->m_cArt == CUntFolg::kKursband;
    const int n = TheZeitraster().GetStunden();
    for (int block = 0; block < (parallel ? kandidat.m_nBloecke : 1); ++block) {
        if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return;
        // The members' scores added up: in parallel at the same slots, or
        // one after another from the start slot.
        m_aGruppe.assign(static_cast<std::size_t>(n) + 1, 0);
        std::vector<int> laengen;
        int versatz = 0;
        for (CUnt* unt : mitglieder) {
            const int offen = SetzOffen(*unt, Verzichtet(*unt));
            const int laenge = parallel ? std::min<int>(kandidat.m_nBlockLaenge, offen) : offen;
            laengen.push_back(laenge);
            if (laenge <= 0) continue;
            Bewerte(opt, *unt, laenge);
            for (int i = 1; i <= n; ++i) {
                const int quelle = i + versatz;
                const int wert = quelle <= n ? m_aWerte[static_cast<std::size_t>(quelle)] : kKeinSlot;
                int& summe = m_aGruppe[static_cast<std::size_t>(i)];
                summe = wert > kUnmoeglich || summe + wert > kUnmoeglich ? kKeinSlot : summe + wert;
            }
            if (!parallel) versatz += laenge;
        }
        const int gesamt = parallel ? kandidat.m_nBlockLaenge : std::max(versatz, 1);
        const int start = FindBestStd(m_aGruppe, gesamt);
        int platz = start;
        for (std::size_t k = 0; k < mitglieder.size(); ++k) {
            CUnt& unt = *mitglieder[k];
            const int laenge = laengen[k];
            if (laenge <= 0) continue;
            if (start == 0 || m_nBest >= kGruppeAufgabe) {
                m_nBest = std::max(m_nBest, kGruppeAufgabe);
                PlaceBlock(opt, kandidat, unt, laenge, 0);
            } else {
                Setzen(opt, kandidat, unt, laenge, platz);
            }
            if (!parallel && start != 0) platz += laenge;
        }
    }
}

void CSetzListe::TryPlace(COptimierung& opt, CKandidat& kandidat)
{
    CUnt& unt = *kandidat.m_pUnt;
    int laenge = 1;
    int anzahl = 1;
    if (SetzOffen(unt, Verzichtet(unt)) <= 0) return;
    // A lesson with lines open for assignment may take other teachers first.
    opt.m_Zuordnung.ZuordnungOptimieren(unt, opt.ZuordnungsSkala());
    unt.GetBloecke(laenge, anzahl);
    laenge = std::clamp(laenge, 1, SetzOffen(unt, Verzichtet(unt)));
    kandidat.m_nBlockLaenge = static_cast<std::int16_t>(laenge);
    kandidat.m_nBloecke = static_cast<std::uint8_t>(std::max(anzahl, 1));
    for (int block = 0; block < kandidat.m_nBloecke; ++block) {
        if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return;
        if (SetzOffen(unt, Verzichtet(unt)) < laenge) return;
        Bewerte(opt, unt, laenge);
        const int start = FindBestStd(m_aWerte, laenge);
        PlaceBlock(opt, kandidat, unt, laenge, start);
    }
}

void CSetzListe::Bewerte(COptimierung& opt, CUnt& unt, int laenge)
{
    const CZeitraster& raster = TheZeitraster();
    const int n = raster.GetStunden();
    m_aWerte.assign(static_cast<std::size_t>(n) + 1, kKeinSlot);
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return;
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const CBewertungsZustand vorher = zustand;
    zustand.m_nGrenze = CBewertungsZustand::kOhneGrenze;
    zustand.m_cModus = laenge == 2 ? 'D' : 'M';
    zustand.m_nZaehler1 = 0;
    zustand.m_nZaehler2 = laenge;
    opt.m_nBlockLaenge = laenge;
    // The lesson to place stands nowhere: no slot is its current one, whatever
    // the swap or repair step before left there.
    bewertung->SetAktuelleStunde(0);
    bewertung->SetUnt(unt, 1);
    if (laenge == 2) bewertung->DoppelVorbereiten(unt);
    // The block-start scores: a block (a double period too) is rated by all
    // its slots, its edges and breaks, with the placing adjustments. Another
    // evaluation put in place of the optimiser's own gives slot scores only.
    const bool eigene = bewertung == static_cast<IBewertung*>(&TheBewertung());
    if (eigene) TheBlockBewertung().Rate(unt, laenge);
    for (int i = 1; i <= n; ++i) {
        const CZrStunde* erste = raster.GetStunde(i);
        const CZrStunde* letzte = raster.GetStunde(i + laenge - 1);
        // A block never leaves its day: it would stand split.
        if (erste == nullptr || letzte == nullptr || erste->m_nTag != letzte->m_nTag) continue;
        const int wert = eigene ? bewertung->Wert(i) : BlockWert(*bewertung, i, laenge, kKeinSlot);
        m_aWerte[static_cast<std::size_t>(i)] = wert > kUnmoeglich ? kKeinSlot : wert;
    }
    opt.m_nBlockLaenge = 1;
    zustand.m_cModus = vorher.m_cModus;
    zustand.m_nZaehler1 = vorher.m_nZaehler1;
    zustand.m_nZaehler2 = vorher.m_nZaehler2;
    zustand.m_nGrenze = vorher.m_nGrenze;
}

int CSetzListe::FindBestStd(const std::vector<int>& werte, int laenge)
{
    const int n = static_cast<int>(werte.size()) - 1;
    m_nBest = kKeinSlot;
    int ergebnis = 0;
    for (int i = 1; i <= n; ++i) {
        if (i + laenge - 1 > n) break;
        const int c = werte[static_cast<std::size_t>(i)];
        if (c > m_nBest || (laenge == 2 && i == n)) continue;
        if (c == m_nBest) {
            ++m_nGleich;
            if (m_nGleich < kSetzGleichZyklus) continue;
            m_nGleich = 0;
        }
        m_nBest = c;
        ergebnis = i;
    }
    // A slot rated impossible is no place for the block: it would stand on
    // a collision or a blocked slot. The block stays open for the repair.
    return m_nBest > kUnmoeglich ? 0 : ergebnis;
}

int CSetzListe::ReportNotPlaceable(CUnt& unt)
{
    const int ergebnis = m_nBest <= kUnmoeglich ? 1 : 0;
    if (&unt == m_pGemeldet) return ergebnis;
    m_pGemeldet = &unt;
    if (ergebnis == 0 && (unt.m_nFlags & CUnt::kFlagA) == 0) {
        if (!TheOptimierung().m_bNebenher) {
            ListDialogAddLine(LinguaText(6024, 1) + ": " + std::to_string(unt.m_nNummer) + "  -  " + LinguaText(10008, 1));
        }
        unt.m_nFlags |= CUnt::kFlagA;
    }
    return ergebnis;
}

void CSetzListe::PlaceBlock(COptimierung& opt, CKandidat& kandidat, CUnt& unt, int laenge, int start)
{
    // A block (a double period too) is given up only when no start is
    // possible: its hours stay open for the stages that place blocks whole,
    // and placed one by one they would split it.
    if (start == 0) {
        const int k = static_cast<int>(unt.m_apKla.size());
        const int t = static_cast<int>(unt.m_apLe.size());
        const int d = m_nBest / ((k + 3 * laenge + t - 5) / 5 + 1);
        ReportNotPlaceable(unt);
        m_Verzichtet[&unt] += laenge;
        m_nGesetzteEinheiten += 20;
        unt.m_nFlags |= CUnt::kFlagA;
        opt.m_Fehler.Add(unt, laenge, d, kandidat.m_nSchluessel, m_nBest);
        return;
    }
    Setzen(opt, kandidat, unt, laenge, start);
}

void CSetzListe::Setzen(COptimierung& opt, CKandidat& kandidat, CUnt& unt, int laenge, int start)
{
    const int k = SetzKlassen(unt);
    for (int slot = start; slot < start + laenge; ++slot) {
        m_nGesetzteEinheiten += k;
        m_nGesetzteStunden += k;
        if (laenge == 1 && m_nGesetzteEinheiten >= m_nGrenze) kandidat.m_nBloecke = 1;
        if (SetStunde(unt, slot)) ++m_nPlatzierungen;
    }
    TheOptSteuerung().m_nAenderung |= 0x01;
    // The next lesson is rated on the day structure this block leaves.
    RecalcStpLists(kStpLast);
    (void)opt;
}

void CSetzListe::PlaceRemaining(COptimierung& opt)
{
    if (opt.m_bTeilLauf || (opt.m_nProzent >= 1 && opt.m_nProzent <= 99)) return;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt == nullptr || unt->m_aStd.empty()) continue;
        int d = SetzOffen(*unt, Verzichtet(*unt));
        if (d <= 0) continue;
        // The double periods and blocks asked for go whole; the hours of
        // one that finds no place stay open.
        int vorbehalten = 0;
        for (const int laenge : BloeckeZuordnen(*unt).aOhne) {
            if (d - vorbehalten < laenge || (opt.m_nLaufFlags & COptimierung::kStop) != 0) continue;
            if (PlaceBlockAtBestSlot(*unt, laenge) != 0)
                m_nPlatzierungen += laenge;
            else
                vorbehalten += laenge;
            d = SetzOffen(*unt, Verzichtet(*unt));
        }
        while (d > vorbehalten && (opt.m_nLaufFlags & COptimierung::kStop) == 0) {
            if (PlaceAtBestSlot(*unt, 0) == 0) break;
            const int neu = SetzOffen(*unt, Verzichtet(*unt));
            if (neu == d) break;
            m_nPlatzierungen += d - neu;
            d = neu;
        }
    }
}
