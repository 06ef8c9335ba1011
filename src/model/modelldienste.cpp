#include "model/modelldienste.h"

#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "model/schuljahr.h"
#include "model/wochentagtext.h"

void ModellDiensteAnmelden()
{
    SetAktuellesSchuljahr(&TheSchuljahr());
    SetWochentagTextQuelle(&WochentagText);
}
