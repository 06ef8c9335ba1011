#include "base/texttabelle.h"

#include "base/programm.h"

ITextTabelle* GetTextTabelle() { return TheDienste().Get<ITextTabelle>(); }

void SetTextTabelle(ITextTabelle* tabelle) { TheDienste().Set<ITextTabelle>(tabelle); }

std::string LinguaText(int nr, int zeile, bool* gefunden)
{
    if (TheDienste().Get<ITextTabelle>() == nullptr) {
        if (gefunden != nullptr) *gefunden = false;
        return {};
    }
    std::string text = TheDienste().Get<ITextTabelle>()->GetText(nr, zeile);
    if (gefunden != nullptr) *gefunden = TheDienste().Get<ITextTabelle>()->IsGefunden();
    return text;
}

std::string GetTextSprache()
{
    auto* haken = TheDienste().Get<ITextTabelle>();
    return haken != nullptr ? haken->GetSprache() : "DE";
}
