// The fields of a lesson form or page stored into the current lesson.

#include <string>
#include <utility>

#include "model/feld.h"
#include "model/unt.h"
#include "views/maskeunt.h"

void CMaskeUnt::FormFelderLaden()
{
    if (m_pAktUnt == nullptr) return;
    FeldInhalte(1);
    for (const auto& feld : m_aFelder) feld->m_strAlt = feld->m_strNeu;
}

int CMaskeUnt::StoreFormFeld(CFeld& feld, std::string text)
{
    CUnt* unt = m_pAktUnt;
    if (unt == nullptr || m_bVergleich) return 0;
    // The lesson number is never typed over: a number typed there names
    // the lesson to go to, and the field shows the current lesson's again.
    if (feld.m_nId == kFeldUntNummer) {
        GotoUnt(text);
        FormFelderLaden();
        return 0;
    }
    FormFelderLaden();
    feld.m_strNeu = std::move(text);
    int gespeichert = 0;
    if (feld.CheckChange(3) != 0 && feld.CheckEingabe() != 0) gespeichert = SetUntFeldWert(feld, unt);
    if (gespeichert != 0) unt->m_nEditFlags |= CUnt::kEditMaske;
    // A line field went into the edit buffer: the lesson takes it now.
    if ((unt->m_nEditFlags & CUnt::kEditMaske) != 0) SaveUnt(kSaveKeinNeuaufbau);
    WriteZeile();
    FormFelderLaden();
    return gespeichert;
}
