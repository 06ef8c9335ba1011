#include "values/bereitschaftsbericht.h"

#include "base/texttabelle.h"
#include "model/element.h"

namespace {

constexpr std::uint32_t kBereitschaftKopfFormat = 0xF7000003;
constexpr std::uint32_t kBereitschaftZeile = 0xFE000001;

}  // namespace

CBereitschaftsBericht::CBereitschaftsBericht() { SetSeitenText("Seite %3d"); }

void CBereitschaftsBericht::Aufbauen()
{
    m_nKopfTeil = Teil(1, 1);
    SetTeilFormat(m_nKopfTeil, 1, 1, kBereitschaftKopfFormat);
    m_nTitelZelle = NeueZelle(m_nKopfTeil);
    SetZellFormat(m_nTitelZelle, 150, 0x2 | 0x4);
}

void CBereitschaftsBericht::Abschliessen()
{
    if (m_pElement == nullptr) return;
    std::string titel = LinguaText(8002, 1) + " " + m_pElement->m_strName;
    if (!m_pElement->m_strLangname.empty()) titel += " - " + m_pElement->m_strLangname;
    SetText(m_nTitelZelle, titel);
    NeueZeile(m_nKopfTeil, kBereitschaftZeile);
}
