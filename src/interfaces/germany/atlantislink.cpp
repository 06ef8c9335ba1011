#include "interfaces/germany/atlantislink.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/logdatei.h"
#include "base/meldung.h"

namespace {

std::int32_t AtlantisInt(const std::vector<std::uint8_t>& block, std::size_t offset)
{
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < 4 && offset + i < block.size(); ++i) wert |= std::uint32_t{block[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(wert);
}

void AtlantisSetInt(std::vector<std::uint8_t>& block, std::size_t offset, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    for (std::size_t i = 0; i < 4 && offset + i < block.size(); ++i) block[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

}  // namespace

namespace atlantis {

std::string FeldText(const std::vector<std::uint8_t>& block, std::size_t offset, std::size_t laenge)
{
    if (offset >= block.size()) return {};
    const std::size_t ende = std::min(block.size(), offset + laenge);
    const auto anfang = block.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto null = std::find(anfang, block.begin() + static_cast<std::ptrdiff_t>(ende), std::uint8_t{0});
    return {anfang, null};
}

}  // namespace atlantis

CAtlantisLink::CAtlantisLink(std::int64_t fenster, CAtlantisBloecke& bloecke, Sender sender)
    : m_nFenster(fenster), m_Bloecke(bloecke), m_Sender(std::move(sender))
{
}

int CAtlantisLink::AtlantisDispatch(int code, std::int64_t sender)
{
    switch (code) {
    case kZeigen: AtlantisShowElement(sender); return 1;
    case kDa: m_Sender(sender, kAntwortDa); return 1;
    case kStundenplan: AtlantisStundenplanText(sender); return 1;
    case kElementSatz: AtlantisElementSatz(sender); return 1;
    case kElementListe: AtlantisElementListe(sender); return 1;
    case kKurse: AtlantisKurseErhalten(sender); return 1;
    default: return 0;
    }
}

std::vector<std::uint8_t>* CAtlantisLink::AnfrageOeffnen(std::int64_t sender)
{
    const auto it = m_Bloecke.find(kAnfrageBlock);
    if (it == m_Bloecke.end() || it->second.size() < kAnfrageGroesse) {
        if (it != m_Bloecke.end()) WriteLogLine("Atlantis: request block of " + std::to_string(it->second.size()) + " bytes refused");
        m_Sender(sender, kAntwortFehler);
        return nullptr;
    }
    return &it->second;
}

bool CAtlantisLink::FuerMich(const std::vector<std::uint8_t>& block, bool auchNull) const
{
    const std::int64_t ziel = AtlantisInt(block, kZiel);
    return ziel == m_nFenster || (auchNull && ziel == 0);
}

void CAtlantisLink::Abschliessen(std::vector<std::uint8_t>& block, std::int32_t status, std::int64_t sender, int code)
{
    AtlantisSetInt(block, kStatus, status);
    m_Sender(sender, code);
}

void CAtlantisLink::TextAntworten(std::vector<std::uint8_t>& block, const std::string& text, std::int64_t sender, int code)
{
    AtlantisSetInt(block, kStatus, kStatusFertig);
    const std::string bytes = Utf8ToCodepage(text, LandCodepage());
    std::vector<std::uint8_t> antwort(bytes.begin(), bytes.end());
    antwort.push_back(0);
    m_Bloecke[kAntwortBlock] = std::move(antwort);
    m_Sender(sender, code);
    m_Bloecke.erase(kAntwortBlock);
}

int CAtlantisLink::AtlantisKurseErhalten(std::int64_t sender)
{
    ShowMeldung(kTextKurseErhalten);
    const auto it = m_Bloecke.find(kDatenBlock);
    if (it == m_Bloecke.end() || it->second.size() < kDatenText) {
        m_Sender(sender, kAntwortFehler);
        return 1;
    }
    std::vector<std::uint8_t>& daten = it->second;
    const std::string text = atlantis::FeldText(daten, kDatenText, kKursTextZeigen);
    ShowMeldungText(CodepageToUtf8(text, LandCodepage()));
    AtlantisSetInt(daten, kDatenMarke, 0);
    m_Sender(sender, kAntwortKurse);
    return 1;
}
