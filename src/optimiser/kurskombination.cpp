#include "optimiser/kurskombination.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kWahlTestFlags = CStudent::kKonfliktGleicherKurs | CStudent::kKonfliktTeilung | CStudent::kKonfliktBand;

bool WahlFest(const CWal& wal) { return (wal.m_nFlags & CWal::kNurKurs) != 0 || wal.m_aEintraege.empty(); }

// The current selection of a choice as an option copy.
CWalEintrag WahlAuswahl(const CWal& wal)
{
    CWalEintrag eintrag;
    eintrag.m_pFa = wal.m_pFa;
    eintrag.m_pKurs = wal.m_pKurs;
    eintrag.m_nUntNummer = wal.m_nUntNummer;
    return eintrag;
}

struct CWahlStand {
    CFa* m_pFa = nullptr;
    CUnt* m_pKurs = nullptr;
    std::int32_t m_nUntNummer = 0;
};

}  // namespace

int KursAnzahl(const CWalEintrag& eintrag)
{
    if (eintrag.m_pKurs == nullptr) return 0;
    int erste = 0;
    int zweite = 0;
    eintrag.m_pKurs->ZaehleWahlSchueler(eintrag.m_pFa, erste, zweite);
    return erste + zweite;
}

bool WahlenPruefen(const CStudent& student) { return student.WahlenOhneKonflikt(kWahlTestFlags); }

bool WahlKollision(const CWalEintrag& a, const CWalEintrag& b)
{
    return a.m_pKurs != nullptr && b.m_pKurs != nullptr && CStudent::KurseKollidieren(*a.m_pKurs, *b.m_pKurs);
}

void KollisionsListen(std::vector<CWahlKombination>& kombinationen)
{
    for (CWahlKombination& kombination : kombinationen) {
        for (std::size_t i = 0; i < kombination.size(); ++i) {
            CWalEintrag& eintrag = kombination[i];
            eintrag.m_aWerte.clear();
            for (std::size_t j = 0; j < kombination.size(); ++j) {
                if (j != i && WahlKollision(eintrag, kombination[j])) {
                    eintrag.m_aWerte.push_back(static_cast<std::uint32_t>(kombination[j].m_pKurs->m_nNummer));
                }
            }
        }
    }
}

int MoeglicheWahlen(CStudent& student, std::vector<CWahlKombination>& ergebnis)
{
    std::vector<CWal*> wahlen;
    for (const auto& wal : student.m_apWahlen) wahlen.push_back(wal.get());
    if (wahlen.empty()) return 0;

    long long gesamt = 1;
    for (const CWal* wal : wahlen) {
        gesamt *= WahlFest(*wal) ? 1 : static_cast<long long>(wal->m_aEintraege.size());
        gesamt = std::min(gesamt, kurskombination::kMaxVersuche + 1);
    }
    std::vector<CWahlStand> gemerkt;
    std::vector<std::size_t> index(wahlen.size(), 0);
    for (std::size_t k = 0; k < wahlen.size(); ++k) {
        const CWal& wal = *wahlen[k];
        gemerkt.push_back({wal.m_pFa, wal.m_pKurs, wal.m_nUntNummer});
        if (WahlFest(wal)) continue;
        const auto stelle = std::find_if(wal.m_aEintraege.begin(), wal.m_aEintraege.end(), [&wal](const CWalEintrag& e) {
            return e.m_pFa == wal.m_pFa && e.m_pKurs == wal.m_pKurs;
        });
        if (stelle != wal.m_aEintraege.end()) index[k] = static_cast<std::size_t>(stelle - wal.m_aEintraege.begin());
    }
    const auto auswaehlen = [&]() {
        CWahlKombination kombination;
        for (std::size_t k = 0; k < wahlen.size(); ++k) {
            CWal& wal = *wahlen[k];
            if (WahlFest(wal)) {
                kombination.push_back(WahlAuswahl(wal));
                continue;
            }
            const CWalEintrag& eintrag = wal.m_aEintraege[index[k]];
            wal.m_pFa = eintrag.m_pFa;
            wal.m_pKurs = eintrag.m_pKurs;
            kombination.push_back(eintrag);
        }
        return kombination;
    };
    const std::size_t vorher = ergebnis.size();
    long long versucht = 1;
    {
        CWahlKombination kombination = auswaehlen();
        if (WahlenPruefen(student)) ergebnis.push_back(std::move(kombination));
    }
    for (long long n = 1; n < gesamt; ++n) {
        if (versucht >= kurskombination::kMaxVersuche) {
            ShowMeldung(-(40033 * 100 + 2), LinguaText(40800, 1) + ": " + std::to_string(ergebnis.size() - vorher));
            break;
        }
        // The odometer: the first choice is the fastest digit.
        for (std::size_t k = 0; k < wahlen.size(); ++k) {
            if (WahlFest(*wahlen[k])) continue;
            if (++index[k] < wahlen[k]->m_aEintraege.size()) break;
            index[k] = 0;
        }
        ++versucht;
        CWahlKombination kombination = auswaehlen();
        if (WahlenPruefen(student)) ergebnis.push_back(std::move(kombination));
    }
    for (std::size_t k = 0; k < wahlen.size(); ++k) {
        wahlen[k]->m_pFa = gemerkt[k].m_pFa;
        wahlen[k]->m_pKurs = gemerkt[k].m_pKurs;
        wahlen[k]->m_nUntNummer = gemerkt[k].m_nUntNummer;
    }
    const int gefunden = static_cast<int>(ergebnis.size() - vorher);
    if (gefunden > 0) {
        std::vector<CWahlKombination> neue(std::make_move_iterator(ergebnis.begin() + static_cast<std::ptrdiff_t>(vorher)),
                                           std::make_move_iterator(ergebnis.end()));
        ergebnis.resize(vorher);
        KollisionsListen(neue);
        WahlenSortieren(student, neue);
        for (CWahlKombination& k : neue) ergebnis.push_back(std::move(k));
    }
    return gefunden;
}

void WahlenSortieren(const CStudent& student, std::vector<CWahlKombination>& kombinationen)
{
    struct CBewertet {
        long long m_nWert = 0;
        bool m_bKollision = false;
        CWahlKombination m_Kombination;
    };
    std::vector<CBewertet> liste;
    liste.reserve(kombinationen.size());
    for (CWahlKombination& kombination : kombinationen) {
        CBewertet b;
        for (std::size_t k = 0; k < kombination.size() && k < student.m_apWahlen.size(); ++k) {
            const CWal& wal = *student.m_apWahlen[k];
            const auto n = static_cast<long long>(wal.m_aEintraege.size());
            long long summe = 0;
            for (const CWalEintrag& eintrag : wal.m_aEintraege) summe += KursAnzahl(eintrag);
            const long long mittel = n > 0 ? summe / n + (summe % n != 0 ? 1 : 0) : 0;
            const CWalEintrag& gewaehlt = kombination[k];
            long long d = KursAnzahl(gewaehlt);
            if (gewaehlt.m_pKurs != nullptr && gewaehlt.m_pKurs == wal.m_pKurs && gewaehlt.m_pFa == wal.m_pFa) --d;
            const long long c = mittel - d;
            b.m_nWert += c > 0 ? c * c : -c * c;
            if (!gewaehlt.m_aWerte.empty()) b.m_bKollision = true;
        }
        b.m_Kombination = std::move(kombination);
        liste.push_back(std::move(b));
    }
    std::stable_sort(liste.begin(), liste.end(), [](const CBewertet& a, const CBewertet& b) {
        if (a.m_bKollision != b.m_bKollision) return !a.m_bKollision;
        return a.m_nWert > b.m_nWert;
    });
    kombinationen.clear();
    for (CBewertet& b : liste) kombinationen.push_back(std::move(b.m_Kombination));
}
