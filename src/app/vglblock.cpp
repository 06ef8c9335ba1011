#include "app/vglblock.h"

#include <cstring>

#include "base/logdatei.h"

std::vector<std::uint8_t>* CreateVglSharedMemory(CVglBloecke& bloecke, int nummer, std::size_t groesse)
{
    if (nummer < 1 || nummer > 99 || groesse == 0 || groesse > CInstanzKanal::kMaxBlock) return nullptr;
    std::vector<std::uint8_t>& block = bloecke[nummer];
    block.resize(groesse, 0);
    return &block;
}

std::vector<std::uint8_t>* GetVglBlock(CVglBloecke& bloecke, int nummer)
{
    const auto it = bloecke.find(nummer);
    return it != bloecke.end() ? &it->second : nullptr;
}

void FreeVglBlock(CVglBloecke& bloecke, int nummer) { bloecke.erase(nummer); }

bool CVglHauptblock::Da() const { return m_pBloecke->count(m_nNummer) != 0; }

std::int32_t CVglHauptblock::Int(std::size_t offset) const
{
    const auto it = m_pBloecke->find(m_nNummer);
    if (it == m_pBloecke->end() || offset + 4 > it->second.size()) return 0;
    const std::uint8_t* p = it->second.data() + offset;
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24));
}

void CVglHauptblock::SetInt(std::size_t offset, std::int32_t wert)
{
    const auto it = m_pBloecke->find(m_nNummer);
    if (it == m_pBloecke->end() || offset + 4 > it->second.size()) return;
    const auto u = static_cast<std::uint32_t>(wert);
    for (std::size_t i = 0; i < 4; ++i) it->second[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::uint8_t CVglHauptblock::Byte(std::size_t offset) const
{
    const auto it = m_pBloecke->find(m_nNummer);
    return it == m_pBloecke->end() || offset >= it->second.size() ? 0 : it->second[offset];
}

void CVglHauptblock::SetByte(std::size_t offset, std::uint8_t wert)
{
    const auto it = m_pBloecke->find(m_nNummer);
    if (it != m_pBloecke->end() && offset < it->second.size()) it->second[offset] = wert;
}

void CVglHauptblock::SetText(std::size_t offset, std::size_t laenge, std::string_view text)
{
    const auto it = m_pBloecke->find(m_nNummer);
    if (it == m_pBloecke->end() || laenge == 0 || offset + laenge > it->second.size()) return;
    const std::size_t n = std::min(text.size(), laenge - 1);
    std::memset(it->second.data() + offset, 0, laenge);
    std::memcpy(it->second.data() + offset, text.data(), n);
}

std::optional<std::string> CVglHauptblock::Text(std::size_t offset, std::size_t laenge) const
{
    const auto it = m_pBloecke->find(m_nNummer);
    if (it == m_pBloecke->end() || offset >= it->second.size()) return std::nullopt;
    laenge = std::min(laenge, it->second.size() - offset);
    const auto* anfang = reinterpret_cast<const char*>(it->second.data() + offset);
    const void* null = std::memchr(anfang, 0, laenge);
    if (null == nullptr) return std::nullopt;
    return std::string(anfang, static_cast<const char*>(null));
}

bool CVglBlock::PutText(CVglHauptblock& haupt, int nummer, std::string_view text)
{
    if (!haupt.Da()) return false;
    const std::size_t groesse = text.size() + 1;
    if (groesse > CInstanzKanal::kMaxBlock) return false;
    haupt.SetInt(CVglHauptblock::kGroesse, static_cast<std::int32_t>(groesse));
    if (groesse <= CVglHauptblock::kSlotLaenge) {
        haupt.SetInt(CVglHauptblock::kImSlot, 1);
        haupt.SetText(CVglHauptblock::kSlot, CVglHauptblock::kSlotLaenge, text);
        return true;
    }
    haupt.SetInt(CVglHauptblock::kImSlot, 0);
    FreeVglBlock(haupt.Bloecke(), nummer);
    std::vector<std::uint8_t>* block = CreateVglSharedMemory(haupt.Bloecke(), nummer, groesse);
    if (block == nullptr) return false;
    std::memcpy(block->data(), text.data(), text.size());
    (*block)[text.size()] = 0;
    return true;
}

std::optional<std::string> CVglBlock::GetText(CVglHauptblock& haupt, int nummer)
{
    if (!haupt.Da()) return std::nullopt;
    const std::int32_t groesse = haupt.Int(CVglHauptblock::kGroesse);
    std::optional<std::string> text;
    if (groesse < 1 || static_cast<std::uint32_t>(groesse) > CInstanzKanal::kMaxBlock) {
        text = std::nullopt;
    } else if (haupt.Int(CVglHauptblock::kImSlot) == 1) {
        if (static_cast<std::size_t>(groesse) <= CVglHauptblock::kSlotLaenge) {
            text = haupt.Text(CVglHauptblock::kSlot, static_cast<std::size_t>(groesse));
        }
    } else {
        CVglHauptblock block(haupt.Bloecke(), nummer);
        const std::vector<std::uint8_t>* daten = GetVglBlock(haupt.Bloecke(), nummer);
        if (daten != nullptr && daten->size() >= static_cast<std::size_t>(groesse)) {
            text = block.Text(0, static_cast<std::size_t>(groesse));
        }
    }
    if (!text) WriteLogLine("CVglBlock::GetText: malformed text block refused");
    return text;
}
