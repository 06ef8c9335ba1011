// The student rows of the partial band optimisation: each student's
// choices in the sub-area with the alternatives that name selected courses,
// the demand and flexibility of the courses, the check for too many
// courses, the fixed choices and the order in which the search takes the
// rows.

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/meldung.h"
#include "courses/teilopt_paare.h"
#include "courses/teilopt_texte.h"
#include "document/teilopt_fenster.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr int kTeilOptNichtDoppelt = 999;  // difficulty of a row that is no duplicate

// The same courses in the same order.
bool TeilOptGleicheAlternativen(const CTeilOptWahl& a, const CTeilOptWahl& b) { return a.m_apKurse == b.m_apKurse; }

bool TeilOptGleicheWahlen(const CTeilOptStudent& a, const CTeilOptStudent& b)
{
    if (a.m_aWahlen.size() != b.m_aWahlen.size()) return false;
    for (std::size_t i = 0; i < a.m_aWahlen.size(); ++i) {
        if (!TeilOptGleicheAlternativen(a.m_aWahlen[i], b.m_aWahlen[i])) return false;
    }
    return true;
}

std::string TeilOptWahlSchluessel(const CTeilOptWahl& wahl)
{
    char text[24];
    std::snprintf(text, sizeof text, "%c%3d%4d", (wahl.m_nFlags & CTeilOptWahl::kAussenOffen) != 0 ? '1' : '0',
                  wahl.Anzahl(), 9999 - wahl.m_nAnzahl);
    return text;
}

// Sorts by swapping neighbours until no swap is left (equal keys stay).
template <class T, class Vor>
void TeilOptTauschSortieren(std::vector<T>& werte, Vor vor)
{
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::size_t i = 0; i + 1 < werte.size(); ++i) {
            if (!vor(werte[i + 1], werte[i])) continue;
            std::swap(werte[i], werte[i + 1]);
            getauscht = true;
        }
    }
}

}  // namespace

bool CFensterTeilOpt::BuildStudent(CStudent& student, CTeilOptStudent& zeile, ITeilOptMeldungen& meldungen)
{
    zeile.m_pStudent = &student;
    const bool imJahrgang = m_nJahrgang == 0 || (student.m_pKlasse != nullptr && student.m_pKlasse->m_nJahrgang == m_nJahrgang);
    int volleWahlen = 0;
    for (const auto& wal : student.m_apWahlen) {
        CKurs* aktuell = kursplanung::FindKurs(wal->m_pKurs, wal->m_pFa);
        if (aktuell != nullptr && !IstGewaehlt(aktuell)) continue;
        if (aktuell != nullptr && aktuell->m_pUnt->m_nStunden == aktuell->m_TeilOpt->m_nOffenStart &&
            (wal->m_nFlags & CWal::kNurKurs) == 0 && m_bNeuZuordnen) {
            const bool alleMitKurs = std::all_of(wal->m_aEintraege.begin(), wal->m_aEintraege.end(), [](const CWalEintrag& e) {
                return kursplanung::FindKurs(e.m_pKurs, e.m_pFa) != nullptr;
            });
            if (alleMitKurs || imJahrgang) aktuell = nullptr;
        }
        CTeilOptWahl wahl;
        wahl.m_pWal = wal.get();
        const CKurs* innen = nullptr;
        const CKurs* aussen = nullptr;
        for (CWalEintrag& eintrag : wal->m_aEintraege) {
            CKurs* kurs = kursplanung::FindKurs(eintrag.m_pKurs, eintrag.m_pFa);
            if (kurs == nullptr) continue;
            if (IstGewaehlt(kurs)) {
                if (innen == nullptr) innen = kurs;
                if (aktuell != nullptr && kurs != aktuell) continue;
                wahl.m_apAlternativen.push_back(&eintrag);
                wahl.m_apKurse.push_back(kurs);
                if ((kurs->m_TeilOpt->m_nFlags & CTeilOptKurs::kAndereWochen) != 0) wahl.m_nFlags |= CTeilOptWahl::kAndereWochen;
            } else if (kurs->m_nOffen > 0) {
                wahl.m_nFlags |= CTeilOptWahl::kAussenOffen;
                if (aussen == nullptr) aussen = kurs;
            } else {
                wahl.m_nFlags |= CTeilOptWahl::kAussenVerplant;
            }
        }
        if (innen != nullptr && aussen != nullptr) {
            meldungen.Add(MeldungText(teilopt::kTextGemischt1), 1);
            meldungen.Add(MeldungText(teilopt::kTextGemischt2), 0);
            meldungen.Add(MeldungText(teilopt::kTextGemischtNicht), 0);
            meldungen.Add(student.GetText(0), 0);
            meldungen.Add(MeldungText(teilopt::kTextImBereich) + " " + innen->GetFachName(), 0);
            meldungen.Add(MeldungText(teilopt::kTextNichtImBereich) + " " + aussen->GetFachName(), 0);
            m_bMeldungen = true;
        }
        // A choice without a selected course is no choice of the sub-area.
        if (wahl.m_apKurse.empty()) continue;
        wahl.m_nAnzahl = 0;
        if ((wahl.m_nFlags & CTeilOptWahl::kAndereWochen) != 0) {
            zeile.m_nFlags |= CTeilOptStudent::kAndereWochen;
            ++zeile.m_nAndereWochen;
        }
        const int n = wahl.Anzahl();
        if (n == 1) {
            wahl.m_pKurs = wahl.m_apKurse.front();
            wahl.m_pKurs->m_nFlags = static_cast<std::uint8_t>(wahl.m_pKurs->m_nFlags & ~CKurs::kTeilbereich);
            wahl.m_pKurs->m_nBedarf += 100;
        } else {
            wahl.m_pKurs = aktuell;
            for (CKurs* kurs : wahl.m_apKurse) {
                kurs->m_nBedarf += 100 / n;
                CTeilOptKurs& info = *kurs->m_TeilOpt;
                info.m_nFlexibilitaet = static_cast<std::uint8_t>(std::min(255, (info.m_nFlexibilitaet + n + 1) / 2));
            }
        }
        if (wahl.m_pKurs != nullptr) ++wahl.m_pKurs->m_nSchueler;
        if ((wahl.m_nFlags & CTeilOptWahl::kAussenOffen) == 0) ++volleWahlen;
        zeile.m_aWahlen.push_back(std::move(wahl));
    }
    zeile.m_nVolleWahlen = volleWahlen;
    return !zeile.m_aWahlen.empty();
}

void CFensterTeilOpt::BuildStudenten(ITeilOptMeldungen& meldungen)
{
    m_aStudenten.clear();
    for (CStudent* student : kursplanung::FillStudenten()) {
        CTeilOptStudent zeile;
        if (!BuildStudent(*student, zeile, meldungen)) continue;
        // The check for too many courses.
        if (zeile.m_nAndereWochen > 1) zeile.m_nVolleWahlen -= zeile.m_nAndereWochen - 1;
        const int volle = zeile.m_nVolleWahlen;
        const int alle = static_cast<int>(zeile.m_aWahlen.size());
        if (alle > m_nBaender) {
            std::string anzahl = " " + std::to_string(volle);
            if (volle != alle) anzahl += " - " + std::to_string(alle);
            meldungen.Add(MeldungText(teilopt::kMeldZuVieleKurse) + " " + student->GetText(0) + " " + MeldungText(teilopt::kTextAnzahlKurse) + anzahl, 3);
        }
        if (volle > m_nBaender) {
            zeile.m_nFlags |= CTeilOptStudent::kZuViele;
            zeile.m_nUeberschuss = volle - m_nBaender;
        }
        m_aStudenten.push_back(std::move(zeile));
    }
    // Popularity: the number of choices with the same alternatives.
    for (std::size_t z = 0; z < m_aStudenten.size(); ++z) {
        for (std::size_t w = 0; w < m_aStudenten[z].m_aWahlen.size(); ++w) {
            const CTeilOptWahl& muster = m_aStudenten[z].m_aWahlen[w];
            if (muster.m_nAnzahl != 0) continue;
            std::vector<CTeilOptWahl*> gleiche;
            for (std::size_t z2 = z; z2 < m_aStudenten.size(); ++z2) {
                auto& wahlen = m_aStudenten[z2].m_aWahlen;
                for (std::size_t w2 = z2 == z ? w : 0; w2 < wahlen.size(); ++w2) {
                    if (TeilOptGleicheAlternativen(muster, wahlen[w2])) gleiche.push_back(&wahlen[w2]);
                }
            }
            for (CTeilOptWahl* wahl : gleiche) wahl->m_nAnzahl = static_cast<std::int32_t>(gleiche.size());
        }
    }
}

void CFensterTeilOpt::MarkFesteWahlen()
{
    for (CKurs* kurs : m_apKurse) {
        kurs->m_TeilOpt->m_nFlags = static_cast<std::uint8_t>(kurs->m_TeilOpt->m_nFlags & ~CTeilOptKurs::kFesteWahl);
    }
    constexpr std::uint8_t kAussen = CTeilOptWahl::kAussenVerplant | CTeilOptWahl::kAussenOffen;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        std::vector<const CKurs*> aktuelle;
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            wahl.m_nFlags = static_cast<std::uint8_t>(wahl.m_nFlags & ~CTeilOptWahl::kFest);
            if (wahl.m_pKurs == nullptr) continue;
            if (wahl.Anzahl() == 1 && (wahl.m_nFlags & kAussen) == 0) {
                wahl.m_nFlags |= CTeilOptWahl::kFest;
                if (wahl.m_pKurs->m_TeilOpt) wahl.m_pKurs->m_TeilOpt->m_nFlags |= CTeilOptKurs::kFesteWahl;
            }
            if (IstGewaehlt(wahl.m_pKurs)) aktuelle.push_back(wahl.m_pKurs);
        }
        if (!m_pPaare) continue;
        for (std::size_t a = 0; a < aktuelle.size(); ++a) {
            for (std::size_t b = a + 1; b < aktuelle.size(); ++b) {
                teilopt::PaarAdd(*m_pPaare, aktuelle[a]->m_TeilOpt->m_nPosition, aktuelle[b]->m_TeilOpt->m_nPosition, 1, 0);
            }
        }
    }
}

void CFensterTeilOpt::SortStudenten()
{
    for (std::size_t z = 0; z < m_aStudenten.size(); ++z) {
        CTeilOptStudent& zeile = m_aStudenten[z];
        TeilOptTauschSortieren(zeile.m_aWahlen,
                        [](const CTeilOptWahl& a, const CTeilOptWahl& b) { return TeilOptWahlSchluessel(a) < TeilOptWahlSchluessel(b); });
        zeile.m_nFlags = static_cast<std::uint8_t>(zeile.m_nFlags & ~CTeilOptStudent::kDoppelt);
        zeile.m_nGleiche = 0;
        for (std::size_t frueher = 0; frueher < z; ++frueher) {
            CTeilOptStudent& original = m_aStudenten[frueher];
            if ((original.m_nFlags & CTeilOptStudent::kDoppelt) != 0 || !TeilOptGleicheWahlen(original, zeile)) continue;
            zeile.m_nFlags |= CTeilOptStudent::kDoppelt;
            ++original.m_nGleiche;
            break;
        }
        int schwierigkeit = static_cast<int>(zeile.m_aWahlen.size());
        std::vector<const CKurs*> aktuelle;
        for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
            if (wahl.m_pKurs != nullptr && IstGewaehlt(wahl.m_pKurs)) aktuelle.push_back(wahl.m_pKurs);
            if (wahl.Anzahl() == 1) schwierigkeit += 2;
            if (wahl.Anzahl() == 2) schwierigkeit += 1;
            m_nMaxAlternativen = std::max(m_nMaxAlternativen, wahl.Anzahl());
        }
        if (m_pPaare) {
            for (std::size_t a = 0; a < aktuelle.size(); ++a) {
                for (std::size_t b = a + 1; b < aktuelle.size(); ++b) {
                    const int pa = aktuelle[a]->m_TeilOpt->m_nPosition;
                    const int pb = aktuelle[b]->m_TeilOpt->m_nPosition;
                    if (teilopt::PaarStudenten(*m_pPaare, pa, pb) == 1) ++schwierigkeit;
                }
            }
        }
        if ((zeile.m_nFlags & CTeilOptStudent::kDoppelt) == 0) schwierigkeit += kTeilOptNichtDoppelt;
        zeile.m_nSchwierigkeit = schwierigkeit;
    }
    TeilOptTauschSortieren(m_aStudenten, [](const CTeilOptStudent& a, const CTeilOptStudent& b) {
        return a.m_nSchwierigkeit > b.m_nSchwierigkeit;
    });
}
