#include "document/asciarchiv.h"

std::size_t CAsciArchiv::Read(std::span<char> puffer)
{
    if (m_pQuelle == nullptr || m_bFehler || puffer.empty()) return 0;
    m_pQuelle->read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    const auto gelesen = static_cast<std::size_t>(m_pQuelle->gcount());
    if (m_pQuelle->bad()) m_bFehler = true;
    return gelesen;
}
