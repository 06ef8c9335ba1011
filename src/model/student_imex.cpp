// A student's fields in the interchange record.

#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/student.h"

namespace {

constexpr int kImExKurswahl = 24;

}  // namespace

// A student is no class: it carries the common fields and its own.
void CStudent::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    if (satz.GetSatzArt(0) == kImExKurswahl) {
        WriteImExKurswahl(satz);
        return;
    }
    satz.SetFeld(CStudentFeld::Vorname, m_strVorname);
    satz.SetFeld(CStudentFeld::IdNummer, m_strIdNummer);
    satz.SetFeldName(CStudentFeld::Klasse, m_pKlasse, kImExArtKlasse);
    if (m_pKlasse != nullptr && (m_pKlasse->m_nKlaFlagsB & CKla::kJahrgangLeer) == 0) {
        satz.SetFeldInt(CStudentFeld::Jahrgang, m_pKlasse->m_nJahrgang);
    }
    satz.SetFeldChar(CStudentFeld::Geschlecht, (m_nStudentFlags & kMaennlich) != 0 ? '2' : (m_nStudentFlags & kWeiblich) != 0 ? '1' : '0');
    satz.SetFeldChar(CStudentFeld::Optimierung, m_cOptimierung);
    WriteImExDatum(satz, CStudentFeld::Geburtsdatum, m_Geburtsdatum, (m_nStudentFlags & kGeburtLeer) != 0);
    satz.SetFeld(CStudentFeld::Email, m_strEmail);
}

void CStudent::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    if (satz.GetSatzArt(0) == kImExKurswahl) {
        ReadImExKurswahl(satz);
        return;
    }
    satz.ApplyFeld(CStudentFeld::Vorname, m_strVorname);
    satz.ApplyFeld(CStudentFeld::IdNummer, m_strIdNummer);
    m_pKlasse = dynamic_cast<CKla*>(satz.HilfsElement(kImExArtKlasse, satz.GetFeld(CStudentFeld::Klasse), CImExSatzKern::kAufloesen));
    if (m_pKlasse != nullptr && satz.IsGegeben(CStudentFeld::Jahrgang)) satz.FeldZahlNehmen(CStudentFeld::Jahrgang, m_pKlasse->m_nJahrgang);
    switch (ReadImExGeschlecht(satz, CStudentFeld::Geschlecht)) {
    case 'w':
        m_nStudentFlags = static_cast<std::uint8_t>((m_nStudentFlags | kWeiblich) & ~kMaennlich);
        break;
    case 'm':
        m_nStudentFlags = static_cast<std::uint8_t>((m_nStudentFlags | kMaennlich) & ~kWeiblich);
        break;
    default: break;
    }
    satz.GetFeldCh(CStudentFeld::Optimierung, m_cOptimierung);
    if (ReadImExDatum(satz, CStudentFeld::Geburtsdatum, m_Geburtsdatum)) {
        m_nStudentFlags &= static_cast<std::uint8_t>(~kGeburtLeer);
    } else if (satz.GetFeldRaw(CStudentFeld::Geburtsdatum).size() == 1) {
        m_nStudentFlags |= kGeburtLeer;
    }
    if (std::string email = satz.GetFeld(CStudentFeld::Email); !email.empty()) m_strEmail = std::move(email);
}
