// The state the copies compare: the live elements of the edited kinds, and
// the lines in which a copy hands its state and its writes over.

#include <fstream>
#include <set>
#include <sstream>

#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "zweikopien.h"

namespace zweikopien {

CStand ModellStand(std::vector<std::string>& fehler)
{
    CStand stand;
    for (const char art : kArten) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (element->IsGeloescht() || element->m_strName.empty() || element->m_strName == ".") continue;
            const std::string wer = std::string(1, art) + " " + element->m_strName;
            if (element->m_nNummer == 0) {
                fehler.push_back("without id: " + wer);
                continue;
            }
            const auto [it, neu] =
                stand.emplace(std::pair{art, element->m_nNummer}, CElementStand{element->m_strName, element->m_strLangname});
            if (!neu) fehler.push_back("id " + std::to_string(element->m_nNummer) + " twice: " + wer + " and " + it->second.name);
        }
    }
    return stand;
}

std::string StandZeile(char art, std::int32_t id, const CElementStand& e)
{
    return std::string("S\t") + art + "\t" + std::to_string(id) + "\t" + e.name + "\t" + e.langname;
}

std::string SchreibZeile(const CSchreibung& w)
{
    return "W\t" + std::to_string(w.counter) + "\t" + w.art + "\t" + std::to_string(w.id) + "\t" + w.stand.name + "\t" +
           w.stand.langname + "\t" + (w.geloescht ? "1" : "0");
}

void DateiLesen(const std::filesystem::path& datei, CStand& stand, std::vector<CSchreibung>& schreibungen,
                std::vector<std::string>& fehler)
{
    std::ifstream ein(datei);
    if (!ein) {
        fehler.push_back("no result file " + datei.string());
        return;
    }
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::vector<std::string> teile;
        std::stringstream strom(zeile);
        for (std::string teil; std::getline(strom, teil, '\t');) teile.push_back(teil);
        if (teile.size() >= 4 && teile[0] == "S") {
            stand[{teile[1][0], std::stoi(teile[2])}] = {teile[3], teile.size() > 4 ? teile[4] : ""};
        } else if (teile.size() >= 7 && teile[0] == "W") {
            schreibungen.push_back({std::stoi(teile[1]), teile[2][0], std::stoi(teile[3]), {teile[4], teile[5]}, teile[6] == "1"});
        } else if (!teile.empty() && teile[0] == "F") {
            fehler.push_back(zeile.substr(2));
        }
    }
}

std::vector<std::string> Unterschiede(const CStand& a, const CStand& b, std::string_view wer)
{
    std::vector<std::string> zeilen;
    const auto text = [](const auto& eintrag) {
        return std::string(1, eintrag.first.first) + " " + std::to_string(eintrag.first.second) + " " +
               eintrag.second.name + " \"" + eintrag.second.langname + "\"";
    };
    std::set<std::pair<char, std::int32_t>> schluessel;
    for (const auto& e : a) schluessel.insert(e.first);
    for (const auto& e : b) schluessel.insert(e.first);
    for (const auto& k : schluessel) {
        const auto ia = a.find(k);
        const auto ib = b.find(k);
        if (ia != a.end() && ib != b.end() && ia->second == ib->second) continue;
        std::string zeile(wer);
        zeile += ": " + (ia != a.end() ? text(*ia) : std::string("-")) + " / " + (ib != b.end() ? text(*ib) : std::string("-"));
        zeilen.push_back(zeile);
        if (zeilen.size() >= 12) break;
    }
    return zeilen;
}

}  // namespace zweikopien
