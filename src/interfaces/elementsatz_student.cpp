// A student's fields in the interchange record.

#include "interfaces/detail/elementsaetze.h"
#include "interfaces/imexsatz.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/student.h"

// A student is no class: it carries the common fields and its own.
void WriteStudentFelder(const CStudent& student, CImExSatzKern& satz)
{
    WriteElFelder(student, satz);
    if (satz.GetSatzArt(0) == kImExKurswahl) {
        WriteKursWahlFelder(student, satz);
        return;
    }
    satz.SetFeld(CStudentFeld::Vorname, student.m_strVorname);
    satz.SetFeld(CStudentFeld::IdNummer, student.m_strIdNummer);
    satz.SetFeldName(CStudentFeld::Klasse, student.m_pKlasse, kImExArtKlasse);
    if (student.m_pKlasse != nullptr && (student.m_pKlasse->m_nKlaFlagsB & CKla::kJahrgangLeer) == 0) {
        satz.SetFeldInt(CStudentFeld::Jahrgang, student.m_pKlasse->m_nJahrgang);
    }
    satz.SetFeldChar(CStudentFeld::Geschlecht, (student.m_nStudentFlags & CStudent::kMaennlich) != 0 ? '2' : (student.m_nStudentFlags & CStudent::kWeiblich) != 0 ? '1' : '0');
    satz.SetFeldChar(CStudentFeld::Optimierung, student.m_cOptimierung);
    WriteImExDatum(satz, CStudentFeld::Geburtsdatum, student.m_Geburtsdatum, (student.m_nStudentFlags & CStudent::kGeburtLeer) != 0);
    satz.SetFeld(CStudentFeld::Email, student.m_strEmail);
}

void ReadStudentFelder(CStudent& student, CImExSatzKern& satz)
{
    ReadElFelder(student, satz);
    if (satz.GetSatzArt(0) == kImExKurswahl) {
        ReadKursWahlFelder(student, satz);
        return;
    }
    satz.ApplyFeld(CStudentFeld::Vorname, student.m_strVorname);
    satz.ApplyFeld(CStudentFeld::IdNummer, student.m_strIdNummer);
    student.m_pKlasse = dynamic_cast<CKla*>(satz.HilfsElementAus(kImExArtKlasse, CStudentFeld::Klasse, CImExSatzKern::kAufloesen));
    if (student.m_pKlasse != nullptr && satz.IsGegeben(CStudentFeld::Jahrgang)) satz.FeldZahlNehmen(CStudentFeld::Jahrgang, student.m_pKlasse->m_nJahrgang);
    switch (ReadImExGeschlecht(satz, CStudentFeld::Geschlecht)) {
    case 'w':
        student.m_nStudentFlags = static_cast<std::uint8_t>((student.m_nStudentFlags | CStudent::kWeiblich) & ~CStudent::kMaennlich);
        break;
    case 'm':
        student.m_nStudentFlags = static_cast<std::uint8_t>((student.m_nStudentFlags | CStudent::kMaennlich) & ~CStudent::kWeiblich);
        break;
    default: break;
    }
    satz.GetFeldCh(CStudentFeld::Optimierung, student.m_cOptimierung);
    if (ReadImExDatum(satz, CStudentFeld::Geburtsdatum, student.m_Geburtsdatum)) {
        student.m_nStudentFlags &= static_cast<std::uint8_t>(~CStudent::kGeburtLeer);
    } else if (satz.GetFeldRaw(CStudentFeld::Geburtsdatum).size() == 1) {
        student.m_nStudentFlags |= CStudent::kGeburtLeer;
    }
    if (std::string email = satz.GetFeld(CStudentFeld::Email); !email.empty()) student.m_strEmail = std::move(email);
}
