// The lesson's operations on its coupling lines: comparing and finding
// lines, the rooms and students of a line, repairing the class positions,
// restoring teachers and the short description of the lines.

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/bytemenge.h"
#include "base/land.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "model/bundesland.h"
#include "model/detail/anposition.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/standardlehrer.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

// Schools of the German state Brandenburg keep the class positions in the
// order they were entered.
bool EingabeReihenfolge() { return GetLandKz() == "DE" && GetBundeslandKz() == "BRAN"; }

// Removes positions 0 and beyond the classes and neighbouring repeats, and
// (unless the order is kept) sorts, until nothing changes.
void BereinigeKlassen(std::vector<std::uint8_t>& positionen, std::size_t klassen, bool sortieren)
{
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (std::size_t i = 0; i < positionen.size(); ++i) {
            if (positionen[i] == 0 || positionen[i] > klassen) {
                positionen.erase(positionen.begin() + static_cast<std::ptrdiff_t>(i));
                geaendert = true;
                break;
            }
            if (i + 1 == positionen.size()) break;
            if (positionen[i] == positionen[i + 1]) {
                positionen.erase(positionen.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                geaendert = true;
                break;
            }
            if (sortieren && positionen[i] > positionen[i + 1]) {
                std::swap(positionen[i], positionen[i + 1]);
                geaendert = true;
            }
        }
    }
}

}  // namespace

bool CUnt::IsEqualZeilen(const CUnt& other) const
{
    return std::equal(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), other.m_aKoppZeilen.begin(),
                      other.m_aKoppZeilen.end(),
                      [](const CKoppZeile& a, const CKoppZeile& b) { return a.IsEqual(b, 0); });
}

CKoppZeile* CUnt::FindKoppZeileIdx(int position, int modus)
{
    if (position < 0) return nullptr;
    const int nr = position + 1;
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        switch (modus) {
        case kZeileLe:
            if (zeile.m_nLeIndex == nr) return &zeile;
            break;
        case kZeileFa:
            if (zeile.m_nFaIndex == nr) return &zeile;
            break;
        case kZeileKla:
            if (nr <= 0xFF && ByteArrayContains(zeile.m_aKlaIndex, static_cast<std::uint8_t>(nr))) return &zeile;
            break;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

CKoppZeile* CUnt::GetKoppZeileLe(CLe* le)
{
    if (le == nullptr) return nullptr;
    int position = PtrArrayIndexOf(m_apLe, le);
    if (position < 0) position = PtrArrayIndexOf(m_apLe, dynamic_cast<CLe*>(le->GetHauptEl()));
    return FindKoppZeileIdx(position, kZeileLe);
}

CRaum* CUnt::GetRaumLe(CLe* le)
{
    const CKoppZeile* zeile = GetKoppZeileLe(le);
    if (zeile == nullptr) return nullptr;
    const CUntRaumZeile* raumZeile = EintragAn(m_aRaumZeilen, zeile->m_nRaumIndex);
    return raumZeile == nullptr ? nullptr : raumZeile->m_pRaum;
}

CRaum* CUnt::GetRaumLeAnStd(int stunde, CLe* le)
{
    const CKoppZeile* zeile = GetKoppZeileLe(le);
    return zeile == nullptr ? nullptr : zeile->GetRaumAnStd(*this, stunde);
}

void CUnt::ZaehleZeilenSchueler(int zeile, const CFa* fa, int& anzahl, int& fix) const
{
    anzahl = 0;
    fix = 0;
    const int faPosition = PtrArrayIndexOf(m_apFa, const_cast<CFa*>(fa)) + 1;
    const CKoppZeile* gefunden = nullptr;
    if (zeile >= 0) {
        const CKoppZeile* kandidat = EintragAn(m_aKoppZeilen, zeile + 1);
        if (kandidat != nullptr && kandidat->m_nFaIndex == faPosition) gefunden = kandidat;
    } else {
        const auto it = std::find_if(m_aKoppZeilen.begin(), m_aKoppZeilen.end(),
                                     [faPosition](const CKoppZeile& z) { return z.m_nFaIndex == faPosition; });
        if (it != m_aKoppZeilen.end()) gefunden = &*it;
    }
    if (m_pSchueler != nullptr) {
        anzahl = static_cast<int>(std::count_if(
            m_pSchueler->m_apStudenten.begin(), m_pSchueler->m_apStudenten.end(),
            [this, fa](const CStudent* s) { return s != nullptr && s->GetWahlFuerKurs(this, fa) != nullptr; }));
    }
    const int zeilenSumme = gefunden == nullptr ? 0 : gefunden->GetSchueler();
    if (anzahl == 0) {
        anzahl = zeilenSumme;
    } else {
        fix = zeilenSumme;
    }
}

void CUnt::SummeZeilenSchueler(int& summe1, int& summe2) const
{
    summe1 = 0;
    summe2 = 0;
    for (std::size_t i = 0; i < m_aKoppZeilen.size(); ++i) {
        int anzahl = 0;
        int fix = 0;
        ZaehleZeilenSchueler(static_cast<int>(i), AnPosition(m_apFa, m_aKoppZeilen[i].m_nFaIndex), anzahl, fix);
        summe1 += anzahl;
        summe2 += fix;
    }
}

void CUnt::NormalizeKoppZeilen()
{
    const std::size_t klassen = m_apKla.size();
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        if ((zeile.m_nFlags & CKoppZeile::kKlaBereich) == 0) continue;
        zeile.m_nFlags &= static_cast<std::uint8_t>(~CKoppZeile::kKlaBereich);
        const std::size_t von = zeile.m_aKlaIndex.empty() ? 0 : zeile.m_aKlaIndex[0];
        std::size_t bis = zeile.m_aKlaIndex.size() < 2 ? von : zeile.m_aKlaIndex[1];
        if (bis == 99 || bis > klassen) bis = klassen;
        zeile.m_aKlaIndex.clear();
        for (std::size_t k = von; von != 0 && k <= bis; ++k) zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
    }

    if (klassen > 0 && m_aKoppZeilen.empty()) m_aKoppZeilen.emplace_back();
    for (std::size_t k = 1; k <= klassen && k <= 0xFF; ++k) {
        const auto position = static_cast<std::uint8_t>(k);
        const bool gehalten = std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), [position](const CKoppZeile& z) {
            return ByteArrayContains(z.m_aKlaIndex, position);
        });
        if (!gehalten) m_aKoppZeilen.front().m_aKlaIndex.push_back(position);
    }

    const bool sortieren = !EingabeReihenfolge();
    for (CKoppZeile& zeile : m_aKoppZeilen) BereinigeKlassen(zeile.m_aKlaIndex, klassen, sortieren);
}

CLe* CUnt::RestoreLeZiel(int zeile, int modus) const
{
    const CKoppZeile* eintrag = EintragAn(m_aKoppZeilen, zeile + 1);
    if (eintrag == nullptr) return nullptr;
    CLe* le = AnPosition(m_apLe, eintrag->m_nLeIndex);
    if (le == nullptr) return nullptr;
    CLe* ziel = nullptr;
    if ((modus & 3) == 2) {
        ziel = eintrag->m_pZielLe;
    } else if ((modus & 3) == 1) {
        ziel = eintrag->m_pVorLe;
        if ((eintrag->m_nFlags & CKoppZeile::kFlagF) != 0 && !IsLePlatzhalter(le) && GetStandardLehrer() != nullptr) {
            ziel = GetStandardLehrer();
        }
    }
    return ziel != le ? ziel : nullptr;
}

int CUnt::RestoreLe(int modus)
{
    if ((modus & 4) != 0) return 0;
    for (std::size_t i = 0; i < m_aKoppZeilen.size(); ++i) {
        if (CLe* ziel = RestoreLeZiel(static_cast<int>(i), modus)) {
            ReplaceLeInZeile(static_cast<int>(i), AnPosition(m_apLe, m_aKoppZeilen[i].m_nLeIndex), ziel);
        }
    }
    return 0;
}

std::string CUnt::GetKoppText() const
{
    std::string text = LinguaText(6024, 2) + ": " + GetNrText(0);
    int zeilen = 0;
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        if (++zeilen > 3) {
            text += "\n...";
            break;
        }
        const CLe* le = AnPosition(m_apLe, zeile.m_nLeIndex);
        const CFa* fa = AnPosition(m_apFa, zeile.m_nFaIndex);
        text += '\n';
        if (le != nullptr) text += le->m_strName;
        text += '/';
        if (fa != nullptr) text += fa->m_strName;
        text += "  ";
        std::vector<CKla*> klassen;
        zeile.GetKlassen(*this, klassen);
        bool erste = true;
        for (const CKla* kla : klassen) {
            if (!erste) text += ',';
            erste = false;
            if (kla != nullptr) text += kla->m_strName;
        }
    }
    return text;
}
