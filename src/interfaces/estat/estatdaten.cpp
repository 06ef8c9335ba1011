#include "interfaces/estat/estatdaten.h"

#include "base/int64text.h"
#include "model/schule.h"

CEStatDaten& GetEStatDaten() { return TheSchule().Teil<CEStatDaten>(); }

int LoadEStatTabellen(int tabelle, int weitere, bool neuLesen)
{
    return GetEStatDaten().LoadTabellen(tabelle, weitere, neuLesen);
}

int NextEStatEintrag(std::string& text, int& id, int bezug) { return GetEStatDaten().NextEintrag(text, id, bezug); }

int CEStatDaten::TabellenIndex(int flag)
{
    if (flag <= 0 || (flag & (flag - 1)) != 0) return -1;
    int bit = 0;
    while ((flag >> bit) != 1) ++bit;
    if (bit <= 20) return bit;
    if (bit >= 24 && bit <= 28) return bit - 2;
    return -1;
}

CEStatWerte* CEStatDaten::TabelleVonFlag(int flag)
{
    const int index = TabellenIndex(flag);
    return index >= 0 ? &m_aTabellen[static_cast<std::size_t>(index)] : nullptr;
}

int CEStatDaten::LoadTabellen(int tabelle, int weitere, bool neuLesen)
{
    if (m_bLaedt.load() != 0) EStatHintergrundAbwarten(m_bLaedt);
    m_nAngefordert = tabelle;
    m_nPosition = 0;
    // The flags with the tables each one hangs below: a base-curriculum
    // subject brings the whole chain.
    int gewuenscht = tabelle | weitere;
    if ((gewuenscht & kEStatUfach) != 0) gewuenscht |= kEStatUkategorie;
    if ((gewuenscht & kEStatUkategorie) != 0) gewuenscht |= kEStatJgstufe;
    if ((gewuenscht & kEStatJgstufe) != 0) gewuenscht |= kEStatBsstBldg;
    if ((gewuenscht & kEStatBsstBldg) != 0) gewuenscht |= kEStatBildungsgang;
    if ((gewuenscht & kEStatAusbildungsberuf) != 0) gewuenscht |= kEStatBildungsgang;
    if ((gewuenscht & ~m_nGeladen) != 0 || neuLesen) {
        const int ergebnis = TabellenLesen(gewuenscht);
        if (ergebnis < 0) return ergebnis;
    }
    m_pAktuell = nullptr;
    if (tabelle == 0x200 || tabelle == 0x2000 || tabelle == 0x20000 || tabelle == 0x40000) return 1;
    m_pAktuell = TabelleVonFlag(tabelle);
    return m_pAktuell != nullptr && !m_pAktuell->empty() ? 0 : 1;
}

int CEStatDaten::NextEintrag(std::string& text, int& id, int bezug)
{
    if (m_pAktuell == nullptr) return 1;
    const std::int64_t eltern = static_cast<std::int64_t>(static_cast<std::int32_t>(bezug));
    while (m_nPosition >= 0 && m_nPosition < static_cast<int>(m_pAktuell->size())) {
        const CEStatWert& wert = *(*m_pAktuell)[static_cast<std::size_t>(m_nPosition++)];
        if (bezug != 0 && wert.Bezug != eltern) continue;
        text = wert.Text;
        id = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wert.Id)));
        return 0;
    }
    return 1;
}

const CEStatIds* CEStatDaten::GetAusbildungsberufe(std::int64_t bildungsgang) const
{
    const auto treffer = m_Berufe.find(Int64ToStr(bildungsgang));
    return treffer != m_Berufe.end() ? &treffer->second : nullptr;
}

void CEStatDaten::AddAusbildungsberuf(std::int64_t bildungsgang, std::int64_t beruf)
{
    m_Berufe[Int64ToStr(bildungsgang)].push_back(beruf);
}

void CEStatDaten::Reset()
{
    HintergrundBeenden();
    m_nGeladen = 0;
    m_pAktuell = nullptr;
    m_nPosition = 0;
    for (CEStatWerte& werte : m_aTabellen) EStatDeleteAll(werte);
    m_Gruppen.RemoveAll();
    m_bStudentenGelesen = 0;
    m_bUntStudentenGelesen = 0;
    m_Berufe.clear();
}
