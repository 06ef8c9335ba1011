#include "base/texttabelle.h"

#include <utility>

#include "base/programm.h"

ITextTabelle* GetTextTabelle() { return TheDienste().Get<ITextTabelle>(); }

void SetTextTabelle(ITextTabelle* tabelle) { TheDienste().Set<ITextTabelle>(tabelle); }

std::string LinguaText(int nr, int zeile, bool* gefunden)
{
    ITextTabelle* tabelle = TheDienste().Get<ITextTabelle>();
    CTextFund fund = tabelle != nullptr ? tabelle->Nachschlagen(nr, zeile) : CTextFund{};
    if (gefunden != nullptr) *gefunden = fund.gefunden;
    return std::move(fund.text);
}

std::string GetTextSprache()
{
    auto* haken = TheDienste().Get<ITextTabelle>();
    return haken != nullptr ? haken->GetSprache() : "DE";
}
