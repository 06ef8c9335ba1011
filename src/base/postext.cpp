#include "base/postext.h"

#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"

namespace {
constexpr int kPaletteWeiss = 19;  // palette entry of the background
}  // namespace

void CPosText::Draw(CSchriftKontext& kontext, int option)
{
    if ((option & kHintergrund) != 0 && !m_Schrift.HasFlag(CSchrift::kFarbe)) {
        // The descent is a measured value: the selection fills it in.
        m_Schrift.Select(kontext, 0);
        const CZeichenMittel& mittel = CZeichenMittel::Get();
        CRect hintergrund = m_Rechteck;
        hintergrund.top += m_Schrift.m_nUnterlaenge + mittel.W2();
        hintergrund.bottom += m_Schrift.m_nUnterlaenge;
        kontext.Fuellen(hintergrund, CZeichenMittel::Farbe(kPaletteWeiss));
    }
    m_Schrift.DrawText(kontext, m_Rechteck, m_strText, m_nOptionen);
}

void CPosTextListe::DrawAll(CSchriftKontext& kontext, int option)
{
    for (CPosText& text : m_Texte) text.Draw(kontext, option);
}
