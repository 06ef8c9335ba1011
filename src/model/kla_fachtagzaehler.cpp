#include <memory>

#include "model/daten.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"

CFachTagZaehler* CKla::GetFachTagZaehler(CFa* fa)
{
    for (CFachTagZaehler* zaehler : m_apFachTagZaehler) {
        if (zaehler != nullptr && zaehler->m_pFa == fa) return zaehler;
    }
    CFachTagZaehler* zaehler = TheDaten().AddFachTagZaehler(std::make_unique<CFachTagZaehler>(this, fa));
    m_apFachTagZaehler.push_back(zaehler);
    return zaehler;
}
