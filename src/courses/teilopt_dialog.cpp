// The counts and selections of the partial band optimisation's parameter
// dialogs.

#include "courses/teilopt_dialog.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "courses/band_listen.h"
#include "document/teilopt_fenster.h"
#include "model/dokumentaenderung.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

// The largest number of a grade student's choices that can still go into
// the selection.
int TeilOptMaxWahlen(const CFensterTeilOpt& fenster)
{
    int groesste = 0;
    for (const CStudent* student : fenster.m_apJahrgangStudenten) {
        int anzahl = 0;
        for (const auto& wal : student->m_apWahlen) {
            if (wal->AlleAlternativenGeloescht()) continue;
            const bool passt = std::any_of(wal->m_aEintraege.begin(), wal->m_aEintraege.end(), [&](const CWalEintrag& e) {
                const CKurs* kurs = kursplanung::FindKurs(e.m_pKurs, e.m_pFa);
                return kurs != nullptr && fenster.IstGewaehlt(kurs) && IstTeilOptAuswahl(*kurs) && kurs->m_nOffen > 0;
            });
            if (passt) ++anzahl;
        }
        groesste = std::max(groesste, anzahl);
    }
    return groesste;
}

}  // namespace

std::string STeilOptZaehler::BelegungText() const
{
    if (erforderlich <= 0 || studenten <= 0) return " 0";
    const int m = std::min((gruppenSumme + erforderlich / 2) / erforderlich, studenten);
    char text[64];
    std::snprintf(text, sizeof text, " %.f%% (%d/%d)", m * 100.0 / studenten, m, studenten);
    return text;
}

bool IstTeilOptAuswahl(const CKurs& kurs) { return kurs.m_pUnt != nullptr && (kurs.m_pUnt->m_nFlags & CUnt::kFlagT) != 0; }

STeilOptZaehler TeilOptZaehlen(const CFensterTeilOpt& fenster, bool erforderlichNeu, const STeilOptZaehler& vorher)
{
    STeilOptZaehler z = vorher;
    z.kurse = static_cast<int>(fenster.m_apKurse.size());
    z.selektiert = static_cast<int>(std::count_if(fenster.m_apKurse.begin(), fenster.m_apKurse.end(),
                                                  [](const CKurs* k) { return IstTeilOptAuswahl(*k); }));
    z.studenten = static_cast<int>(fenster.m_apJahrgangStudenten.size());
    if (!erforderlichNeu) return z;
    std::map<const void*, int> jeLehrer;
    int summe = 0;
    for (const CKurs* kurs : fenster.m_apKurse) {
        if (!IstTeilOptAuswahl(*kurs)) continue;
        ++jeLehrer[kurs->m_pLe];
        const int gruppen = std::max(1, kurs->GetAnzahlGruppen());
        summe += (kurs->CountWahlen(0) + gruppen / 2) / gruppen;
    }
    int lehrer = 0;
    for (const auto& [le, anzahl] : jeLehrer) lehrer = std::max(lehrer, anzahl);
    z.erforderlich = std::max(TeilOptMaxWahlen(fenster), lehrer);
    z.gruppenSumme = summe;
    return z;
}

void TeilOptAuswahlAendern(const std::vector<CKurs*>& zeilen, ETeilOptAuswahl art)
{
    if (zeilen.empty()) return;
    bool setzen = false;
    switch (art) {
    case ETeilOptAuswahl::Geklickt: setzen = !IstTeilOptAuswahl(*zeilen.front()); break;
    case ETeilOptAuswahl::Leertaste:
        setzen = std::any_of(zeilen.begin(), zeilen.end(), [](const CKurs* k) { return !IstTeilOptAuswahl(*k); });
        break;
    case ETeilOptAuswahl::Punkt: setzen = false; break;
    }
    bool geaendert = false;
    for (CKurs* kurs : zeilen) {
        if (kurs->m_pUnt == nullptr || IstTeilOptAuswahl(*kurs) == setzen) continue;
        if (setzen) {
            kurs->m_pUnt->m_nFlags |= CUnt::kFlagT;
        } else {
            kurs->m_pUnt->m_nFlags &= ~CUnt::kFlagT;
        }
        geaendert = true;
    }
    // The selection bit is one of the lessons' flag letters.
    if (geaendert) MarkDokumentGeaendert();
}

void TeilOptBaenderBereinigen(CFensterTeilOpt& fenster)
{
    const int jahrgang = fenster.m_nJahrgang;
    std::erase_if(fenster.m_apBaender, [jahrgang](const auto& band) {
        return band->CountKurse() == 0 || (jahrgang > 0 && !band->HatKlaIndex(jahrgang));
    });
}

bool TeilOptBaenderMarkieren(CFensterTeilOpt& fenster, const std::vector<bool>& gewaehlt, std::string& doppelterKurs)
{
    fenster.m_nUebernommeneBaender = 0;
    auto& baender = fenster.m_apBaender;
    for (std::size_t i = 0; i < baender.size(); ++i) {
        CKursBand& band = *baender[i];
        if (i >= gewaehlt.size() || !gewaehlt[i]) {
            band.m_nBandFlags = static_cast<std::uint8_t>(band.m_nBandFlags & ~CKursBand::kUebernommen);
            continue;
        }
        for (CKurs* kurs : band.m_apKurse) {
            if (kurs == nullptr) continue;
            for (std::size_t j = 0; j < i; ++j) {
                if (!baender[j]->IsUebernommen() || baender[j]->IndexOfKurs(kurs) < 0) continue;
                doppelterKurs = kurs->GetFachName();
                return false;
            }
        }
        band.m_nBandFlags |= CKursBand::kUebernommen;
        ++fenster.m_nUebernommeneBaender;
    }
    return true;
}

int TeilOptBaenderUebernehmen(CFensterTeilOpt& fenster, int baender)
{
    UebernahmeBaenderEntfernen(fenster.m_apKurse);
    UebernahmeBaenderEinfuegen(fenster.m_apKurse, fenster.m_apBaender, fenster.m_nJahrgang);
    fenster.m_astrUebernahme.clear();
    for (const auto& band : fenster.m_apBaender) {
        if (band->IsUebernommen()) fenster.m_astrUebernahme.push_back(band->m_strName);
    }
    return std::max(baender, fenster.m_nUebernommeneBaender);
}
