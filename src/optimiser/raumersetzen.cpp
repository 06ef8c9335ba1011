#include "optimiser/raumersetzen.h"

#include <algorithm>
#include <string>

#include "base/listdialogzeile.h"
#include "base/texttabelle.h"
#include "model/opteinstellungen.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/slotbewertung.h"

namespace {

// The score from which an hour's own slot counts as impossible.
constexpr int kErsetzenUnmoeglich = 15000;
// The most re-placements of one lesson in one stage.
constexpr int kErsetzenMax = 100;
// The evaluation's weight position of the teachers' day requests.
constexpr int kErsetzenLeTagGewicht = 22;

// The hour is fixed, or one half of a slot whose other half is fixed.
bool ErsetzenStundeFest(const CUnt& unt, const CUntStd& std)
{
    if ((std.m_nFlags & CUntStd::kFixiert) != 0) return true;
    if (!std.IstHalb()) return false;
    return std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(), [&std](const CUntStd& andere) {
        return &andere != &std && andere.m_nStunde == std.m_nStunde && (andere.m_nFlags & CUntStd::kFixiert) != 0;
    });
}

}  // namespace

CNachsetzDienste& TheNachsetzDienste() { return TheOptKontext().Teil<CNachsetzDienste>(); }

void ReplaceHour(CUnt& unt)
{
    CBewertung& bewertung = TheBewertung();
    const int eigen = bewertung.m_nStunde;
    bewertung.SetUnt(unt, CBewertung::kLeeren | CBewertung::kNurEigene);
    if (bewertung.Wert(eigen) < kErsetzenUnmoeglich) return;
    const CZrStunde* zr = TheZeitraster().GetStunde(eigen);
    if (!TheOptimierung().m_bNebenher) {
        ListDialogAddLine(LinguaText(6024, 1) + ": " + std::to_string(unt.m_nNummer) + " - " +
                          (zr != nullptr ? zr->m_strName : std::string()) + " - " + LinguaText(16014, 5));
    }
    unt.DeleteStd(eigen, 0);
    const CNachsetzDienste& dienste = TheNachsetzDienste();
    if (dienste.m_pNichtNachsetzen == nullptr || !dienste.m_pNichtNachsetzen(unt)) PlaceAtBestSlot(unt, 0);
    if (unt.CountOffeneStd() > 0) unt.m_nFlags |= CUnt::kFlagA;
}

void ReplaceHours(CUnt& unt)
{
    if (!unt.m_OptDaten.m_bKannNichtBleiben && (unt.m_nFlags & CUnt::kFlagA) == 0) return;
    const CNachsetzDienste& dienste = TheNachsetzDienste();
    const int lehrer = dienste.m_pOffeneLehrer != nullptr ? dienste.m_pOffeneLehrer(unt) : 0;
    if (lehrer == 0 && (unt.CountOffeneStd() == 0 || TheOptEinstellungen().m_nProzentKlassenstunden != 0)) {
        unt.m_OptDaten.m_bKannNichtBleiben = false;
    }
    if (RaumOptFixiert(unt)) return;
    int ersetzt = 0;
    const auto wochen = [&unt] { return std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size()); };
    for (std::size_t i = 0; i < wochen(); ++i) {
        const CUntStd& std = unt.m_aStd[i];
        if (!std.IstPlatziert() || ErsetzenStundeFest(unt, std)) continue;
        const int stunde = std.m_nStunde;
        TheBewertung().m_nStunde = stunde;
        ReplaceHour(unt);
        if (i < unt.m_aStd.size() && unt.m_aStd[i].m_nStunde != stunde && ++ersetzt < kErsetzenMax) --i;
        if (ersetzt >= kErsetzenMax) break;
    }
}

void CRaumOptimierung::ReplaceStage(COptimierung& opt)
{
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0 && opt.TestZeichen(11) == 'K') return;
    CBewertung& bewertung = TheBewertung();
    const int tag2 = bewertung.m_nLeTagKosten2;
    const int tag3 = bewertung.m_nLeTagKosten3;
    const int referenz = bewertung.Gewicht(kErsetzenLeTagGewicht);
    bewertung.m_nLeTagKosten2 = referenz;
    bewertung.m_nLeTagKosten3 = referenz * 3 / 4;
    opt.m_bStreng = true;
    TheBewertungsZustand().m_cModus = 'M';
    CUntIter iter(TheUntListe(), CUntIter::kBereichAktuell);
    while (CUnt* unt = iter.Next()) ReplaceHours(*unt);
    opt.m_bStreng = false;
    bewertung.m_nLeTagKosten2 = tag2;
    bewertung.m_nLeTagKosten3 = tag3;
}
