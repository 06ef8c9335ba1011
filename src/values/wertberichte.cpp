#include "values/wertberichte.h"

#include <utility>

#include "base/texttabelle.h"
#include "model/element.h"
#include "model/elementptrliste.h"

namespace {

constexpr std::uint32_t kWerteTitelFormat = 0xF7000003;
constexpr std::uint32_t kWerteZeile = 0xFE000001;
constexpr int kWerteTitelProzent = 120;

// The title of the break-supervision report: "Pausenaufsichten" and the
// arrangement ("Gänge", "Lehrer" or "Tage").
std::string PausenaufsichtTitel(int modus)
{
    std::string titel = LinguaText(16156, 1) + " / ";
    switch (modus) {
    case CPausenaufsichtBericht::kNachGaengen: return titel + LinguaText(18124, 1);
    case CPausenaufsichtBericht::kNachLehrern: return titel + LinguaText(18102, 1);
    default: return titel + LinguaText(9031, 4);
    }
}

}  // namespace

CWerteBericht::CWerteBericht(const CElementPtrListe* elemente, const CSeitenLayout* layout, const CSchrift* schrift,
                             std::string titel)
    : CBericht(layout, schrift), m_pElemente(elemente)
{
    m_strTitel = std::move(titel);
}

void CWerteBericht::Aufbauen()
{
    const int titelGruppe = Teil(0, 4);
    SetTeilFormat(titelGruppe, 0, 1, kWerteTitelFormat);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, kWerteTitelProzent, 0x2);
    SetText(titel, m_strTitel);
    m_nZeilen = Teil(1, 1);
    m_nNameZelle = NeueZelle(m_nZeilen);
}

void CWerteBericht::Abschliessen()
{
    if (m_pElemente == nullptr) return;
    for (const CElement* element : m_pElemente->m_apElemente) {
        if (element == nullptr) continue;
        std::string name = element->m_strName;
        if (!element->m_strLangname.empty()) name += " - " + element->m_strLangname;
        SetText(m_nNameZelle, name);
        NeueZeile(m_nZeilen, kWerteZeile);
    }
}

CPausenaufsichtBericht::CPausenaufsichtBericht(const CElementPtrListe* elemente, const CSeitenLayout* layout,
                                               const CSchrift* schrift, int modus)
    : CWerteBericht(elemente, layout, schrift, PausenaufsichtTitel(modus)), m_nModus(modus)
{
}

std::string WerteBerichtTitel(WerteBerichtArt art)
{
    switch (art) {
    case WerteBerichtArt::VtrAbrechnung: return LinguaText(21009, 2);
    case WerteBerichtArt::Jahresarbeit: return LinguaText(21129, 2);
    case WerteBerichtArt::JahresarbeitAufgaben: return LinguaText(21129, 3);
    case WerteBerichtArt::Wochenwerte: return LinguaText(21010, 1);
    case WerteBerichtArt::Ausfallstatistik: return LinguaText(49625, 1);
    case WerteBerichtArt::PausenWoche: return LinguaText(21007, 8);
    case WerteBerichtArt::WochenStatistik: return LinguaText(21009, 4);
    case WerteBerichtArt::Schulbilanz: return LinguaText(21007, 7);
    case WerteBerichtArt::Erzieher: break;
    }
    return "Erzieher";
}
