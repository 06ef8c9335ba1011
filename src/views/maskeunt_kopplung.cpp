// The lesson mask's splitting of its current lesson.

#include <vector>

#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "model/unt.h"
#include "views/maskspalten.h"
#include "views/maskeunt.h"
#include "views/untkopplung.h"

CUnt* CMaskeUnt::Entkoppeln()
{
    if (m_bVergleich || m_pAktUnt == nullptr) return nullptr;
    SaveUnt(kSaveKeinNeuaufbau);
    CUnt* zeigen = UntEntkoppelnAlle(m_pAktUnt, m_pAktElement);
    if (zeigen != nullptr || (m_pAktUnt != nullptr && m_pAktUnt->IsGeloescht())) NachKopplung(zeigen);
    return zeigen;
}

CUnt* CMaskeUnt::EntkoppelnZeilen(const std::vector<int>& bleiben, const std::vector<int>& neu)
{
    if (m_bVergleich || m_pAktUnt == nullptr) return nullptr;
    CUnt* zeigen = UntEntkoppelnZeilen(m_pAktUnt, bleiben, neu, m_pAktElement);
    if (zeigen != nullptr) NachKopplung(zeigen);
    return zeigen;
}

void CMaskeUnt::NachKopplung(CUnt* zeigen)
{
    if (m_pAktUnt != nullptr && m_pAktUnt->IsGeloescht()) m_pAktUnt = nullptr;
    m_bNeuAufbau = true;
    FillZeilen(0);
    if (zeigen != nullptr && !zeigen->IsGeloescht()) {
        SetAktUnt(zeigen);
        const int zeile = FindObjektZeile(zeigen);
        if (CGridKern* grid = GetGrid(); grid != nullptr && zeile > 0) {
            grid->SetRow(zeile);
            if (GetSpalten() != nullptr) GetSpalten()->m_nZeile = zeile;
        }
    }
}

void CMaskeUnt::AktUntUebernehmen()
{
    CUnt* unt = TheDaten().m_pAktUnt;
    if (unt == nullptr || unt == m_pAktUnt || unt->IsGeloescht() || m_bVergleich) return;
    if (m_pAktElement != nullptr && !unt->HasElement(m_pAktElement, 0)) return;
    m_pAktUnt = unt;
}

bool CMaskeUnt::UntVorschlagFrei() const
{
    if (m_bVergleich || m_pAktElement == nullptr || CDbTabUser::HatRecht(231, 0, 0x82) == 0) return false;
    return m_pAktElement->m_cArt != 'L' || !IsLePlatzhalter(static_cast<const CLe*>(m_pAktElement));
}
