#pragma once
// Lesson belegt against the occupancy cells, for the tests of every path that
// changes a lesson's hours, lines, classes or placements: each lesson of the
// list that is not deleted stands in the cell of each of its classes,
// teachers and students at exactly its placed belegt, and in its rooms' cells
// at the belegt of the placements that use them; each lesson a cell of a
// class, teacher or room names is such a lesson with that slot and element.
// The check reads the cells itself and does not lean on the model's own
// UntZellenPruefen.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace zellenpruefung {

// The belegt at which the element's cell names the lesson (as the holder or
// as a further lesson in collision).
inline std::vector<int> ZellSlots(const CStpEl& element, const CUnt& unt)
{
    std::vector<int> belegt;
    for (int s = 1; s <= TheZeitraster().GetStunden(); ++s) {
        if (element.m_aSlots.GetUnt(s) == &unt || element.m_aSlots.IstWeiterer(s, &unt)) belegt.push_back(s);
    }
    return belegt;
}

// The lesson's placed belegt within its weekly periods, sorted.
inline std::vector<int> UntSlots(const CUnt& unt)
{
    std::vector<int> belegt;
    for (std::size_t i = 0; i < std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size()); ++i) {
        if (unt.m_aStd[i].IstPlatziert()) belegt.push_back(unt.m_aStd[i].m_nStunde);
    }
    std::sort(belegt.begin(), belegt.end());
    return belegt;
}

inline std::string SlotText(const std::vector<int>& belegt)
{
    std::string text;
    for (const int s : belegt) text += (text.empty() ? "" : " ") + std::to_string(s);
    return "{" + text + "}";
}

// Every disagreement as one line; empty when lessons and cells agree.
inline std::string Abweichungen()
{
    std::ostringstream out;
    const auto lebend = [](const CUnt* unt) {
        if (unt == nullptr || unt->IsGeloescht()) return false;
        return TheUntListe().IndexOf(unt) >= 0;
    };
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        const CUnt& unt = *eintrag;
        if (!lebend(&unt)) continue;
        const std::vector<int> soll = UntSlots(unt);
        for (const CStpEl* element : unt.GetZellElemente()) {
            const std::vector<int> ist = ZellSlots(*element, unt);
            if (ist != soll) {
                out << "U" << unt.m_nNummer << " " << element->m_strName << ": lesson " << SlotText(soll) << ", cells "
                    << SlotText(ist) << "\n";
            }
        }
        for (std::size_t i = 0; i < std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size()); ++i) {
            const CUntStd& std = unt.m_aStd[i];
            if (!std.IstPlatziert()) continue;
            for (const CRaum* raum : std.m_apRaeume) {
                if (raum == nullptr) continue;
                const std::vector<int> ist = ZellSlots(*raum, unt);
                if (std::find(ist.begin(), ist.end(), std.m_nStunde) == ist.end()) {
                    out << "U" << unt.m_nNummer << " room " << raum->m_strName << " misses slot " << std.m_nStunde << "\n";
                }
            }
        }
    }
    for (const char art : {'K', 'L', 'R'}) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            const auto* stpEl = dynamic_cast<const CStpEl*>(element.get());
            if (stpEl == nullptr) continue;
            for (int s = 1; s <= TheZeitraster().GetStunden(); ++s) {
                std::vector<CUnt*> genannt;
                if (CUnt* unt = stpEl->m_aSlots.GetUnt(s)) genannt.push_back(unt);
                stpEl->m_aSlots.FuerWeitere(s, [&](CUnt* unt) { genannt.push_back(unt); });
                for (const CUnt* unt : genannt) {
                    bool passt = lebend(unt);
                    if (passt) {
                        const std::vector<int> belegt = UntSlots(*unt);
                        passt = std::find(belegt.begin(), belegt.end(), s) != belegt.end();
                    }
                    if (passt && art != 'R') {
                        const std::vector<CStpEl*> elemente = unt->GetZellElemente();
                        passt = std::find(elemente.begin(), elemente.end(), stpEl) != elemente.end();
                    }
                    if (passt && art == 'R') {
                        const CUntStd* std = unt->GetStd(s);
                        passt = std != nullptr &&
                                std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), stpEl) != std->m_apRaeume.end();
                    }
                    if (!passt) {
                        out << stpEl->m_strName << " slot " << s << " names U" << (unt != nullptr ? unt->m_nNummer : 0)
                            << (unt != nullptr && unt->IsGeloescht() ? " (deleted)" : "") << "\n";
                    }
                }
            }
        }
    }
    return out.str();
}

}  // namespace zellenpruefung
