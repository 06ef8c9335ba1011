// Copying a lesson: CopyFrom (without placements), Clone (with them) and
// CloneBasis (the lesson without its elements).

#include <cstddef>

#include "model/unt.h"
#include "model/untliste.h"

namespace {

// What a copy never carries over: letter a, the state bits of the source's
// recalculation (state byte 4 keeps bits 0, 1, 5 and 6 and recomputes its
// range) and the membership in an old-format sequence.
void AlsKopieMarkieren(CUntSkalar& kopie)
{
    kopie.m_nFlags &= ~CUnt::kFlagA;
    kopie.m_nZustand4 = static_cast<std::uint8_t>((kopie.m_nZustand4 & 0x63) | 0x1C);
    kopie.m_nZustand5 &= static_cast<std::uint8_t>(~CUnt::kZ5FolgeMitglied);
}

// A new lesson stands in no element's slots yet, so none of its copied
// placements counts as registered there.
void NichtEingetragen(std::vector<CUntStd>& stunden)
{
    for (CUntStd& std : stunden) std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
}

template <class T>
std::unique_ptr<T> KopieVon(const std::unique_ptr<T>& quelle)
{
    if (quelle == nullptr) return nullptr;
    auto kopie = std::make_unique<T>();
    kopie->CopyFrom(*quelle);
    return kopie;
}

std::unique_ptr<CUntGenerierung> KopieVon(const std::unique_ptr<CUntGenerierung>& quelle)
{
    return quelle == nullptr ? nullptr : quelle->Clone();
}

}  // namespace

CUnt& CUnt::CopyFrom(const CUnt& source)
{
    Kopiere(source, 0);
    return *this;
}

void CUnt::Kopiere(const CUnt& quelle, int cloneFlags)
{
    if (&quelle == this) return;
    CUntListe* liste = GetUntListe();
    const bool ohneKurswahlen = (cloneFlags & kCloneOhneKurswahlen) != 0 ||
                                (liste != nullptr && (liste->m_nKopieWort & CUntListe::kKopieOhneKurswahlen) != 0);
    ClearData();
    Reset();

    static_cast<CUntSkalar&>(*this) = quelle;

    m_apFa = quelle.m_apFa;
    m_apKla = quelle.m_apKla;
    m_apLe = quelle.m_apLe;
    m_aKoppZeilen.reserve(quelle.m_aKoppZeilen.size());
    for (const CKoppZeile& zeile : quelle.m_aKoppZeilen) {
        m_aKoppZeilen.emplace_back().CopyFrom(zeile, (cloneFlags & kCloneMitNummern) != 0);
    }
    m_aRaumZeilen = quelle.m_aRaumZeilen;

    m_aStd.assign(quelle.m_aStd.size(), CUntStd());
    for (CUntStd& std : m_aStd) {
        std.Reset();
        std.m_apRaeume.assign(m_aRaumZeilen.size(), nullptr);
    }

    m_aKlaZeichen = quelle.m_aKlaZeichen;
    m_strCodes = quelle.m_strCodes;
    m_aBloecke = quelle.m_aBloecke;
    m_VonDatum = quelle.m_VonDatum;
    m_BisDatum = quelle.m_BisDatum;
    m_Zeitwunsch.Copy(quelle.m_Zeitwunsch);
    m_strText1 = quelle.m_strText1;
    m_strText2 = quelle.m_strText2;
    m_strText3 = quelle.m_strText3;
    m_pFolge = nullptr;

    if (quelle.m_pMinStd != nullptr) {
        m_pMinStd = std::make_unique<CUntStdListe>();
        m_pMinStd->CopyFrom(*quelle.m_pMinStd);
        m_pMinStd->Clear();
    }

    m_pSchueler = KopieVon(quelle.m_pSchueler);
    if (m_pSchueler != nullptr && !ohneKurswahlen) DuplicateKurswahlen(quelle);

    m_pUpis = KopieVon(quelle.m_pUpis);
    m_pGenerierung = KopieVon(quelle.m_pGenerierung);

    AlsKopieMarkieren(*this);
    if (liste != nullptr) liste->m_nKopieWort = 0;
}

std::unique_ptr<CUnt> CUnt::Clone(const CUnt& source, int flags)
{
    auto kopie = std::make_unique<CUnt>();
    kopie->Kopiere(source, flags);
    kopie->CopyStd(source);
    NichtEingetragen(kopie->m_aStd);
    if (kopie->m_pMinStd != nullptr && source.m_pMinStd != nullptr) {
        auto& ziel = kopie->m_pMinStd->m_apStd;
        const auto& eintraege = source.m_pMinStd->m_apStd;
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            if (i == ziel.size()) ziel.push_back(std::make_unique<CUntStd>());
            ziel[i]->CopyFrom(*eintraege[i]);
        }
    }
    return kopie;
}

std::unique_ptr<CUnt> CUnt::CloneBasis() const
{
    auto kopie = std::make_unique<CUnt>();
    static_cast<CUntSkalar&>(*kopie) = *this;
    kopie->m_aStd = m_aStd;
    NichtEingetragen(kopie->m_aStd);
    for (CUntStd& std : kopie->m_aStd) std.m_apRaeume.assign(1, nullptr);
    kopie->m_strCodes = m_strCodes;
    kopie->m_aBloecke = m_aBloecke;
    kopie->m_VonDatum = m_VonDatum;
    kopie->m_BisDatum = m_BisDatum;
    kopie->m_Zeitwunsch.Copy(m_Zeitwunsch);
    kopie->m_strText1 = m_strText1;
    kopie->m_strText2 = m_strText2;
    kopie->m_strText3 = m_strText3;
    kopie->m_pFolge = nullptr;
    kopie->m_pMinStd.reset();
    kopie->m_pUpis = KopieVon(m_pUpis);
    kopie->m_pGenerierung = KopieVon(m_pGenerierung);
    AlsKopieMarkieren(*kopie);
    kopie->m_pPerioden = nullptr;
    kopie->m_nPeriode = 0;
    return kopie;
}
