#include "model/untfolgkopie.h"

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untfolg.h"

std::string UntFolgListText(char art)
{
    constexpr int kTextName = 1001;
    constexpr int kTextWst = 1000;
    constexpr int kTextUNr = 19054;
    const bool band = art == CUntFolg::kKursband;
    std::string text = LinguaText(kTextName, 2);
    if (band) text += '\t' + LinguaText(kTextWst, 2);
    text += '\t' + LinguaText(kTextUNr, 2) + '\n';
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->m_cArt != art || folge->IsGeloescht()) continue;
        text += folge->m_strName;
        if (band) text += '\t' + std::to_string(folge->m_nGleichzeitig);
        for (const CUnt* unt : folge->m_apUnterrichte) {
            if (unt != nullptr) text += '\t' + std::to_string(unt->m_nNummer);
        }
        text += '\n';
    }
    return text;
}
