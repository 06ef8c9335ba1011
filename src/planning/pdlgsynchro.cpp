#include "planning/pdlgsynchro.h"

#include "model/element.h"
#include "planning/pdlg.h"
#include "planning/pdlgfeld.h"

CPDlgSynchro::CPDlgSynchro(CPDlg& grid, std::function<void()> knopf) : m_Grid(grid), m_fnKnopf(std::move(knopf)) {}

CPDlgSynchro::~CPDlgSynchro()
{
    if (GetSynchroPlanung() == this) SetSynchroPlanung(nullptr);
}

void CPDlgSynchro::Anmelden()
{
    SetSynchroPlanung(this);
    if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->Ankuendigen();
}

bool CPDlgSynchro::DialogFlag() const { return m_Grid.IstDialogArt(); }

CUnt* CPDlgSynchro::GetFirstUnt() { return m_Grid.GetFirstUnt(); }

std::vector<std::string> CPDlgSynchro::ZeilenNamen(char art) const
{
    std::vector<std::string> namen;
    for (int z = CPDlg::kErsteDatenZeile; z < m_Grid.GetZeilenBenutzt(); ++z) {
        const CElement* element = m_Grid.Zeile(z).pElement;
        if (element != nullptr && element->m_cArt == art) namen.push_back(element->m_strName);
    }
    return namen;
}

int CPDlgSynchro::FindeZeile(const std::string& name, char art)
{
    for (int z = CPDlg::kErsteDatenZeile; z < m_Grid.GetZeilenBenutzt(); ++z) {
        CPDlgZeile& zeile = m_Grid.Zeile(z);
        const CElement* element = zeile.pElement;
        if (element == nullptr || element->m_strName != name || (art != 0 && element->m_cArt != art)) continue;
        zeile.nFlags |= CPDlgZeile::kGeaendert;
        return z;
    }
    return -1;
}

void CPDlgSynchro::SetZellCode(int zeile, int eintrag, int welcher, std::uint8_t code)
{
    if (zeile < CPDlg::kErsteDatenZeile || zeile >= m_Grid.GetZeilenBenutzt() || eintrag <= 0) return;
    const CElement* element = m_Grid.Zeile(zeile).pElement;
    if (element == nullptr) return;
    auto& codes = m_Codes[{element, eintrag}];
    if (welcher == 1) {
        codes.first = code;
    } else if (welcher == 2) {
        codes.second = code;
    }
}

std::pair<std::uint8_t, std::uint8_t> CPDlgSynchro::ZellCode(const CElement* element, int eintrag) const
{
    const auto it = m_Codes.find({element, eintrag});
    return it != m_Codes.end() ? it->second : std::pair<std::uint8_t, std::uint8_t>{0, 0};
}

void CPDlgSynchro::NeuZeichnen() { m_Grid.Refresh(); }

bool CPDlgSynchro::AktuelleZelle(std::uint8_t& /*besetzt*/, std::uint8_t& /*verabredung*/) const
{
    // Gap: no rule gives the planning window a message list of its current
    // cell, so the partner's remarks have nowhere to go: no cell is offered.
    return false;
}

void CPDlgSynchro::MeldungAnhaengen(const std::string& /*text*/) {}

void CPDlgSynchro::AktualisierenKnopf()
{
    if (m_fnKnopf) m_fnKnopf();
}
