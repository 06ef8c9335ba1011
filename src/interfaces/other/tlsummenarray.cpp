#include "interfaces/other/tlsummenarray.h"

#include <algorithm>
#include <utility>

CTLSummenArray::CTLSummenArray() = default;
CTLSummenArray::~CTLSummenArray() = default;

CTLSumme* CTLSummenArray::Find(std::int32_t schluessel, std::int32_t& position) const
{
    position = static_cast<std::int32_t>(m_apSummen.size());
    for (std::size_t i = 0; i < m_apSummen.size(); ++i) {
        CTLSumme* summe = m_apSummen[i].get();
        if (summe == nullptr) continue;
        if (summe->m_nSchluessel == schluessel) return summe;
        if (summe->m_nSchluessel > schluessel) {
            position = static_cast<std::int32_t>(i);
            return nullptr;
        }
    }
    return nullptr;
}

CTLSumme* CTLSummenArray::InsertAt(std::int32_t position, std::unique_ptr<CTLSumme> summe)
{
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(position, 0, GetSize()));
    return m_apSummen.insert(m_apSummen.begin() + static_cast<std::ptrdiff_t>(index), std::move(summe))->get();
}

CTLSumme* CTLSummenArray::GetAt(int i) const
{
    return i >= 0 && i < GetSize() ? m_apSummen[static_cast<std::size_t>(i)].get() : nullptr;
}
