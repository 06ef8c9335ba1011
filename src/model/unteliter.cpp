#include "model/unteliter.h"

#include <vector>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

// Visits every entry by index, so that a visitor may change the array.
template <class T>
void Besuche(CUntElIter& iter, const std::vector<T*>& elemente)
{
    for (std::size_t i = 0; i < elemente.size(); ++i) iter.Visit(elemente[i]);
}

}  // namespace

int CUntElIter::Visit(CElement* /*element*/) { return 1; }

void CUntElIter::Start(CUnt& unt, std::string_view arten)
{
    m_pUnt = &unt;
    for (const char art : arten) {
        switch (art) {
        case 'F':
            Besuche(*this, unt.m_apFa);
            break;
        case 'K':
            Besuche(*this, unt.m_apKla);
            break;
        case 'L':
            Besuche(*this, unt.m_apLe);
            break;
        case 'R':
            for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) {
                m_pRaumZeile = &unt.m_aRaumZeilen[i];
                if (m_pRaumZeile->m_pRaum == nullptr) {
                    unt.BereinigeRaumZeilenAlle();
                    if (unt.m_aRaumZeilen.size() <= i) break;
                    m_pRaumZeile = &unt.m_aRaumZeilen[i];
                }
                Visit(m_pRaumZeile->m_pRaum);
            }
            break;
        case 'T':
            if (unt.m_pSchueler == nullptr) return;
            Besuche(*this, unt.m_pSchueler->m_apStudenten);
            break;
        default:
            break;
        }
    }
}
