#include "model/koppzeile.h"

#include <cstddef>

#include "base/bytemenge.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/detail/anposition.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"


CKoppZeile& CKoppZeile::CopyFrom(const CKoppZeile& source, bool mitNummer)
{
    *this = source;
    if (!mitNummer) m_nNummer = 0;
    return *this;
}

bool CKoppZeile::IsEqual(const CKoppZeile& other, int option) const
{
    return (m_nFlags & kLeFix) == (other.m_nFlags & kLeFix) && m_pVorLe == other.m_pVorLe &&
           m_nLeIndex == other.m_nLeIndex && m_nFaIndex == other.m_nFaIndex && m_nRaumIndex == other.m_nRaumIndex &&
           m_cCode == other.m_cCode && m_nSchueler1 == other.m_nSchueler1 && m_nSchueler2 == other.m_nSchueler2 &&
           m_nNummer == other.m_nNummer && m_szWert == other.m_szWert &&
           ByteArraysEqual(m_aKlaIndex, other.m_aKlaIndex, option == 1 ? kByteGleicheReihenfolge : 0) &&
           m_strText1 == other.m_strText1 && m_strText2 == other.m_strText2 && m_strText3 == other.m_strText3 &&
           m_cZeile == other.m_cZeile && m_strText4 == other.m_strText4;
}

CElement* CKoppZeile::GetElement(const CUnt& unt, char art) const
{
    switch (art) {
    case 'F':
        return AnPosition(unt.m_apFa, m_nFaIndex);
    case 'L':
        return AnPosition(unt.m_apLe, m_nLeIndex);
    case 'R':
    case 'S': {
        const CUntRaumZeile* zeile = EintragAn(unt.m_aRaumZeilen, m_nRaumIndex);
        if (zeile == nullptr) return nullptr;
        return art == 'R' ? zeile->m_pRaum : zeile->m_pWunschRaum;
    }
    default:
        return nullptr;
    }
}

int CKoppZeile::GetElementPer(const CUnt& unt, char art) const
{
    CElement* element = GetElement(unt, art);
    if (element == nullptr) return 0;
    if (GetPeriodenZahl() > 1 && unt.m_nPeriode != AktuellePeriode() &&
        (element->m_cArt == 'K' || element->m_cArt == 'L' || element->m_cArt == 'R')) {
        if (CElement* kopie = element->GetPeriodEl(unt.m_nPeriode, 0)) element = kopie;
    }
    return element->GetNummer();
}

int CKoppZeile::GetKlassen(const CUnt& unt, std::vector<CKla*>& klassen) const
{
    int anzahl = 0;
    for (const std::uint8_t index : m_aKlaIndex) {
        if (index == 0) continue;
        klassen.push_back(AnPosition(unt.m_apKla, index));
        ++anzahl;
    }
    return anzahl;
}

CRaum* CKoppZeile::GetRaumBei(const CUnt& unt, const CUntStd& std) const
{
    if (EintragAn(unt.m_aRaumZeilen, m_nRaumIndex) == nullptr) return nullptr;
    return AnPosition(std.m_apRaeume, m_nRaumIndex);
}

CRaum* CKoppZeile::GetRaumAnStd(const CUnt& unt, int stunde) const
{
    if (stunde <= 0) return nullptr;
    const CUntStd* std = unt.GetStd(stunde);
    return std == nullptr ? nullptr : GetRaumBei(unt, *std);
}

int CKoppZeile::SetRaumAnStd(CUnt& unt, int tag, int periode, CRaum* raum, int anzahl) const
{
    if (IsMinutenStundenplan() || m_nRaumIndex == 0) return 3;
    const CZrStunde* erste = TheZeitraster().FindStunde(tag, periode);
    if (erste == nullptr || erste->m_nStunde + anzahl - 1 > TheZeitraster().GetStunden()) return 2;
    for (int i = 0; i < anzahl; ++i) {
        CUntStd* std = unt.GetStd(erste->m_nStunde + i);
        if (std == nullptr) return 1;
        if (std->m_apRaeume.size() < m_nRaumIndex) std->m_apRaeume.resize(m_nRaumIndex, nullptr);
        std->m_apRaeume[m_nRaumIndex - 1U] = raum;
    }
    return 0;
}

void CKoppZeile::WriteFlagLetters(std::string& text) const
{
    if ((m_nFlags & kLeFix) != 0) text += 'l';
    if ((m_nFlags & kFlagF) != 0) text += 'f';
}

void CKoppZeile::ReadFlagLetters(std::string_view text)
{
    const auto setze = [this, text](char buchstabe, std::uint8_t bit) {
        if (text.find(buchstabe) != std::string_view::npos) {
            m_nFlags |= bit;
        } else {
            m_nFlags &= static_cast<std::uint8_t>(~bit);
        }
    };
    setze('l', kLeFix);
    setze('f', kFlagF);
}
