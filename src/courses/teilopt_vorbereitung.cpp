// The preparation of the partial band optimisation's sub-area: the bands,
// the selected courses, the course-pair table, the band-condition groups
// and, from the parameter dialog's OK, the whole sequence with its checks.

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/winstil.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_paare.h"
#include "courses/teilopt_texte.h"
#include "courses/teilopt_werte.h"
#include "document/teilopt_fenster.h"
#include "model/bandbedingung.h"
#include "model/dbaktionsklammer.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"

namespace {

constexpr int kTeilOptAktion = 40;
constexpr int kTeilOptMinKurse = 3;

bool TeilOptGleicherLehrer(const CUnt& a, const CUnt& b)
{
    for (const CLe* le : b.m_apLe) {
        if (le == nullptr || IsLePlatzhalter(le)) continue;
        if (std::find(a.m_apLe.begin(), a.m_apLe.end(), le) != a.m_apLe.end()) return true;
    }
    return false;
}

// The selected courses whose lessons the condition names.
std::vector<CKurs*> TeilOptKurseDerBedingung(const CBandBed& bed, const std::vector<CKurs*>& kurse)
{
    std::vector<CKurs*> treffer;
    for (CKurs* kurs : kurse) {
        const bool drin = std::any_of(bed.m_apKurse.begin(), bed.m_apKurse.end(), [kurs](const CKurs* k) {
            return k != nullptr && k->m_pUnt == kurs->m_pUnt;
        });
        if (drin) treffer.push_back(kurs);
    }
    return treffer;
}

int TeilOptPosition(const CKurs* kurs) { return kurs->m_TeilOpt->m_nPosition; }

void TeilOptBaenderVorbereiten(CFensterTeilOpt& fenster)
{
    std::erase_if(fenster.m_apBaender, [](const auto& band) { return !band->IsUebernommen(); });
    while (static_cast<int>(fenster.m_apBaender.size()) < fenster.m_nBaender) AddNeuesBand(fenster.m_apBaender, 0);
    for (std::size_t i = 0; i < fenster.m_apBaender.size(); ++i) {
        fenster.m_apBaender[i]->m_nIndex = static_cast<std::int32_t>(i);
        fenster.m_apBaender[i]->m_apKurse.clear();
    }
}

void TeilOptKurseVorbereiten(CFensterTeilOpt& fenster)
{
    const int baender = static_cast<int>(fenster.m_apBaender.size());
    std::erase_if(fenster.m_apKurse, [](const CKurs* kurs) {
        return kurs->m_pUnt == nullptr || (kurs->m_pUnt->m_nFlags & CUnt::kFlagT) == 0;
    });
    for (CKurs* kurs : fenster.m_apKurse) {
        if (!kurs->m_TeilOpt) kurs->m_TeilOpt.emplace();
        CTeilOptKurs& info = *kurs->m_TeilOpt;
        info.m_aSperren.assign(static_cast<std::size_t>(baender) + 1, 0);
        kurs->m_nFlags |= CKurs::kTeilbereich;
        info.m_nFlags = static_cast<std::uint8_t>(info.m_nFlags & ~CTeilOptKurs::kInBandBed);
        kurs->m_nBedarf = 0;
        const CUntSchueler* liste = kurs->m_pUnt->m_pSchueler.get();
        kurs->m_nMinimum = liste == nullptr || (liste->m_nLeer & CUntSchueler::kMinimumLeer) != 0 ? 0 : liste->m_nMinimum;
        kurs->m_nMaximum = liste == nullptr || (liste->m_nLeer & CUntSchueler::kMaximumLeer) != 0 ? 999 : liste->m_nMaximum;
        info.m_nFlexibilitaet = 1;
        kurs->m_nSchueler = 0;
        info.m_nKollisionen = 0;
        info.m_nOffenStart = kurs->m_nOffen;
        if (info.m_nBand > baender) info.m_nBand = 0;
        info.m_nBandKopie = info.m_nBand;
        info.m_pBand = nullptr;
        if (info.m_nBand > 0) {
            CKursBand& band = *fenster.m_apBaender[info.m_nBand - 1U];
            info.m_pBand = &band;
            band.AddKurs(kurs);
            if ((info.m_nFlags & CTeilOptKurs::kBandGueltig) != 0) kurs->m_nFlags |= CKurs::kImBand;
        }
    }
}

void TeilOptNichtGewaehlteEntfernen(CFensterTeilOpt& fenster, ITeilOptMeldungen& meldungen)
{
    std::erase_if(fenster.m_apKurse, [&meldungen](CKurs* kurs) {
        if (kurs->m_nBedarf != 0) {
            kurs->m_nBedarf = (kurs->m_nBedarf + 50) / 100;
            return false;
        }
        kurs->m_pUnt->m_nFlags &= ~CUnt::kFlagT;
        if (kurs->m_TeilOpt->m_pBand != nullptr) {
            CKursBand& band = *kurs->m_TeilOpt->m_pBand;
            std::erase(band.m_apKurse, kurs);
            kurs->m_TeilOpt->m_pBand = nullptr;
            kurs->m_TeilOpt->m_nBand = 0;
            kurs->m_TeilOpt->m_nBandKopie = 0;
        }
        meldungen.Add(MeldungText(teilopt::kMeldNichtGewaehlt) + " " + kurs->GetFachName(), 3);
        return true;
    });
}

// Step 11: more than one student with too many courses: the box with the
// student of the most courses; false when it was cancelled.
bool TeilOptZuVieleKurseFragen(const CFensterTeilOpt& fenster)
{
    const CTeilOptStudent* groesste = nullptr;
    int zuViele = 0;
    for (const CTeilOptStudent& zeile : fenster.m_aStudenten) {
        if (static_cast<int>(zeile.m_aWahlen.size()) <= fenster.m_nBaender) continue;
        ++zuViele;
        if (groesste == nullptr || zeile.m_aWahlen.size() > groesste->m_aWahlen.size()) groesste = &zeile;
    }
    if (zuViele <= 1) return true;
    const std::string text = MeldungText(-(teilopt::kMeldZuVieleKurse * 100 + 1)) + "\n" + groesste->m_pStudent->GetText(0) + "\n" +
                             MeldungText(teilopt::kTextAnzahlKurse) + " " + std::to_string(groesste->m_aWahlen.size());
    return ShowMeldungText(text, MB_OKCANCEL) != IDCANCEL;
}

}  // namespace

int CFensterTeilOpt::Prepare(ITeilOptMeldungen& meldungen)
{
    meldungen.Clear(teilopt::kDatenAnalyse);
    m_nMaxAlternativen = 0;
    TeilOptBaenderVorbereiten(*this);
    TeilOptKurseVorbereiten(*this);
    const int anzahl = static_cast<int>(m_apKurse.size());
    const int baender = std::max(1, static_cast<int>(m_apBaender.size()));
    m_nKurseJeBand = std::max(m_nKurseJeBand, (anzahl + baender - 1) / baender);
    m_pPaare = std::make_unique<CKursKollMatrix>(anzahl);
    FillPaarTabelle();
    BuildStudenten(meldungen);
    TeilOptNichtGewaehlteEntfernen(*this, meldungen);
    BuildBandBedGruppen();
    MarkFesteWahlen();
    SortStudenten();
    for (CTeilOptStudent& zeile : m_aStudenten) {
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            if (wahl.Anzahl() > 1) wahl.m_pKurs = nullptr;
        }
    }
    if (!TeilOptZuVieleKurseFragen(*this)) return IDCANCEL;
    return meldungen.Show(1);
}

void CFensterTeilOpt::FillPaarTabelle()
{
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) m_apKurse[i]->m_TeilOpt->m_nPosition = static_cast<std::int32_t>(i);
    CKursKollMatrix& paare = *m_pPaare;
    for (const CBandBed& bed : TheBandBedingungen()) {
        if ((bed.m_nFlags & CBandBed::kGeloescht) != 0) continue;
        const std::vector<CKurs*> s = TeilOptKurseDerBedingung(bed, m_apKurse);
        if (bed.m_pVerknuepft != nullptr) {
            for (const CKurs* t : TeilOptKurseDerBedingung(*bed.m_pVerknuepft, m_apKurse)) {
                for (const CKurs* k : s) {
                    if (k != t) teilopt::PaarAdd(paare, TeilOptPosition(k), TeilOptPosition(t), 0, teilopt::kPaarVerknuepft);
                }
            }
        }
        if (bed.m_nMaxKurse != 1) continue;
        for (std::size_t a = 0; a < s.size(); ++a) {
            for (std::size_t b = a + 1; b < s.size(); ++b) {
                teilopt::PaarAdd(paare, TeilOptPosition(s[a]), TeilOptPosition(s[b]), 0, teilopt::kPaarMaxEins);
            }
        }
    }
    for (std::size_t a = 0; a < m_apKurse.size(); ++a) {
        CKurs& frueher = *m_apKurse[a];
        for (std::size_t b = a + 1; b < m_apKurse.size(); ++b) {
            CKurs& spaeter = *m_apKurse[b];
            const int pa = TeilOptPosition(&frueher);
            const int pb = TeilOptPosition(&spaeter);
            // Courses of one lesson always run together: their common
            // teacher is no reason to keep them apart.
            if (frueher.m_pUnt == spaeter.m_pUnt) {
                teilopt::PaarAdd(paare, pa, pb, 0, teilopt::kPaarGleicheUnt);
            } else if (TeilOptGleicherLehrer(*frueher.m_pUnt, *spaeter.m_pUnt)) {
                teilopt::PaarAdd(paare, pa, pb, 0, teilopt::kPaarLehrer);
                frueher.m_TeilOpt->m_nFlags |= CTeilOptKurs::kGleicherLehrer;
                spaeter.m_TeilOpt->m_nFlags |= CTeilOptKurs::kGleicherLehrer;
            } else if (!frueher.m_pUnt->OverlapsDates(spaeter.m_pUnt, 0)) {
                teilopt::PaarAdd(paare, pa, pb, 0, teilopt::kPaarAndereWochen);
                frueher.m_TeilOpt->m_nFlags |= CTeilOptKurs::kAndereWochen;
                spaeter.m_TeilOpt->m_nFlags |= CTeilOptKurs::kAndereWochen;
            }
        }
    }
}

void CFensterTeilOpt::BuildBandBedGruppen()
{
    m_aBandBed.clear();
    for (const CBandBed& bed : TheBandBedingungen()) {
        if ((bed.m_nFlags & CBandBed::kGeloescht) != 0 || bed.m_nMaxKurse <= 1) continue;
        CTeilOptBandBed gruppe;
        gruppe.m_apKurse = TeilOptKurseDerBedingung(bed, m_apKurse);
        gruppe.m_nMaxKurse = bed.m_nMaxKurse;
        const int groesse = static_cast<int>(gruppe.m_apKurse.size());
        if (bed.m_nMaxKurse >= groesse || groesse <= 1 || bed.m_nMaxKurse >= m_nKurseJeBand) continue;
        for (CKurs* kurs : gruppe.m_apKurse) kurs->m_TeilOpt->m_nFlags |= CTeilOptKurs::kInBandBed;
        m_aBandBed.push_back(std::move(gruppe));
    }
}

bool CFensterTeilOpt::CheckBandBed(const CKursBand& band, const CKurs& kurs) const
{
    for (const CTeilOptBandBed& gruppe : m_aBandBed) {
        if (gruppe.m_nMaxKurse == 0) continue;
        if (std::find(gruppe.m_apKurse.begin(), gruppe.m_apKurse.end(), &kurs) == gruppe.m_apKurse.end()) continue;
        const auto imBand = std::count_if(gruppe.m_apKurse.begin(), gruppe.m_apKurse.end(), [&](const CKurs* k) {
            return k == &kurs || band.IndexOfKurs(k) >= 0;
        });
        if (imBand > gruppe.m_nMaxKurse) return false;
    }
    return true;
}

bool TeilOptOk(const STeilOptEingaben& eingaben, CFensterTeilOpt& fenster, CKursPlanung& planung,
               ITeilOptMeldungen& meldungen)
{
    CDbAktionsKlammer aktion(kTeilOptAktion);
    // The end keeps the right of the course planning.
    aktion.SetEnde(0, 1);
    TeilOptWerteUebernehmen(eingaben, fenster, planung);
    bool stop = false;
    if (fenster.Prepare(meldungen) == IDCANCEL || fenster.m_bMeldungen) stop = true;
    if (static_cast<int>(fenster.m_apKurse.size()) < kTeilOptMinKurse) {
        ShowMeldung(teilopt::kMeldWenigerAlsDrei);
        stop = true;
    }
    return !stop;
}
