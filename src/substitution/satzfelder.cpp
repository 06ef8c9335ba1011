#include "substitution/satzfelder.h"

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

CElement* SatzElement(char art, const std::string& name)
{
    if (name.empty()) return nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->FindByName(name, CElListe::kNameStill) : nullptr;
}

std::string SatzName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

int PutNamenFelder(CAsciZeilen& zeilen, int zeile, int spalte, const std::vector<CElement*>& elemente)
{
    for (const CElement* element : elemente) spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(element));
    return spalte;
}

std::vector<CElement*> ReadNamenFelder(const CFeldZeile& felder, int erstes, char art)
{
    std::vector<CElement*> elemente;
    for (int feld = erstes;; ++feld) {
        const std::string name = felder.Feld(feld);
        if (name.empty()) break;
        if (CElement* element = SatzElement(art, name)) elemente.push_back(element);
    }
    return elemente;
}
