#include "base/programm.h"

#include "base/zeichenmittel.h"

CProgramm::CProgramm() = default;

CProgramm::~CProgramm() = default;

CZeichenMittel& CProgramm::EigeneZeichenMittel()
{
    std::call_once(m_EigeneZeichenMittelGemacht, [this] { m_pEigeneZeichenMittel = std::make_unique<CZeichenMittel>(); });
    return *m_pEigeneZeichenMittel;
}

CProgramm& TheProgramm()
{
    static CProgramm programm;
    return programm;
}
