#include "views/rasterdruckeinst.h"

#include "views/mask0.h"

GridDruckLayout RasterDruckWerte(const CMask0& maske)
{
    GridDruckLayout werte;
    werte.nAnzahlSpalten = maske.m_nLehrplan1;
    werte.nSpaltenBreite = maske.m_nLehrplan2;
    werte.nBeschriftung = maske.m_nSpaltenKopf;
    werte.bBeschriftungJedeSeite = maske.m_nErsteKopfSpalte;
    werte.bFixeSpalten = maske.m_nDruckF != 0 ? 1 : 0;
    return werte;
}

void RasterDruckWerteSetzen(const GridDruckLayout& werte, CMask0& maske)
{
    maske.m_nLehrplan1 = werte.nAnzahlSpalten;
    maske.m_nLehrplan2 = werte.nSpaltenBreite;
    maske.m_nSpaltenKopf = werte.nBeschriftung;
    maske.m_nErsteKopfSpalte = werte.bBeschriftungJedeSeite;
    maske.m_nDruckF = werte.bFixeSpalten != 0 ? 1 : 0;
}

bool RasterDruckWerteGleich(const GridDruckLayout& a, const GridDruckLayout& b)
{
    return a.nAnzahlSpalten == b.nAnzahlSpalten && a.nSpaltenBreite == b.nSpaltenBreite &&
           a.nBeschriftung == b.nBeschriftung && a.bBeschriftungJedeSeite == b.bBeschriftungJedeSeite &&
           (a.bFixeSpalten != 0) == (b.bFixeSpalten != 0);
}
