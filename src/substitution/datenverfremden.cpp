#include "substitution/datenverfremden.h"

#include "base/utf8.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/stpel.h"

namespace {

char32_t NaechstesZeichen(char32_t c) { return c + 1 > U'z' ? U'r' : c + 1; }

char32_t VokalWeiter(char32_t c)
{
    switch (c) {
    case U'a': return U'e';
    case U'e': return U'i';
    case U'i': return U'o';
    case U'o': return U'u';
    case U'u': return U'a';
    default: return 0;
    }
}

// The name's first character kept, each further one through `zeichen`.
template <class Fn>
std::string Verfremdet(std::string_view name, std::size_t ab, Fn zeichen)
{
    std::string ergebnis(name.substr(0, ab));
    std::size_t pos = ab;
    if (pos == 0 && !name.empty()) {
        NextUtf8Zeichen(name, pos);
        ergebnis.assign(name.substr(0, pos));
    }
    while (pos < name.size()) AppendUtf8(ergebnis, zeichen(NextUtf8Zeichen(name, pos)));
    return ergebnis;
}

void Verfremden(CStpEl& element, bool kurzname)
{
    for (CElement* kopie : ElementUndKopien(element)) {
        if (kurzname) kopie->m_strName = VerfremdeKurzname(kopie->m_strName);
        kopie->m_strLangname = VerfremdeLangname(kopie->m_strLangname);
    }
    element.MarkChanged(0);
}

}  // namespace

std::string VerfremdeKurzname(std::string_view name) { return Verfremdet(name, 0, NaechstesZeichen); }

std::string VerfremdeLangname(std::string_view name)
{
    std::size_t ab = 0;
    if (name.starts_with('=')) ab = std::min(name.find(' '), name.size());
    return Verfremdet(name, ab, [](char32_t c) {
        if (c == U' ' || c == U'?') return c;
        const char32_t vokal = VokalWeiter(c);
        return vokal != 0 ? vokal : NaechstesZeichen(c);
    });
}

void DatenVerfremden(CDaten& daten)
{
    for (const char art : {'L', 'K'}) {
        CElListe* liste = daten.GetListe(art);
        if (liste == nullptr) continue;
        for (int i = 0; i < liste->GetSize(); ++i) {
            if (auto* element = dynamic_cast<CStpEl*>(liste->GetAt(i))) Verfremden(*element, art == 'L');
        }
    }
}
