#include "model/elementfeld.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/textrand.h"
#include "model/element.h"

std::string NameFeldText(std::string_view name)
{
    std::string text(name);
    CleanFieldText(text);
    return text;
}

std::string FixedCharsText(const char* zeichen, int width)
{
    std::string text(zeichen, static_cast<std::size_t>(std::max(width, 0)));
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return std::string(Getrimmt(text));
}

bool NormalizeKurzname(CElement& element)
{
    CleanFieldText(element.m_strName);
    if (element.m_strName.empty()) element.SetGeloescht(true);
    return !element.IsGeloescht();
}

namespace {

// True when NameFeldText would give the name unchanged: no white space at
// its ends, no ',', ';' or '~' in it.
bool IstSauberesNamensFeld(std::string_view name)
{
    if (name.empty()) return true;
    const auto weissraum = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    if (weissraum(name.front()) || weissraum(name.back())) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == ',' || c == ';' || c == '~'; });
}

// The element's text the flags choose; false when they choose none.
bool ElementFeldText(const CElement& element, int flags, std::string& text, bool& quotes)
{
    const bool farben = (element.m_nFlags1 & CElement::kEigeneFarben) != 0;
    quotes = false;
    if ((flags & kElFeldName) != 0) {
        if (!element.IsGeloescht()) text = NameFeldText(element.m_strName);
        return !element.IsGeloescht();
    }
    if ((flags & kElFeldLangname) != 0) {
        text = element.m_strLangname;
        quotes = true;
        return true;
    }
    if ((flags & kElFeldText) != 0) {
        text = element.m_strText;
        quotes = true;
        return true;
    }
    if ((flags & kElFeldFaktor) != 0) {
        text = FixedCharsText(element.m_szFaktor.data(), static_cast<int>(element.m_szFaktor.size()));
        std::replace(text.begin(), text.end(), ',', '.');
        return true;
    }
    if ((flags & kElFeldVordergrund) != 0 && farben) {
        text = std::to_string(element.m_nVordergrund);
        return true;
    }
    if ((flags & kElFeldHintergrund) != 0 && farben) {
        text = std::to_string(element.m_nHintergrund);
        return true;
    }
    return false;
}

}  // namespace

int PutElementFeld(CAsciZeilen& zeilen, const CElement* element, int index, int column, int flags,
                   std::string_view text, int number)
{
    if (element == nullptr) return zeilen.PutFeld(index, column, kPutLeer);
    // A short name that is already clean goes in without a copy.
    if ((flags & kElFeldName) != 0 && !element->IsGeloescht() && IstSauberesNamensFeld(element->m_strName)) {
        return zeilen.PutFeld(index, column, kPutText, element->m_strName);
    }
    std::string gefunden;
    bool quotes = false;
    if (ElementFeldText(*element, flags, gefunden, quotes)) {
        return zeilen.PutFeld(index, column, quotes ? kPutText | kPutQuotes : kPutText, gefunden);
    }
    return zeilen.PutFeld(index, column, flags, text, number);
}
