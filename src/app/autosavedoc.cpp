#include "app/autosavedoc.h"

void CAutoSaveDoc::SetModifiedFlag(bool geaendert)
{
    if (geaendert) SetGeaendertSeitSicherung(true);
    CHDoc::SetModifiedFlag(geaendert);
}
