#include "grid/griddrucklayout.h"

#include "grid/ansichtseinstellungen.h"

void DruckLayoutAusSpeicher(const CGridEinstellungen& speicher, GridDruckLayout& layout)
{
    layout.nAnzahlSpalten = speicher.m_nAnzahlSpalten;
    layout.nSpaltenBreite = speicher.m_nSpaltenBreite;
    layout.nCharSizeX = speicher.m_nCharSizeX;
    layout.nCharSizeY = speicher.m_nCharSizeY;
    layout.nDruckBreite = speicher.m_nDruckBreite;
    layout.bExtendedCell = speicher.m_bExtendedCell;
    layout.bFixeSpalten = speicher.m_bFixeSpAufJederSeite;
    layout.nBeschriftung = speicher.m_bSchraegDruck;
    layout.bBeschriftungJedeSeite = speicher.m_nAnzSpaltenWh;
    layout.bAufSeitenbreite = speicher.m_bRestrictToPage;
}

void DruckLayoutInSpeicher(const GridDruckLayout& layout, CGridEinstellungen& speicher)
{
    speicher.m_nAnzahlSpalten = layout.nAnzahlSpalten;
    speicher.m_nSpaltenBreite = layout.nSpaltenBreite;
    speicher.m_nCharSizeX = layout.nCharSizeX;
    speicher.m_nCharSizeY = layout.nCharSizeY;
    speicher.m_nDruckBreite = layout.nDruckBreite;
    speicher.m_bExtendedCell = layout.bExtendedCell;
    speicher.m_bFixeSpAufJederSeite = layout.bFixeSpalten;
    speicher.m_bSchraegDruck = layout.nBeschriftung;
    speicher.m_nAnzSpaltenWh = layout.bBeschriftungJedeSeite;
    speicher.m_bRestrictToPage = layout.bAufSeitenbreite;
}

int GridDruckMaxSpalten(int druckBreite, int zeichenBreite, int spaltenBreite, int standardBreite)
{
    if (zeichenBreite <= 0) return 0;
    const long long w = spaltenBreite != 0 ? spaltenBreite : standardBreite;
    const long long teiler = (w + 3) * zeichenBreite;
    if (teiler <= 0) return 0;
    return static_cast<int>(druckBreite / teiler - 1);
}

void DruckLayoutBereinigen(GridDruckLayout& layout, int mindestens)
{
    if (layout.nAnzahlSpalten < mindestens) layout.nAnzahlSpalten = 10;
    if (layout.nSpaltenBreite < 0) layout.nSpaltenBreite = 0;
}
