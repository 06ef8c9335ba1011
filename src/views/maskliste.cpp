#include "views/maskliste.h"

#include "calendar/kalendertag.h"
#include "views/mask0.h"
#include "views/maske_zeitraum.h"

CMaskListe::CMaskListe(CMask0* maske) : m_pMaske(maske)
{
    Beginn(1);
    SetSeitenText("Seite %3d");
    m_pLaufMaske = maske != nullptr ? maske->GetMaske() : nullptr;
    if (const auto* zeitraum = dynamic_cast<const CMaskeZeitraum*>(m_pLaufMaske)) {
        m_nVon = zeitraum->m_Von.GetTag();
        m_nBis = zeitraum->m_Bis.GetTag();
    } else {
        m_nVon = m_nBis = GetKalenderTag().GetTag();
    }
    m_bHtml = maske != nullptr && (maske->GetOptionByte(2) & CMask0::kHtmlAusgabe) != 0;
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
