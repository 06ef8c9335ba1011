#include "model/fensterspalten.h"

#include "base/textformen.h"

namespace fensterspalte {

void Schalter(IFensterSpalten& spalten, int& wert)
{
    bool an = wert != 0;
    if (spalten.Schalter(an) && spalten.Lesen()) wert = an ? 1 : 0;
}

void Schrift(IFensterSpalten& spalten, CSchrift& schrift)
{
    std::string text = spalten.Lesen() ? std::string() : SchriftText(schrift);
    if (spalten.Text(text) && spalten.Lesen()) SchriftFromText(text, schrift);
}

void Layout(IFensterSpalten& spalten, CSeitenLayout& layout)
{
    std::string text = spalten.Lesen() ? std::string() : PageLayoutText(layout);
    if (spalten.Text(text) && spalten.Lesen()) PageLayoutFromText(text, layout);
}

void Paare(IFensterSpalten& spalten, std::vector<std::pair<int, int>>& paare)
{
    std::string text = spalten.Lesen() ? std::string() : NumberPairListText(paare);
    if (spalten.Text(text) && spalten.Lesen()) paare = NumberPairListFromText(text);
}

}  // namespace fensterspalte
