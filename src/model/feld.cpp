// The small operations of a mask field: reset, copy, widths, reference
// kinds and column totals.

#include "model/feld.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/flagbits.h"

void CFeld::Reset(std::int32_t ueberschrift)
{
    m_nAnzeige = kAktiv | kGezeigt;
    m_nAenderung = kDrucken;
    m_pOwner = nullptr;
    m_nId = 0;
    m_nUeberschrift = ueberschrift;
    m_nSumme = 0;
    m_nTextFarbe = kSchwarz;
    m_nHintergrund = kWeiss;
    m_nSpalte = 0;
    m_nArt = kText;
    m_nBreite = 0;
    m_nDruckBreite = 0;
    m_nSortNr = 0;
    m_nGruppe = 0;
    m_nOptionen = 0;
    m_cRefArt = ' ';
    m_bNurLesen = false;
    m_strAlt.clear();
    m_strNeu.clear();
    m_strExtra1.clear();
    m_strExtra2.clear();
    m_strExtra3.clear();
}

void CFeld::CopyFrom(CFeld& quelle)
{
    if ((quelle.m_nOptionen & 0x08) != 0) quelle.SetAnzeige(kGezeigt, false);
    m_nAnzeige = static_cast<std::uint8_t>((quelle.m_nAnzeige & ~kNeuSchreiben) | (m_nAnzeige & kNeuSchreiben));
    m_nAenderung = quelle.m_nAenderung;
    m_nArt = quelle.m_nArt;
    m_nBreite = quelle.m_nBreite;
    m_nDruckBreite = quelle.m_nDruckBreite;
    m_nId = quelle.m_nId;
    m_nSpalte = quelle.m_nSpalte;
    m_nUeberschrift = quelle.m_nUeberschrift;
    m_nSortNr = quelle.m_nSortNr;
    m_nGruppe = quelle.m_nGruppe;
    m_strExtra1 = quelle.m_strExtra1;
    m_strExtra2 = quelle.m_strExtra2;
    m_strExtra3 = quelle.m_strExtra3;
    m_pOwner = quelle.m_pOwner;
    m_nTextFarbe = quelle.m_nTextFarbe;
    m_nHintergrund = quelle.m_nHintergrund;
    m_cRefArt = quelle.m_cRefArt;
    m_nOptionen = quelle.m_nOptionen;
    m_bNurLesen = quelle.m_bNurLesen;
}

void CFeld::SetStandardBreite()
{
    if (m_nId == 12001) {
        m_nBreite = 550;
    } else if (m_nId == 12018) {
        m_nBreite = 1500;
    } else if (m_nArt == kText || m_nArt == kLangText) {
        m_nBreite = 1000;
    } else if (m_nArt == kCheck) {
        m_nBreite = 400;
    } else {
        m_nBreite = 650;
    }
}

namespace {

struct CFeldRefArt {
    char art;
    std::int32_t id;
};

constexpr std::array<CFeldRefArt, 38> kFeldRefArten{{
    {'L', 12118}, {'L', 12490}, {'L', 12717}, {'L', 12355}, {'L', 12361},
    {'K', 12259}, {'K', 12718}, {'K', 12889}, {'K', 12358}, {'K', 12435}, {'K', 12751}, {'K', 12789},
    {'R', 12357}, {'R', 12363}, {'R', 12735}, {'R', 12004}, {'R', 12029}, {'R', 12098}, {'R', 12100},
    {'R', 12890}, {'R', 12891},
    {'F', 12356}, {'F', 12362}, {'F', 12114},
    {'M', 12808}, {'M', 12810}, {'M', 12834}, {'M', 12835}, {'M', 12836},
    {'G', 12885}, {'G', 18494},
    {'S', 12037},
    {'H', 12819}, {'H', 12820},
    {'=', 12016}, {'=', 12161},
    {'W', 12688},
    // The absent element of an absence: the mask's own kind.
    {'\0', 12304},
}};

constexpr std::array<std::int32_t, 13> kFeldZeilenFelder{12114, 12118, 12119, 12166, 12335, 12636, 12690,
                                                         12889, 12890, 12891, 18437, 18438, 18439};

}  // namespace

char CFeld::GetRefArt(char eigeneArt) const
{
    for (const CFeldRefArt& eintrag : kFeldRefArten) {
        if (eintrag.id == m_nId) return eintrag.art != '\0' ? eintrag.art : eigeneArt;
    }
    return ' ';
}

bool CFeld::IsZeilenFeld() const
{
    return std::find(kFeldZeilenFelder.begin(), kFeldZeilenFelder.end(), m_nId) != kFeldZeilenFelder.end();
}

void CFeld::AddSumme()
{
    if ((m_nAnzeige & kSumme) == 0) return;
    if (m_nArt == kZahl || m_nArt == kDezimal) {
        m_nSumme += std::atoi(m_strNeu.c_str());
    } else if (!m_strNeu.empty() && (m_nArt != kCheck || m_strNeu.front() != ' ')) {
        ++m_nSumme;
    }
}

void CFeld::SetAnzeige(std::uint8_t bits, bool an) { SetzeBits(m_nAnzeige, bits, an); }

void CFeld::SetAenderung(std::uint8_t bits, bool an) { SetzeBits(m_nAenderung, bits, an); }
