// The registration point of the diagnosis's date ranges.

#include "base/programm.h"
#include "model/diagnosebereiche.h"

namespace {

IDiagnoseBereiche*& DiagnoseBereicheZeiger()
{
    return TheDienste().Platz<IDiagnoseBereiche>();
}

}  // namespace

IDiagnoseBereiche* SetDiagnoseBereiche(IDiagnoseBereiche* bereiche)
{
    IDiagnoseBereiche* vorher = DiagnoseBereicheZeiger();
    DiagnoseBereicheZeiger() = bereiche;
    return vorher;
}

IDiagnoseBereiche* GetDiagnoseBereiche() { return DiagnoseBereicheZeiger(); }
