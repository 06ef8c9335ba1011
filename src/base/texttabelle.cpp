#include "base/texttabelle.h"

#include "base/programm.h"

ITextTabelle* GetTextTabelle() { return TheDienste().Get<ITextTabelle>(); }

void SetTextTabelle(ITextTabelle* tabelle) { TheDienste().Set<ITextTabelle>(tabelle); }

std::string LinguaText(int nr, int zeile, bool* gefunden)
{
    bool da = false;
    ITextTabelle* tabelle = TheDienste().Get<ITextTabelle>();
    std::string text = tabelle != nullptr ? tabelle->SucheText(nr, zeile, da) : std::string();
    if (gefunden != nullptr) *gefunden = da;
    return text;
}

std::string GetTextSprache()
{
    auto* haken = TheDienste().Get<ITextTabelle>();
    return haken != nullptr ? haken->GetSprache() : "DE";
}
