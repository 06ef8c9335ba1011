#include "interfaces/estat/estatgruppen.h"

#include <algorithm>

#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"

int EStatGleicheKlassen(const std::vector<CKla*>& a, const std::vector<CKla*>& b)
{
    if (a.size() != b.size()) return -1;
    for (const CKla* kla : a) {
        if (std::find(b.begin(), b.end(), kla) == b.end()) return -1;
    }
    return 0;
}

int CEStatFaecher::AddUnt(std::unique_ptr<CEStatGruppenEintrag> eintrag)
{
    if (eintrag == nullptr) return -1;
    if (const int vorhanden = FindUnt(eintrag->m_pUnt); vorhanden >= 0) return vorhanden;
    m_aUnt.push_back(std::move(eintrag));
    return static_cast<int>(m_aUnt.size()) - 1;
}

int CEStatFaecher::FindUnt(const CUnt* unt) const
{
    for (std::size_t i = 0; i < m_aUnt.size(); ++i) {
        if (m_aUnt[i]->m_pUnt == unt) return static_cast<int>(i);
    }
    return -1;
}

int CEStatFaecher::AddLehrer(CLe* le)
{
    if (const int vorhanden = FindLehrer(le); vorhanden >= 0) return vorhanden;
    auto eintrag = std::make_unique<CEStatGruppenEintrag>(nullptr, 0, 0);
    eintrag->m_pLe = le;
    m_aLe.push_back(std::move(eintrag));
    return static_cast<int>(m_aLe.size()) - 1;
}

int CEStatFaecher::FindLehrer(const CLe* le) const
{
    for (std::size_t i = 0; i < m_aLe.size(); ++i) {
        if (m_aLe[i]->m_pLe == le) return static_cast<int>(i);
    }
    return -1;
}

CEStatFaecher* CEStatKlassen::FindFach(const CFa* fach) const
{
    for (const auto& faecher : m_aFaecher) {
        if (faecher->m_pFach == fach) return faecher.get();
    }
    return nullptr;
}

CEStatFaecher& CEStatKlassen::Fach(CFa* fach)
{
    if (CEStatFaecher* vorhanden = FindFach(fach)) return *vorhanden;
    m_aFaecher.push_back(std::make_unique<CEStatFaecher>(fach, this));
    return *m_aFaecher.back();
}

int CEStatKlassenArray::FindKlassen(const std::vector<CKla*>& klassen) const
{
    for (std::size_t i = 0; i < m_aGruppen.size(); ++i) {
        if (EStatGleicheKlassen(m_aGruppen[i]->m_apKlassen, klassen) == 0) return static_cast<int>(i);
    }
    return -1;
}

CEStatKlassen& CEStatKlassenArray::Add(std::vector<CKla*> klassen)
{
    m_aGruppen.push_back(std::make_unique<CEStatKlassen>(std::move(klassen)));
    return *m_aGruppen.back();
}

CFa* EStatZeilenFach(const CUnt& unt, const CKoppZeile& zeile)
{
    auto* fach = dynamic_cast<CFa*>(zeile.GetElement(unt, 'F'));
    if (fach == nullptr || HatElementMerkmal(fach, "-") || zeile.m_szWert[0] == '0') return nullptr;
    return fach;
}

std::vector<CKla*> EStatZeilenKlassen(const CUnt& unt, const CKoppZeile& zeile)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    std::erase_if(klassen, [](const CKla* kla) {
        return kla == nullptr || kla->m_strFremdschluessel.empty() || HatElementMerkmal(kla, "-");
    });
    return klassen;
}
