// Exam list 204: each student of the course classes with the exams the
// student writes.

#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "report/klausurliste.h"

namespace {

constexpr std::uint32_t kStudentKlausurFormat = 0xF7000030;
constexpr std::uint32_t kStudentKlausurSeite = 0xF7000050;
constexpr int kStudentKopfGroesse = 150;  // per cent

}  // namespace

CStudentKlausurBericht::CStudentKlausurBericht(CKlausurListe& liste, const CSeitenLayout* layout,
                                               const CSchrift* schrift)
    : CKlausurListeBericht(liste, 5, LinguaText(40440, 5), layout, schrift)
{
}

void CStudentKlausurBericht::Aufbauen()
{
    m_pKlasse = m_Liste.GetKlasse();
    m_nJahrgang = m_Liste.GetJahrgang();
    const int kopf = Teil(1, 4);
    SetTeilFormat(kopf, 1, 1, 0xF7000003);
    for (int& zelle : m_aStudentZellen) {
        zelle = NeueZelle(kopf);
        SetZellFormat(zelle, kStudentKopfGroesse, 2);
    }
    ZeilenTeileAnlegen(kStudentKlausurFormat);
    SetTeilFormat(m_nZeilenTeil, m_Liste.m_nListenProSeite, 0, kStudentKlausurSeite);
    m_aZellen = {Spalte(LinguaText(40220, 1)), Spalte(LinguaText(6082, 1), 15), Spalte(LinguaText(6056, 1)),
                 Spalte(LinguaText(6054, 1)),  Spalte(LinguaText(6054, 2)),     Spalte(LinguaText(1054, 2), 20),
                 Spalte(LinguaText(1052, 2), 20)};
}

void CStudentKlausurBericht::Abschliessen()
{
    std::vector<const CKla*> klassen;
    if (m_pKlasse != nullptr) {
        klassen.push_back(m_pKlasse);
    } else if (const CElListe* liste = TheDaten().GetListe('K')) {
        for (const auto& element : liste->Elemente()) {
            const auto* klasse = dynamic_cast<const CKla*>(element.get());
            if (klasse == nullptr || klasse->IsGeloescht() || (klasse->m_nKlaFlagsC & CKla::kKursKlasse) == 0) continue;
            if (m_nJahrgang > 0 && klasse->m_nJahrgang != m_nJahrgang) continue;
            klassen.push_back(klasse);
        }
    }
    const std::vector<CStudent*> studenten = kursplanung::FillStudenten();
    for (const CKla* klasse : klassen) {
        for (const CStudent* student : studenten) {
            if (student != nullptr && student->m_pKlasse == klasse) StudentBlock(*klasse, *student);
        }
    }
}

void CStudentKlausurBericht::StudentBlock(const CKla& klasse, const CStudent& student)
{
    AddHtmlIndex(student.m_strName, student.m_strName);
    SetText(m_aStudentZellen[0], LinguaText(6020, 1) + ": " + klasse.m_strName);
    SetText(m_aStudentZellen[1], student.GetText(1));
    CKlausurIter iter(m_Liste);
    m_Liste.ZeitraumSetzen(iter);
    bool erste = true;
    while (const CKlausur* klausur = iter.Next()) {
        if (!klausur->HatStudent(&student)) continue;
        const std::array<std::string, 7> texte{klausur->m_strName,
                                               klausur->KurseVonStudent(student, ", "),
                                               KlausurDatumText(klausur->GetTag()),
                                               std::to_string(klausur->GetVonStundeNr()),
                                               std::to_string(klausur->GetBisStundeNr()),
                                               klausur->RaumText(", ", -1),
                                               klausur->LehrerText(", ", -1)};
        for (std::size_t i = 0; i < texte.size(); ++i) SetText(m_aZellen[i], texte[i]);
        NeueZeile(m_nZeilenTeil, erste ? kZeileBlock : kZeile);
        erste = false;
    }
    // Written as HTML the student's page says that there is no exam.
    if (erste && m_nHtmlModus != 0) {
        for (const int zelle : m_aZellen) SetText(zelle, {});
        SetText(m_aZellen[0], LinguaText(40220, 3));
        NeueZeile(m_nZeilenTeil, kZeileBlock);
    }
}
