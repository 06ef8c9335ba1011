// The question whether to store the edited exam, and the access right of
// exam planning with its database action.

#include "base/meldung.h"
#include "base/winstil.h"
#include "exams/klausur.h"
#include "model/untdatenbank.h"

namespace {

// "Wollen Sie die Änderungen speichern ?"
constexpr int kFrageSpeichern = 40084;
constexpr int kKlausurRechtStufe = 130;

}  // namespace

bool KlausurRechtVorhanden() { return CDbTabUser::HatRecht(kKlausurRecht, 0, kKlausurRechtStufe) != 0; }

CKlausurAktion::CKlausurAktion()
{
    if (CDbTabUser::CheckRecht(kKlausurRecht, 0) == 0) return;
    m_Aktion.emplace(kKlausurRecht);
}

int CKlausurListe::FrageSpeichern()
{
    if (m_pKopie == nullptr || m_pKopie->Compare(m_pAktuell) == 0) return IDNO;
    switch (ShowMeldung(kFrageSpeichern, {}, 0, {}, 0, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            if (m_pBearbeitung != nullptr) return m_pBearbeitung->Speichern() ? IDYES : IDCANCEL;
            return Uebernehmen(*m_pKopie) == 0 ? IDYES : IDCANCEL;
        case IDNO:
            if (m_pBearbeitung != nullptr) {
                m_pBearbeitung->Verwerfen();
            } else {
                m_pKopie->Copy(m_pAktuell);
            }
            return IDNO;
        default:
            // Cancelled, or no box could be shown: nothing is lost.
            return IDCANCEL;
    }
}
