// Exam lists 200 (the exams as entered) and 201 (each exam with its
// students).

#include <cstdio>

#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "model/kla.h"
#include "model/student.h"
#include "report/klausurliste.h"

namespace {

constexpr std::uint32_t kEingabenFormat = 0xF7000030;
constexpr std::uint32_t kStudentenFormat = 0xF7000050;

// "K001" for the first exam printed.
std::string KlausurIndexName(int nummer)
{
    char name[16];
    std::snprintf(name, sizeof name, "K%03d", nummer);
    return name;
}

}  // namespace

CKlausurEingabenBericht::CKlausurEingabenBericht(CKlausurListe& liste, const CSeitenLayout* layout,
                                                 const CSchrift* schrift)
    : CKlausurListeBericht(liste, 1, LinguaText(40440, 1), layout, schrift)
{
}

void CKlausurEingabenBericht::Aufbauen()
{
    ZeilenTeileAnlegen(kEingabenFormat);
    m_aZellen = {Spalte(LinguaText(6520, 1)),     Spalte(LinguaText(6056, 1)),
                 Spalte(LinguaText(6054, 1)),     Spalte(LinguaText(6054, 2)),
                 Spalte(LinguaText(6082, 1), 15), Spalte(LinguaText(1003, 2)),
                 Spalte(LinguaText(6521, 3)),     Spalte(LinguaText(6031, 1), 20),
                 Spalte(LinguaText(6032, 1), 20), Spalte(LinguaText(6030, 1), 20)};
}

void CKlausurEingabenBericht::Abschliessen()
{
    AddHtmlIndex("", "");
    for (const CKlausur* klausur : GefilterteKlausuren()) {
        const std::array<std::string, 10> texte{klausur->m_strName,
                                                KlausurDatumText(klausur->GetTag()),
                                                std::to_string(klausur->GetVonStundeNr()),
                                                std::to_string(klausur->GetBisStundeNr()),
                                                klausur->KursText(m_nUntNummer != 0),
                                                klausur->m_strText,
                                                std::to_string(klausur->m_apStudenten.size()),
                                                klausur->LehrerText(", ", -1),
                                                klausur->RaumText(", ", -1),
                                                klausur->KlassenText(", ")};
        for (std::size_t i = 0; i < texte.size(); ++i) SetText(m_aZellen[i], texte[i]);
        NeueZeile(m_nZeilenTeil, kZeile);
    }
}

CKlausurStudentenBericht::CKlausurStudentenBericht(CKlausurListe& liste, const CSeitenLayout* layout,
                                                   const CSchrift* schrift)
    : CKlausurListeBericht(liste, 2, LinguaText(40220, 1), layout, schrift)
{
}

void CKlausurStudentenBericht::Aufbauen()
{
    ZeilenTeileAnlegen(kStudentenFormat);
    m_aZellen = {Spalte(LinguaText(6520, 1)), Spalte(LinguaText(6020, 1)), Spalte(LinguaText(6082, 1))};
    KopfBlockAnlegen();
}

void CKlausurStudentenBericht::Abschliessen()
{
    int nummer = 0;
    for (const CKlausur* klausur : GefilterteKlausuren()) {
        const std::string index = KlausurIndexName(++nummer);
        AddHtmlIndex(index, index);
        KopfBlockSetzen(0, LinguaText(40220, 1), klausur->m_strName);
        KopfBlockSetzen(1, LinguaText(6056, 1),
                        KlausurDatumText(klausur->GetTag()) + ", " + std::to_string(klausur->GetVonStundeNr()) +
                            " - " + std::to_string(klausur->GetBisStundeNr()) + " " + LinguaText(9035, 2));
        KopfBlockSetzen(2, LinguaText(6082, 2), klausur->KursText(m_nUntNummer != 0));
        bool erste = true;
        for (const CStudent* student : klausur->m_apStudenten) {
            if (student == nullptr) continue;
            SetText(m_aZellen[0], student->GetText(1));
            SetText(m_aZellen[1], student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
            SetText(m_aZellen[2], klausur->KurseVonStudent(*student, ", "));
            NeueZeile(m_nZeilenTeil, erste ? kZeileBlock : kZeile);
            erste = false;
        }
        BlockAbschliessen(erste, {m_aZellen[0], m_aZellen[1], m_aZellen[2]});
    }
}
