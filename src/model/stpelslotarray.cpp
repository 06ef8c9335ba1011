#include "model/stpelslotarray.h"

#include <algorithm>

void CStpElSlotArray::resize(std::size_t anzahl)
{
    std::vector<CStpElSlot>::resize(anzahl);
    std::erase_if(m_aWeitere, [anzahl](const CStpElWeiterer& e) { return static_cast<std::size_t>(e.m_nStunde) >= anzahl; });
}

void CStpElSlotArray::NimmWeiteren(int stunde, CUnt* unt)
{
    if (unt == nullptr || GetUnt(stunde) == unt || IstWeiterer(stunde, unt)) return;
    m_aWeitere.push_back(CStpElWeiterer{stunde, unt});
}

bool CStpElSlotArray::GibWeiterenFrei(int stunde, const CUnt* unt)
{
    const auto it = std::find_if(m_aWeitere.begin(), m_aWeitere.end(), [stunde, unt](const CStpElWeiterer& e) {
        return e.m_nStunde == stunde && e.m_pUnt == unt;
    });
    if (it == m_aWeitere.end()) return false;
    m_aWeitere.erase(it);
    return true;
}

void CStpElSlotArray::Uebernimm(int stunde, CUnt* unt)
{
    CStpElSlot* slot = GetSlot(stunde);
    if (slot == nullptr || slot->m_pUnt == unt) return;
    GibWeiterenFrei(stunde, unt);
    CUnt* vorher = slot->m_pUnt;
    slot->m_pUnt = unt;
    if (vorher != nullptr) NimmWeiteren(stunde, vorher);
}

int CStpElSlotArray::GetWeitereAnzahl(int stunde) const
{
    return static_cast<int>(std::count_if(m_aWeitere.begin(), m_aWeitere.end(),
                                          [stunde](const CStpElWeiterer& e) { return e.m_nStunde == stunde; }));
}

bool CStpElSlotArray::IstWeiterer(int stunde, const CUnt* unt) const
{
    return std::any_of(m_aWeitere.begin(), m_aWeitere.end(),
                       [stunde, unt](const CStpElWeiterer& e) { return e.m_nStunde == stunde && e.m_pUnt == unt; });
}

int CStpElSlotArray::GetAnzahl(int stunde) const { return (GetUnt(stunde) != nullptr ? 1 : 0) + GetWeitereAnzahl(stunde); }

CUnt* CStpElSlotArray::NimmErstenWeiteren(int stunde)
{
    const auto it = std::find_if(m_aWeitere.begin(), m_aWeitere.end(),
                                 [stunde](const CStpElWeiterer& e) { return e.m_nStunde == stunde; });
    if (it == m_aWeitere.end()) return nullptr;
    CUnt* unt = it->m_pUnt;
    m_aWeitere.erase(it);
    return unt;
}

void CStpElSlotArray::Vergiss(const CUnt* unt)
{
    std::erase_if(m_aWeitere, [unt](const CStpElWeiterer& e) { return e.m_pUnt == unt; });
}

void CStpElSlotArray::Umnummerieren(const std::vector<int>& ziel, int neueStunden)
{
    const auto neuAn = [&ziel](int alt) { return alt >= 0 && static_cast<std::size_t>(alt) < ziel.size() ? ziel[static_cast<std::size_t>(alt)] : 0; };
    std::vector<CStpElSlot> puffer(static_cast<std::size_t>(neueStunden < 0 ? 0 : neueStunden) + 1);
    for (std::size_t alt = 1; alt < size(); ++alt) {
        const int neu = neuAn(static_cast<int>(alt));
        if (neu > 0 && static_cast<std::size_t>(neu) < puffer.size()) puffer[static_cast<std::size_t>(neu)] = (*this)[alt];
    }
    if (!empty()) puffer[0] = front();
    std::vector<CStpElSlot>::assign(puffer.begin(), puffer.end());
    for (CStpElWeiterer& e : m_aWeitere) {
        const int neu = neuAn(e.m_nStunde);
        e.m_nStunde = static_cast<std::size_t>(neu) < puffer.size() ? neu : 0;
    }
    std::erase_if(m_aWeitere, [](const CStpElWeiterer& e) { return e.m_nStunde <= 0; });
}
