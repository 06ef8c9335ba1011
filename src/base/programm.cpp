#include "base/programm.h"

#include "base/zeichenmittel.h"

CProgramm::CProgramm() = default;

CProgramm::~CProgramm() = default;

CZeichenMittel& CProgramm::EigeneZeichenMittel(std::unique_ptr<CZeichenMittel> (*machen)())
{
    std::call_once(m_EigeneZeichenMittelGemacht, [this, machen] { m_pEigeneZeichenMittel = machen(); });
    return *m_pEigeneZeichenMittel;
}

CProgramm& TheProgramm()
{
    static CProgramm programm;
    return programm;
}
