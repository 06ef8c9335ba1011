#include "views/maskliste.h"

#include "views/mask0.h"

CMaskListe::CMaskListe(CMask0* maske) : m_pMaske(maske)
{
    Beginn(1);
    SetSeitenText("Seite %3d");
}

int CMaskListe::SpaltenZahl()
{
    if (SpaltenTeil() == nullptr)
        return 0;
    Select(m_nListenBand);
    const CListeGruppe* gruppe = ListeAktuell().pGruppe;
    return gruppe != nullptr ? static_cast<int>(gruppe->zellen.size()) : 0;
}

CListeTeil* CMaskListe::SpaltenTeil() const
{
    const int teil = liste::TeilVonBand(m_nListenBand);
    return teil < AnzahlTeile() ? &TeilAt(teil) : nullptr;
}

int CMaskListe::DatenZeilen() const
{
    int zahl = 0;
    for (const auto& zeile : m_zeilen) {
        if (zeile->nTeil != kTeilZeilen)
            continue;
        for (const CListeZellText& text : zeile->texte)
            if (!text.strText.empty()) {
                ++zahl;
                break;
            }
    }
    return zahl;
}

const CListeZellText* MaskListeInhalt(const CListeZeile& zeile, int spalte)
{
    for (const CListeZellText& text : zeile.texte)
        if (text.nZelle == spalte)
            return &text;
    return nullptr;
}
