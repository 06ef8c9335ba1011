// Exam lists 202 (the course conflicts) and 203 (the course conflicts with
// the students who are absent for an exam).

#include <cstdio>

#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "exams/klausur_konflikt.h"
#include "exams/klausur_konflikttabelle.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "report/klausurliste.h"

namespace {

constexpr std::uint32_t kKonfliktFormat = 0xF7000030;
constexpr std::uint32_t kKonfliktStudentenFormat = 0xF7000050;

std::string KonfliktLehrerText(const CKlausurKonflikt& konflikt)
{
    return konflikt.pLehrer != nullptr ? konflikt.pLehrer->GetText(1) : std::string();
}

}  // namespace

std::vector<const CKlausurKonflikt*> CKonfliktKursListeBasis::KonflikteBerechnen()
{
    m_apKonflikte.clear();
    const std::vector<CKlausur*> auswahl = m_Liste.m_apAuswahl.empty() ? GefilterteKlausuren() : m_Liste.m_apAuswahl;
    std::vector<const CKlausurKonflikt*> eintraege;
    for (const CKlausurZeit& zeit : KonfliktZeiten(auswahl)) {
        auto konflikte = std::make_unique<CKlausurKonfliktListe>();
        m_Liste.BerechneKonflikte(zeit.nTag, zeit.nStunde, *konflikte);
        for (const auto& eintrag : konflikte->m_apEintraege) eintraege.push_back(eintrag.get());
        m_apKonflikte.push_back(std::move(konflikte));
    }
    return eintraege;
}

std::string CKonfliktKursListeBasis::KursText(const CKlausurKonflikt& konflikt, const char* mitNummer) const
{
    const std::string fach = konflikt.pFach != nullptr ? konflikt.pFach->m_strName : std::string();
    if (m_nUntNummer == 0 || konflikt.pUnt == nullptr) return fach;
    const int laenge = std::snprintf(nullptr, 0, mitNummer, fach.c_str(), konflikt.pUnt->m_nNummer);
    std::string text(static_cast<std::size_t>(laenge) + 1, '\0');
    std::snprintf(text.data(), text.size(), mitNummer, fach.c_str(), konflikt.pUnt->m_nNummer);
    text.resize(static_cast<std::size_t>(laenge));
    return text;
}

CKonfliktKursBericht::CKonfliktKursBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift)
    : CKonfliktKursListeBasis(liste, 3, {}, layout, schrift)
{
}

void CKonfliktKursBericht::Aufbauen()
{
    ZeilenTeileAnlegen(kKonfliktFormat);
    m_aZellen = {Spalte(LinguaText(6056, 1)),     Spalte(LinguaText(9035, 3)),
                 Spalte(LinguaText(6082, 1), 15), Spalte(LinguaText(6031, 1), 20),
                 Spalte(LinguaText(6521, 3)),     Spalte(LinguaText(40220, 1)),
                 Spalte(LinguaText(40221, 1))};
}

void CKonfliktKursBericht::Abschliessen()
{
    for (const CKlausurKonflikt* konflikt : KonflikteBerechnen()) {
        const int studenten = GetKursStudentenZahl(konflikt->pUnt, konflikt->pFach, false);
        const int schreibend = static_cast<int>(konflikt->apStudenten.size());
        const std::array<std::string, 7> texte{KlausurDatumText(konflikt->nTag),
                                               std::to_string(GetStundenNr(konflikt->nStunde)),
                                               KursText(*konflikt, "%s/%d"),
                                               KonfliktLehrerText(*konflikt),
                                               std::to_string(studenten),
                                               std::to_string(schreibend),
                                               // Unlike the window the list shows a negative rest.
                                               std::to_string(studenten - schreibend)};
        for (std::size_t i = 0; i < texte.size(); ++i) SetText(m_aZellen[i], texte[i]);
        NeueZeile(m_nZeilenTeil, kZeile);
    }
}

CKonfliktStudentenBericht::CKonfliktStudentenBericht(CKlausurListe& liste, const CSeitenLayout* layout,
                                                     const CSchrift* schrift)
    : CKonfliktKursListeBasis(liste, 4, {}, layout, schrift)
{
}

void CKonfliktStudentenBericht::Aufbauen()
{
    const int titel = Teil(0, 4);
    SetTeilFormat(titel, 1, 1, 0xF7000002);
    SetText(NeueZelle(titel), LinguaText(40446, 1));
    ZeilenTeileAnlegen(kKonfliktStudentenFormat);
    m_aZellen = {Spalte(LinguaText(6520, 1)), Spalte(LinguaText(6020, 1))};
    KopfBlockAnlegen();
}

void CKonfliktStudentenBericht::Abschliessen()
{
    for (const CKlausurKonflikt* konflikt : KonflikteBerechnen()) {
        KopfBlockSetzen(0, LinguaText(6056, 1),
                        KlausurDatumText(konflikt->nTag) + ", " + std::to_string(GetStundenNr(konflikt->nStunde)) +
                            ". " + LinguaText(9035, 2));
        KopfBlockSetzen(1, LinguaText(6082, 1), KursText(*konflikt, "%s (%d)"));
        KopfBlockSetzen(2, LinguaText(1052, 2), KonfliktLehrerText(*konflikt));
        bool erste = true;
        for (const CStudent* student : konflikt->apStudenten) {
            if (student == nullptr) continue;
            SetText(m_aZellen[0], student->GetText(1));
            SetText(m_aZellen[1], student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
            NeueZeile(m_nZeilenTeil, erste ? kZeileBlock : kZeile);
            erste = false;
        }
        BlockAbschliessen(erste, {m_aZellen[0], m_aZellen[1]});
    }
}
