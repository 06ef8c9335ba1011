// The value lists: the texts of every catalogue column of one element.

#include "input/stammwerte.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/detail/stammarten.h"
#include "input/spalteninfo.h"
#include "input/stammtexte.h"
#include "model/alias.h"
#include "model/element.h"
#include "model/minutenstundenplan.h"

namespace {

void WerteAnfuegen(const std::vector<std::string>& texte, CSpaltenInfoArray& infos)
{
    infos.RemoveAll();
    for (const std::string& text : texte) {
        CSpaltenInfo info;
        info.m_strText = text;
        info.m_bVerfuegbar = 1;
        infos.Add(info);
    }
}

void ArtWerte(const stammarten::CArtRegeln& regeln, CElement* element, CSpaltenInfoArray* infos)
{
    if (element == nullptr || infos == nullptr) return;
    const bool minuten = IsMinutenStundenplan();
    std::vector<std::string> texte(static_cast<std::size_t>(regeln.nSpalten));
    for (int spalte = 1; spalte < regeln.nSpalten; ++spalte) {
        const bool nurMinuten = std::find(regeln.nurMinuten.begin(), regeln.nurMinuten.end(), spalte) != regeln.nurMinuten.end();
        if (nurMinuten && !minuten) continue;
        const stammzugriff::CZugriff zugriff = regeln.zugriff(*element, spalte);
        texte[static_cast<std::size_t>(spalte)] =
            stammzugriff::IstFeld(zugriff) ? stammzugriff::Zeigen(zugriff) : regeln.text(*element, spalte);
    }
    WerteAnfuegen(texte, *infos);
}

}  // namespace

void GetStammWerte(CElement* element, CSpaltenInfoArray* infos)
{
    if (element == nullptr) return;
    if (const stammarten::CArtRegeln* regeln = stammarten::Regeln(element->m_cArt)) ArtWerte(*regeln, element, infos);
}

void GetKlaWerte(CElement* element, CSpaltenInfoArray* infos) { ArtWerte(stammarten::KlaRegeln(), element, infos); }
void GetLeWerte(CElement* element, CSpaltenInfoArray* infos) { ArtWerte(stammarten::LeRegeln(), element, infos); }
void GetRaWerte(CElement* element, CSpaltenInfoArray* infos) { ArtWerte(stammarten::RaRegeln(), element, infos); }
void GetFaWerte(CElement* element, CSpaltenInfoArray* infos) { ArtWerte(stammarten::FaRegeln(), element, infos); }
void GetStudentWerte(CElement* element, CSpaltenInfoArray* infos)
{
    ArtWerte(stammarten::StudentRegeln(), element, infos);
}
void GetNameWerte(CElement* element, CSpaltenInfoArray* infos) { ArtWerte(stammarten::NameRegeln(), element, infos); }
void GetBeschreibungWerte(CElement* element, CSpaltenInfoArray* infos)
{
    ArtWerte(stammarten::BeschreibungRegeln(), element, infos);
}
void GetAbsenzGrundWerte(CElement* element, CSpaltenInfoArray* infos)
{
    ArtWerte(stammarten::AbsenzGrundRegeln(), element, infos);
}

void GetAliasWerte(const CAlias* alias, CSpaltenInfoArray* infos)
{
    if (alias == nullptr || infos == nullptr) return;
    WerteAnfuegen({"", alias->m_strName, stammzugriff::Haken((alias->m_nFlags & CAlias::kBehoerde) != 0),
                   stammzugriff::Haken((alias->m_nFlags & CAlias::kStundenplan) != 0), AliasElementeText(alias)},
                  *infos);
}
