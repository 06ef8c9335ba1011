#include <memory>
#include <utility>

#include "model/daten.h"
#include "model/fachtagzaehler.h"

CFachTagZaehler* CDaten::AddFachTagZaehler(std::unique_ptr<CFachTagZaehler> zaehler)
{
    m_apFachTagZaehler.push_back(std::move(zaehler));
    return m_apFachTagZaehler.back().get();
}
