#include "model/kopfwerte.h"

CKopfWerte& TheKopfWerte()
{
    static CKopfWerte werte;
    return werte;
}
