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
    satz.SetFeld(20, m_strVorname);
    satz.SetFeld(21, m_strIdNummer);
    satz.SetFeldName(22, m_pKlasse, kImExArtKlasse);
    if (m_pKlasse != nullptr && (m_pKlasse->m_nKlaFlagsB & CKla::kJahrgangLeer) == 0) {
        satz.SetFeldInt(25, m_pKlasse->m_nJahrgang);
    }
    satz.SetFeldChar(23, (m_nStudentFlags & kMaennlich) != 0 ? '2' : (m_nStudentFlags & kWeiblich) != 0 ? '1' : '0');
    satz.SetFeldChar(24, m_cOptimierung);
    WriteImExDatum(satz, 26, m_Geburtsdatum, (m_nStudentFlags & kGeburtLeer) != 0);
    satz.SetFeld(27, m_strEmail);
}

void CStudent::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    if (satz.GetSatzArt(0) == kImExKurswahl) {
        ReadImExKurswahl(satz);
        return;
    }
    satz.ApplyFeld(20, m_strVorname);
    satz.ApplyFeld(21, m_strIdNummer);
    m_pKlasse = dynamic_cast<CKla*>(satz.HilfsElement(kImExArtKlasse, satz.GetFeld(22), CImExSatzKern::kAufloesen));
    if (m_pKlasse != nullptr && satz.IsGegeben(25)) satz.FeldZahlNehmen(25, m_pKlasse->m_nJahrgang);
    switch (ReadImExGeschlecht(satz, 23)) {
    case 'w':
        m_nStudentFlags = static_cast<std::uint8_t>((m_nStudentFlags | kWeiblich) & ~kMaennlich);
        break;
    case 'm':
        m_nStudentFlags = static_cast<std::uint8_t>((m_nStudentFlags | kMaennlich) & ~kWeiblich);
        break;
    default: break;
    }
    satz.GetFeldCh(24, m_cOptimierung);
    if (ReadImExDatum(satz, 26, m_Geburtsdatum)) {
        m_nStudentFlags &= static_cast<std::uint8_t>(~kGeburtLeer);
    } else if (satz.GetFeldRaw(26).size() == 1) {
        m_nStudentFlags |= kGeburtLeer;
    }
    if (std::string email = satz.GetFeld(27); !email.empty()) m_strEmail = std::move(email);
}
