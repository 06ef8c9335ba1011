#include <memory>
#include <utility>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untliste.h"

CFachTagZaehler* CDaten::AddFachTagZaehler(std::unique_ptr<CFachTagZaehler> zaehler)
{
    m_apFachTagZaehler.push_back(std::move(zaehler));
    return m_apFachTagZaehler.back().get();
}

void CDaten::DeleteFachTagZaehler()
{
    if (const CElListe* klassen = GetListe('K')) {
        for (const auto& element : klassen->Elemente()) {
            if (element != nullptr && element->m_cArt == 'K') static_cast<CKla&>(*element).m_apFachTagZaehler.clear();
        }
    }
    for (const auto& unt : TheUntListe().Unterrichte()) unt->m_apFachTagZaehler.clear();
    m_apFachTagZaehler.clear();
}
