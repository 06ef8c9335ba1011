// The candidate courses of the partial band optimisation: the courses of
// the grade reconciled with the working copies of the model's bands, and
// the taking over of marked bands before the parameter dialog shows.

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/nachfrage.h"
#include "courses/band_listen.h"
#include "courses/kursbestand.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_texte.h"
#include "document/teilopt_fenster.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr int kTeilOptMaxJahrgangsMeldungen = 2;
constexpr int kTeilOptMaxOhneKlasse = 2;

int TeilOptSummeOffen(const std::vector<CKurs*>& kurse)
{
    int summe = 0;
    for (const CKurs* kurs : kurse) summe += kurs->m_nOffen;
    return summe;
}

}  // namespace

bool CFensterTeilOpt::FillKursListe()
{
    for (;;) {
        Freigeben();
        m_apKurse = TheKursBestand().FillKurse(kursbestand::kJahrgang, nullptr, m_nJahrgang);
        CNachfrageObj nachfrage;
        BandListeAbgleich(m_apBaender, m_apKurse, nachfrage);
        KursListeFilter(m_apKurse, 0, kKursMitUnt);
        BandListeKurse(m_apBaender);
        BandListeKlassen(m_apBaender);
        BandListeNachJahrgang(m_apBaender, m_nJahrgang);
        if (TeilOptSummeOffen(m_apKurse) > 0) break;
        if (m_nJahrgang > 0) {
            m_nJahrgang = 0;
            continue;
        }
        m_apKurse.clear();
        if (!m_bWiederOffen) ShowMeldung(teilopt::kMeldAlleVerplant);
        return false;
    }
    KursListeFilter(m_apKurse, 0, kKursMitOffenen);

    if (m_nJahrgang > 0) {
        for (CKurs* kurs : m_apKurse) {
            if (!kurs->HatMehrereJahrgaenge()) continue;
            kurs->m_TeilOpt->m_nFlags |= CTeilOptKurs::kMehrereKlassen;
            if (m_nJahrgangsMeldungen >= kTeilOptMaxJahrgangsMeldungen) continue;
            ++m_nJahrgangsMeldungen;
            ShowMeldung(teilopt::kMeldJahrgangsKurse, kurs->m_pUnt->GetNrText(CUnt::kTextMitTitel) + "\n" + kurs->m_pUnt->GetKoppText());
        }
    }

    int ohneKlasse = 0;
    for (const CStudent* student : kursplanung::FillStudenten()) {
        if (student->m_pKlasse != nullptr) continue;
        m_bMeldungen = true;
        if (++ohneKlasse <= kTeilOptMaxOhneKlasse) ShowMeldung(teilopt::kMeldOhneKlasse, " " + student->GetText(0));
    }

    m_apJahrgangStudenten = TheKursBestand().FillStudenten(kursbestand::kStudentJahrgang, nullptr, m_nJahrgang);
    for (CKurs* kurs : m_apKurse) {
        kurs->m_nSchueler = 0;
        kurs->m_nMarke = 0;
    }
    for (const CStudent* student : m_apJahrgangStudenten) {
        for (const auto& wal : student->m_apWahlen) {
            const int anzahl = static_cast<int>(wal->m_aEintraege.size());
            for (const CWalEintrag& eintrag : wal->m_aEintraege) {
                CKurs* kurs = kursplanung::FindKurs(eintrag.m_pKurs, eintrag.m_pFa);
                if (kurs == nullptr) continue;
                ++kurs->m_nSchueler;
                kurs->m_nMarke += anzahl;
            }
        }
    }
    return true;
}

bool TeilOptVorDialog(CFensterTeilOpt& fenster, bool wiederOffen)
{
    if (!fenster.FillKursListe()) return false;
    const auto& namen = fenster.m_astrUebernahme;
    for (auto& band : fenster.m_apBaender) {
        if (std::find(namen.begin(), namen.end(), band->m_strName) != namen.end()) {
            band->m_nBandFlags |= CKursBand::kUebernommen;
            ++fenster.m_nUebernommeneBaender;
        }
    }
    if (wiederOffen) {
        UebernahmeBaenderEntfernen(fenster.m_apKurse);
        UebernahmeBaenderEinfuegen(fenster.m_apKurse, fenster.m_apBaender, fenster.m_nJahrgang);
    } else {
        fenster.m_astrUebernahme.clear();
        for (auto& band : fenster.m_apBaender) band->m_nBandFlags &= static_cast<std::uint8_t>(~CKursBand::kUebernommen);
        fenster.m_nUebernommeneBaender = 0;
    }
    return true;
}
