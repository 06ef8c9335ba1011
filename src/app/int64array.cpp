#include "app/int64array.h"

#include <algorithm>

namespace {

void SchreibeLE(std::string& ziel, std::uint64_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i) ziel += static_cast<char>((wert >> (8 * i)) & 0xFF);
}

bool LiesLE(std::string_view& quelle, int bytes, std::uint64_t& wert)
{
    if (quelle.size() < static_cast<std::size_t>(bytes)) return false;
    wert = 0;
    for (int i = 0; i < bytes; ++i) wert |= static_cast<std::uint64_t>(static_cast<unsigned char>(quelle[i])) << (8 * i);
    quelle.remove_prefix(static_cast<std::size_t>(bytes));
    return true;
}

// The archive's count: a 16-bit number below 0xFFFF, else 0xFFFF and a
// 32-bit number below 0xFFFFFFFF, else that and a 64-bit number.
void SchreibeAnzahl(std::string& ziel, std::uint64_t anzahl)
{
    if (anzahl < 0xFFFF) {
        SchreibeLE(ziel, anzahl, 2);
        return;
    }
    SchreibeLE(ziel, 0xFFFF, 2);
    if (anzahl < 0xFFFFFFFFULL) {
        SchreibeLE(ziel, anzahl, 4);
        return;
    }
    SchreibeLE(ziel, 0xFFFFFFFFULL, 4);
    SchreibeLE(ziel, anzahl, 8);
}

bool LiesAnzahl(std::string_view& quelle, std::uint64_t& anzahl)
{
    if (!LiesLE(quelle, 2, anzahl)) return false;
    if (anzahl != 0xFFFF) return true;
    if (!LiesLE(quelle, 4, anzahl)) return false;
    if (anzahl != 0xFFFFFFFFULL) return true;
    return LiesLE(quelle, 8, anzahl);
}

constexpr std::size_t kInt64EintragBytes = 8;

}  // namespace

bool CInt64Array::SetSize(int anzahl, int wachstum)
{
    if (anzahl < 0) return false;
    if (wachstum >= 0) m_nWachstum = wachstum;
    if (anzahl == 0) {
        RemoveAll();
        return true;
    }
    const auto neu = static_cast<std::size_t>(anzahl);
    if (neu > m_nKapazitaet) {
        std::size_t schritt = static_cast<std::size_t>(m_nWachstum);
        if (schritt == 0) schritt = std::clamp<std::size_t>(m_aEintraege.size() / 8, 4, 1024);
        m_nKapazitaet = std::max(neu, m_nKapazitaet + schritt);
        m_aEintraege.reserve(m_nKapazitaet);
    }
    m_aEintraege.resize(neu);
    return true;
}

void CInt64Array::RemoveAll()
{
    m_aEintraege.clear();
    m_aEintraege.shrink_to_fit();
    m_nKapazitaet = 0;
}

std::optional<CInt64Array::Eintrag> CInt64Array::GetAt(int index) const
{
    if (index < 0 || index >= GetSize()) return std::nullopt;
    return m_aEintraege[static_cast<std::size_t>(index)];
}

int CInt64Array::Add(std::int32_t key, std::int32_t flags)
{
    const int index = GetSize();
    SetSize(index + 1, -1);
    m_aEintraege.back() = {key, flags};
    return index;
}

int CInt64Array::Find(std::int32_t key, std::int32_t flags) const
{
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
        if (m_aEintraege[i].key == key && m_aEintraege[i].flags == flags) return static_cast<int>(i);
    }
    return -1;
}

void CInt64Array::Serialize(std::string& ziel) const
{
    SchreibeAnzahl(ziel, m_aEintraege.size());
    for (const Eintrag& eintrag : m_aEintraege) {
        SchreibeLE(ziel, static_cast<std::uint32_t>(eintrag.key), 4);
        SchreibeLE(ziel, static_cast<std::uint32_t>(eintrag.flags), 4);
    }
}

bool CInt64Array::Serialize(std::string_view& quelle)
{
    std::string_view rest = quelle;
    std::uint64_t anzahl = 0;
    if (!LiesAnzahl(rest, anzahl) || anzahl > rest.size() / kInt64EintragBytes) return false;
    std::vector<Eintrag> eintraege(static_cast<std::size_t>(anzahl));
    for (Eintrag& eintrag : eintraege) {
        std::uint64_t key = 0;
        std::uint64_t flags = 0;
        LiesLE(rest, 4, key);
        LiesLE(rest, 4, flags);
        eintrag = {static_cast<std::int32_t>(static_cast<std::uint32_t>(key)),
                   static_cast<std::int32_t>(static_cast<std::uint32_t>(flags))};
    }
    RemoveAll();
    if (!eintraege.empty()) SetSize(static_cast<int>(eintraege.size()), -1);
    std::copy(eintraege.begin(), eintraege.end(), m_aEintraege.begin());
    quelle = rest;
    return true;
}
