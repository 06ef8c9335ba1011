#include "base/texttabelle.h"

namespace {
ITextTabelle* g_pTextTabelle = nullptr;
}

ITextTabelle* GetTextTabelle() { return g_pTextTabelle; }

void SetTextTabelle(ITextTabelle* tabelle) { g_pTextTabelle = tabelle; }

std::string LinguaText(int nr, int zeile, bool* gefunden)
{
    if (g_pTextTabelle == nullptr) {
        if (gefunden != nullptr) *gefunden = false;
        return {};
    }
    std::string text = g_pTextTabelle->GetText(nr, zeile);
    if (gefunden != nullptr) *gefunden = g_pTextTabelle->IsGefunden();
    return text;
}

std::string GetTextSprache() { return g_pTextTabelle != nullptr ? g_pTextTabelle->GetSprache() : "DE"; }
