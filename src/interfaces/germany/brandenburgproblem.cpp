#include "interfaces/germany/brandenburgproblem.h"

#include "base/texttabelle.h"

namespace {

constexpr int kKategorieTexte = 90162;
constexpr int kMeldungsTexte = 90163;
constexpr int kMeldungen = 10;

}  // namespace

CBrandenburgProblem::CBrandenburgProblem(int kategorie, int meldung, CUnt* unt, CElement* element)
    : CDiagItem(kategorie, meldung, unt, element)
{
}

std::string CBrandenburgProblem::GetKindText() const
{
    return m_nArt == kStammdaten || m_nArt == kUnterricht ? LinguaText(kKategorieTexte, m_nArt) : std::string();
}

std::string CBrandenburgProblem::GetValueText() const
{
    return m_nWert >= 1 && m_nWert <= kMeldungen ? LinguaText(kMeldungsTexte, m_nWert) : std::string();
}
