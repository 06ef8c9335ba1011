#include "report/liste.h"

CListeAktuell& ListeAktuell()
{
    static CListeAktuell aktuell;
    return aktuell;
}

const CListeZellText* CListeZeile::Text(int zelle) const
{
    for (const CListeZellText& t : texte)
        if (t.nZelle == zelle)
            return &t;
    return nullptr;
}
