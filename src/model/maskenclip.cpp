#include "model/maskenclip.h"

void CMaskenClip::Clear()
{
    m_pElement = nullptr;
    m_pZweiter = nullptr;
    m_Zeitwuensche.Clear();
    m_TagesWerte.Clear();
    m_apListe.clear();
}

void CMaskenClip::CopyZeitwuensche(const CZeitwunschArray& zeitwuensche, const CTagesWerte* tageswerte)
{
    m_Zeitwuensche.Copy(zeitwuensche);
    if (tageswerte != nullptr) m_TagesWerte.Copy(*tageswerte);
}

void CMaskenClip::PasteZeitwuensche(CZeitwunschArray& ziel, CTagesWerte* tagesZiel) const
{
    ziel.Copy(m_Zeitwuensche);
    if (tagesZiel != nullptr) tagesZiel->Copy(m_TagesWerte);
}

void CMaskenClip::CopyBytes(const std::vector<std::uint8_t>& bytes)
{
    if (!bytes.empty()) m_aBytes = bytes;
}

void CMaskenClip::PasteBytes(std::vector<std::uint8_t>& ziel) const
{
    if (!m_aBytes.empty()) ziel = m_aBytes;
}

void* CMaskenClip::GetAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_apListe.size()) return nullptr;
    return m_apListe[static_cast<std::size_t>(index)];
}

CMaskenClip& TheMaskenClip()
{
    static CMaskenClip clip;
    return clip;
}
