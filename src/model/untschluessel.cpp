#include "model/untschluessel.h"

#include "base/textrand.h"
#include "model/untliste.h"

CUnt* FindByKeyText(const CUntListe& liste, std::string_view text)
{
    const std::string_view schluessel = Getrimmt(text);
    if (schluessel.empty()) return nullptr;
    for (const auto& unt : liste.Unterrichte()) {
        if (unt != nullptr && !unt->IsGeloescht() && unt->m_strText2 == schluessel) return unt.get();
    }
    return nullptr;
}
