#include "views/druckspalten.h"

#include <algorithm>
#include <stdexcept>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/feld.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

constexpr int kDruckSpaltenGruppeId = 12139;

}  // namespace

CDruckSpalten::CDruckSpalten(char art, FeldListe& felder, CMaske* maske)
    : m_Felder(felder), m_pMaske(maske), m_cArt(art), m_nStart(static_cast<int>(felder.size()))
{
    if (art != 'G') return;
    // The new columns follow the group column (or column 71 without one).
    int spalte = 'G';
    for (const auto& feld : m_Felder) {
        if (feld->m_nId == kDruckSpaltenGruppeId) spalte = feld->m_nSpalte;
    }
    struct CNeueSpalte {
        int text;
        int zeile;
        int art;
    };
    const CNeueSpalte neue[] = {{6048, 1, CFeld::kText}, {6054, 1, CFeld::kDatum}, {6054, 2, CFeld::kDatum}};
    CMaskSpalten* sichtbar = m_pMaske != nullptr ? m_pMaske->GetSpalten() : nullptr;
    for (int i = 0; i < 3; ++i) {
        auto feld = std::make_unique<CFeld>(neue[i].text, neue[i].zeile);
        feld->m_nId = m_nStart + i + 1;
        feld->m_nArt = static_cast<std::int16_t>(neue[i].art);
        feld->m_nBreite = 400;
        feld->m_nSpalte = static_cast<std::int16_t>(spalte + i + 1);
        if (sichtbar != nullptr) {
            if (i > 0) feld->m_strExtra1 = LinguaText(61103, 7);
            sichtbar->Anhaengen(feld.get());
        }
        m_Felder.push_back(std::move(feld));
    }
}

CDruckSpalten::~CDruckSpalten()
{
    CMaskSpalten* sichtbar = m_pMaske != nullptr ? m_pMaske->GetSpalten() : nullptr;
    for (std::size_t i = static_cast<std::size_t>(m_nStart); i < m_Felder.size(); ++i) {
        if (sichtbar != nullptr) sichtbar->Entfernen(m_Felder[i].get());
    }
    if (m_Felder.size() > static_cast<std::size_t>(m_nStart)) m_Felder.resize(static_cast<std::size_t>(m_nStart));
}

CFeld& CDruckSpalten::GetFeld(int index) const
{
    const std::size_t i = static_cast<std::size_t>(m_nStart) + static_cast<std::size_t>(std::max(index, 0));
    if (index < 0 || i >= m_Felder.size()) throw std::out_of_range("CDruckSpalten::GetFeld");
    return *m_Felder[i];
}

void CDruckSpalten::ClearTexte() { ClearFeldTexte(m_Felder); }

void ClearFeldTexte(const CDruckSpalten::FeldListe& felder)
{
    for (const auto& feld : felder) feld->m_strNeu.clear();
}

std::string WochenTypBuchstaben(std::uint16_t maske)
{
    const int typen = AktuellesSchuljahr().m_nWochenTypen;
    std::string text;
    if (maske == 0 || maske == 0xFFFF || typen <= 1) return text;
    for (int i = 0; i < typen && i < 16; ++i) {
        if ((maske & (1U << (15 - i))) != 0) text += static_cast<char>('A' + i);
    }
    return text;
}
