#include "courses/teilopt_uebernahme.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "courses/kursdaten_refresh.h"
#include "document/teilopt_fenster.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/wal.h"

namespace {

constexpr int kNeueBandStunden = 99;
constexpr int kLetzteBandNummer = 998;

// "T" and the smallest number no lesson sequence of the model is named
// after; empty when all are taken.
std::string TeilOptFreierBandName()
{
    const auto& folgen = TheDaten().m_apUntFolgen;
    for (int nummer = 1; nummer <= kLetzteBandNummer; ++nummer) {
        const std::string name = "T" + std::to_string(nummer);
        const bool vergeben = std::any_of(folgen.begin(), folgen.end(),
                                          [&name](const auto& folge) { return folge != nullptr && folge->m_strName == name; });
        if (!vergeben) return name;
    }
    return {};
}

// The model's sequence the working band was copied from; null when the
// band is new or its sequence is gone.
CUntFolg* TeilOptModellBand(const CKursBand& band)
{
    if (band.m_pModell == nullptr) return nullptr;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge.get() == band.m_pModell) return folge.get();
    }
    return nullptr;
}

// The lesson belongs to the grade alone.
bool TeilOptNurJahrgang(const CUnt* unt, int jahrgang)
{
    if (unt == nullptr) return false;
    std::vector<std::uint8_t> stufen;
    unt->GetKlaIndexes(stufen);
    return stufen.size() == 1 && stufen.front() == jahrgang;
}

void TeilOptWahlenUebernehmen(CFensterTeilOpt& fenster)
{
    for (CTeilOptStudent& zeile : fenster.m_aStudenten) {
        if (zeile.m_pStudent == nullptr) continue;
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            if (wahl.m_pWal == nullptr) continue;
            DetachKurs(*wahl.m_pWal, *zeile.m_pStudent);
            if (wahl.m_pKurs != nullptr) LinkKurs(*wahl.m_pWal, wahl.m_pKurs->m_pUnt, wahl.m_pKurs->m_pFa, *zeile.m_pStudent);
        }
    }
}

// The band's lessons become those of its courses (with a grade, lessons of
// other grades stay in a band taken over).
void TeilOptBandSchreiben(CUntFolg& folge, const std::vector<CKurs*>& kurse, int jahrgang)
{
    if (jahrgang == 0) {
        folge.m_apUnterrichte.clear();
    } else {
        std::erase_if(folge.m_apUnterrichte, [jahrgang](const CUnt* unt) { return TeilOptNurJahrgang(unt, jahrgang); });
    }
    folge.m_cArt = CUntFolg::kKursband;
    folge.m_nFlags1 |= CUntFolg::kFixiert;
    folge.m_nPeriode = AktuellePeriode();
    for (const CKurs* kurs : kurse) {
        folge.AddUnt(kurs->m_pUnt);
        folge.m_nGleichzeitig = std::min(folge.m_nGleichzeitig, kurs->m_nOffen);
    }
    folge.UpdateKlassen();
}

}  // namespace

int ApplyBands(CFensterTeilOpt& fenster)
{
    std::vector<std::vector<CKurs*>> kurseJeBand(fenster.m_apBaender.size());
    bool irgendeiner = false;
    for (std::size_t b = 0; b < fenster.m_apBaender.size(); ++b) {
        CKursBand& band = *fenster.m_apBaender[b];
        band.m_apKurse.clear();
        for (CKurs* kurs : fenster.m_apKurse) {
            if (kurs->m_TeilOpt && kurs->m_TeilOpt->m_nBand == b + 1) band.AddKurs(kurs);
        }
        kurseJeBand[b] = band.m_apKurse;
        irgendeiner = irgendeiner || !band.m_apKurse.empty();
    }
    if (!irgendeiner) return teilopt::kUebernahmeOhneKurse;

    const int antwort = ShowMeldung(teilopt::kFrageBaenderSpeichern, {}, 0, {}, 0, MB_YESNOCANCEL);
    if (antwort != IDYES) return antwort;

    TeilOptWahlenUebernehmen(fenster);

    auto& folgen = TheDaten().m_apUntFolgen;
    for (std::size_t b = 0; b < fenster.m_apBaender.size(); ++b) {
        const std::vector<CKurs*>& kurse = kurseJeBand[b];
        if (kurse.empty()) continue;
        CUntFolg* folge = TeilOptModellBand(*fenster.m_apBaender[b]);
        std::unique_ptr<CUntFolg> neu;
        if (folge == nullptr) {
            neu = std::make_unique<CUntFolg>(CUntFolg::kKursband);
            neu->m_nGleichzeitig = kNeueBandStunden;
            neu->m_strName = TeilOptFreierBandName();
            folge = neu.get();
        }
        TeilOptBandSchreiben(*folge, kurse, fenster.m_nJahrgang);
        if (folge->m_apUnterrichte.empty()) continue;  // a new sequence without lessons goes
        if (neu) folgen.push_back(std::move(neu));
        folge->CheckGleichzeitig(CUntFolg::kNurPruefen);
    }

    MarkDokumentGeaendert();
    RefreshKursDaten();
    TheDaten().UpdateAllViews(teilopt::kHinweisBaender);
    return IDYES;
}
