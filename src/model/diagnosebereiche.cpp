// The registration point of the diagnosis's date ranges.

#include "model/diagnosebereiche.h"

namespace {

IDiagnoseBereiche*& DiagnoseBereicheZeiger()
{
    static IDiagnoseBereiche* bereiche = nullptr;
    return bereiche;
}

}  // namespace

IDiagnoseBereiche* SetDiagnoseBereiche(IDiagnoseBereiche* bereiche)
{
    IDiagnoseBereiche* vorher = DiagnoseBereicheZeiger();
    DiagnoseBereicheZeiger() = bereiche;
    return vorher;
}

IDiagnoseBereiche* GetDiagnoseBereiche() { return DiagnoseBereicheZeiger(); }
