#include "base/schuljahrbasis.h"

namespace {
CSchuljahrBasis& LeeresSchuljahr()
{
    static CSchuljahrBasis leer;
    return leer;
}
CSchuljahrBasis* g_pSchuljahr = nullptr;
}  // namespace

const CSjTag* CSchuljahrBasis::GetTagRecord(int n) const
{
    const int beginn = m_Beginn.GetTag();
    if (n < beginn || n > m_Ende.GetTag()) return nullptr;
    const auto index = static_cast<std::size_t>(n - beginn);
    return index < m_aKalender.size() ? &m_aKalender[index] : nullptr;
}

CSchuljahrBasis& AktuellesSchuljahr()
{
    return g_pSchuljahr != nullptr ? *g_pSchuljahr : LeeresSchuljahr();
}

void SetAktuellesSchuljahr(CSchuljahrBasis* schuljahr) { g_pSchuljahr = schuljahr; }
