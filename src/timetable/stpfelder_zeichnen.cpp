// Drawing the cell fields of a timetable cell: the signs added to a field's
// text ("." for a shared period, "*" for a fixed lesson, "!" around
// changes), the fonts of changed cells, where a field lies in the cell,
// when it is left out because it does not fit, and the cross fields that
// cover the whole cell.

#include <algorithm>
#include <string>

#include "base/schrift.h"
#include "base/minutentext.h"
#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"

namespace {

// Field kinds whose texts are not an element's.
bool FeldOhneElementText(char art)
{
    return art == ')' || art == '=' || art == 'A' || art == 'B' || art == 'E' || art == 'Z';
}

// The cell's first lesson has more than one class, teacher, subject or room.
bool FeldUntMehrfach(const CUnt& unt)
{
    return unt.GetKla(2) != nullptr || unt.GetLe(2) != nullptr || unt.GetFa(2) != nullptr ||
           unt.GetGeplRaum(2) != nullptr;
}

// The signs of a changed text are dropped: the leading one, then a final
// "!", then a final "!.".
void FeldOhneAenderungsZeichen(std::string& text)
{
    text.erase(0, 1);
    if (text.ends_with('!')) text.pop_back();
    if (text.ends_with("!.")) text.resize(text.size() - 2);
}

}  // namespace

std::vector<std::unique_ptr<CStpFeld>>& CStpLayout::ZellFelder() const
{
    const char art = m_pElement != nullptr ? m_pElement->m_cArt : m_pStp->m_cArt;
    if (art == 'K' || art == 'T') return m_pStp->m_aKlaFelder;
    if (art == 'L') return m_pStp->m_aLeFelder;
    return m_pStp->m_aAndereFelder;
}

int CStpLayout::DrawCellFields(CSchriftKontext& kontext, const CRect& zelle)
{
    m_pKontext = &kontext;
    m_ZellRechteck = zelle;
    if (m_pAktZelle == nullptr) return 0;
    FillCellCollection();
    if (IsMinutenLayout()) MinutenFeldAusmass();
    auto& felder = ZellFelder();
    int schub = 0;
    const bool mehrere = m_pAktZelle->m_apUnt.size() > 1 || m_pAktZelle->m_nSplitAnzahl > 1;
    if (m_pStp->HatFlag(CStp::kKollisionenEigenesFeld) && mehrere && m_bNebeneinander) {
        int kleinstes = -1;
        for (const auto& feld : felder) {
            if (feld->m_cArt == 'B' || feld->m_cArt == 'E' || feld->m_nX < 0 || feld->m_nY > 0) continue;
            const int x = std::max(0, feld->m_nX - 2);
            kleinstes = kleinstes < 0 ? x : std::min(kleinstes, x);
        }
        schub = std::max(0, kleinstes);
    }
    int ergebnis = 0;
    for (const auto& feld : felder) {
        feld->m_nX -= schub;
        if (feld->Draw(*this, zelle) != 0) ergebnis = 1;
        feld->m_nX += schub;
    }
    return ergebnis;
}

// Gap: no rule names the format value of the compact minute layout, so minute fields move right, never down.
void CStpLayout::MinutenFeldAusmass()
{
    CFeldAusmass ausmass;
    const CRect& z = m_ZellRechteck;
    for (const auto& feld : ZellFelder()) {
        CSchrift schrift = feld->m_Schrift;
        schrift.Select(*m_pKontext, 0);
        const int hoehe = schrift.m_nZeilenHoehe;
        if ((feld->m_nOptionen & CStpFeld::kRechtsUnten) != 0) {
            int breite = feld->m_nBreite;
            // Right-aligned, it is no wider than the cell's begin time.
            if (feld->m_nZeichenFlags == 256 && m_pAktZelle != nullptr) {
                const std::string beginn = MinutesToText16(static_cast<std::int16_t>(m_pAktZelle->m_nMinuteVon));
                breite = std::min(breite, schrift.DrawText(*m_pKontext, CRect{0, 0, 100, -100}, beginn, CSchrift::kDtNurMessen));
            }
            ausmass.nRechterRand = z.right - feld->m_nX - breite - z.left;
            ausmass.nUntererRand = z.bottom + hoehe - feld->m_nY - z.top;
            continue;
        }
        ausmass.nBreitestesEnde = std::max(ausmass.nBreitestesEnde, feld->m_nX + feld->m_nBreite);
    }
    m_FeldAusmass = ausmass;
}

int CStpFeld::Draw(CStpLayout& layout, const CRect& rechteck)
{
    if (IsHidden() || layout.m_pAktZelle == nullptr || layout.m_pKontext == nullptr) return 0;
    CStpZelle& zelle = *layout.m_pAktZelle;
    CSchriftKontext& kontext = *layout.m_pKontext;
    CStp& stp = layout.GetStp();
    const bool drucken = (layout.m_nFlags & CStpLayout::kDrucken) != 0;
    const bool html = (layout.m_nFlags & CStpLayout::kHtml) != 0;

    // A new cell position starts the signs given once per period anew (the
    // parts and half cells of one position share them).
    const int periode = zelle.m_nStunde * 64 + zelle.m_Datum.GetTag() % 64;
    const bool neuePeriode = periode != layout.m_nFeldPeriode || zelle.m_pElement != layout.m_pFeldElement;
    if (neuePeriode) layout.m_bPunktGegeben = false;
    layout.m_nFeldPeriode = periode;
    layout.m_pFeldElement = zelle.m_pElement;

    if (m_cArt == 'H') {
        if (stp.m_cArt != 'L' || !(layout.m_bMessen || layout.m_bPausenZeile)) return 0;
    } else if (layout.m_bPausenZeile && !layout.m_bMessen) {
        return 0;
    }
    CStpFeldKontext k(layout, zelle);
    std::string text;
    if (layout.m_nElementOffset != 0 && m_cArt == 'K') {
        const std::uint8_t optionen = m_nOptionen;
        const bool zusammen = stp.HatFlag(CStp::kKlassenZusammen);
        m_nOptionen |= kOhneAlias;
        stp.SetFlag(CStp::kKlassenZusammen, false);
        text = GetText(k);
        m_nOptionen = optionen;
        stp.SetFlag(CStp::kKlassenZusammen, zusammen);
    } else {
        text = GetText(k);
    }

    // The field draws with a copy of its font (with the lesson's colours
    // the text gave it): weight, style and colours of a changed cell stay
    // with this one text.
    CSchrift schrift = m_Schrift;
    schrift.Select(kontext, 0);

    const CUnt* erster = zelle.HatUnterrichte() ? zelle.m_apUnt.front() : nullptr;
    if (!text.empty() && erster != nullptr && !stp.HatFlag(stpopt::kOhnePunkt) && !layout.m_bPunktGegeben &&
        (zelle.m_apUnt.size() > 1 || FeldUntMehrfach(*erster))) {
        text += '.';
        layout.m_bPunktGegeben = true;
    }
    if (!text.empty() && erster != nullptr && stp.HatFlag(CStp::kFlag40) && neuePeriode) {
        const CUntStd* platz = zelle.m_apStd.empty() ? nullptr : zelle.m_apStd.front();
        if ((erster->m_nFlags & CUnt::kFixiert) != 0 || (platz != nullptr && (platz->m_nFlags & CUntStd::kFixiert) != 0)) {
            text.insert(0, 1, '*');
        }
    }

    bool aenderungsFarben = false;
    const bool vertretung = IstVertretungAktiv();
    if ((vertretung || stp.HatFlag(CStp::kVergleichsMarke)) && (zelle.m_nZustand & CStpZelle::kAenderung) != 0) {
        if (stp.HatFlag(stpopt::kAenderungFett)) schrift.m_nGewicht = 700;
        if (stp.HatFlag(stpopt::kAenderungKursiv)) schrift.SetFlag(CSchrift::kKursiv, true);
        const bool markiert = stp.HatFlag(stpopt::kAenderungFett) || stp.HatFlag(stpopt::kAenderungKursiv) ||
                              stp.HatFlag(CStp::kGeaendertRot) || stp.HatFlag(stpopt::kAenderungUnterstr);
        if (stp.HatFlag(stpopt::kAenderungAusruf)) {
            if (!text.empty() && text.front() != '!' && text.front() != '?') text = "!" + text + "!";
        } else if (markiert && text.starts_with('!') && m_nMaxZeichen != 1) {
            FeldOhneAenderungsZeichen(text);
        }
        if (stp.HatFlag(stpopt::kAenderungUnterstr)) schrift.SetFlag(CSchrift::kUnterstrichen, true);
        if (stp.HatFlag(CStp::kGeaendertRot)) {
            const CStpFarben farben;
            schrift.SetFlag(CSchrift::kFarbe, true);
            schrift.m_TextFarbe = farben.geaendertText;
            schrift.m_HintergrundFarbe = farben.geaendertGrund;
            aenderungsFarben = true;
        }
    }
    const bool ohneFarben = drucken && stp.HatFlag(stpopt::kSchwarzWeiss);
    if (ohneFarben) schrift.SetFlag(CSchrift::kFarbe, false);

    int ergebnis = 0;
    if (!text.empty() && !FeldOhneElementText(m_cArt) && !(vertretung && (text.front() == '!' || text.front() == '?'))) {
        ergebnis = 1;
    }

    // A cross field covers the whole cell.
    if ((m_nZeichenFlags & 0x84) == 0x84) {
        if (zelle.HatUnterrichte() && text.empty()) text = "x";
        if (!aenderungsFarben && schrift.HasFlag(CSchrift::kFarbe) && schrift.m_HintergrundFarbe == zelle.m_nHintergrund) {
            schrift.m_TextFarbe = zelle.m_nVordergrund;
        }
        const CRect& z = layout.m_ZellRechteck;
        const CRect ganz{std::max(z.left, rechteck.left), std::min(z.top, rechteck.top), std::min(z.right, rechteck.right),
                         std::max(z.bottom, rechteck.bottom)};
        if (drucken) schrift.SetFlag(CSchrift::kFarbe, false);
        if (!text.empty() && !layout.m_bMessen && !html) schrift.DrawText(kontext, ganz, text, 0x96);
        if (!layout.m_bMessen) HtmlZelleSchreiben(schrift, text, m_nHtmlZeile, m_nHtmlSpalte, &zelle, 0);
        return ergebnis;
    }
    if (text.empty()) return ergebnis;
    // The HTML cell takes every field's text, also one that does not fit.
    if (!layout.m_bMessen) HtmlZelleSchreiben(schrift, text, m_nHtmlZeile, m_nHtmlSpalte, &zelle, 0);

    if (m_nBreite == 0) m_nBreite = 5 * schrift.m_nZeichenBreite;
    const int breite = m_nBreite;
    const int zeilenHoehe = schrift.m_nZeilenHoehe;
    int links = rechteck.left + m_nX;
    int oben = rechteck.top + m_nY;
    if ((m_nOptionen & kRechtsUnten) != 0) {
        links = rechteck.right - m_nX - breite;
        oben = rechteck.bottom - m_nY + zeilenHoehe;
    } else if (m_cArt == 'B' && !TheMinutenEinstellungen().m_bMinutenModus &&
               (layout.m_BeginnUrsprung.x != 0 || layout.m_BeginnUrsprung.y != 0)) {
        links = layout.m_BeginnUrsprung.x + m_nX;
        oben = layout.m_BeginnUrsprung.y + m_nY;
    }
    CRect feld{links, oben, links + breite, oben - zeilenHoehe};
    const bool verankert = (m_nOptionen & kRechtsUnten) != 0;
    if (CStpLayout::IsMinutenLayout()) {
        // A minute cell shows only the fields that fit its height, and none
        // under the anchored field.
        if (feld.bottom + CZeichenMittel::Get().W1() < rechteck.bottom) return ergebnis;
        const CStpLayout::CFeldAusmass& ausmass = layout.m_FeldAusmass;
        if (ausmass.nUntererRand != 0 && !verankert) {
            const int gemessen = schrift.DrawText(kontext, CRect{0, 0, 100, -100}, text, CSchrift::kDtNurMessen);
            if (ausmass.nRechterRand < m_nX + std::min(gemessen, breite) &&
                m_nY - zeilenHoehe + schrift.m_nUnterlaenge < ausmass.nUntererRand) {
                return ergebnis;
            }
        }
        // In a cell much wider than its fields they move towards its middle.
        const int zellBreite = rechteck.right - rechteck.left;
        if (m_cArt != 'B' && m_cArt != 'E' && !verankert && zellBreite * 66 > ausmass.nBreitestesEnde * 100) {
            const int schub = (zellBreite - ausmass.nBreitestesEnde) * 35 / 100;
            feld.left += schub;
            feld.right += schub;
        }
    }
    // A field a third or more outside the cell is left out.
    if ((rechteck.bottom - feld.bottom) * 3 >= zeilenHoehe && zeilenHoehe > 0) return ergebnis;
    if ((feld.right - rechteck.right) * 3 >= breite && breite > 0) return ergebnis;

    int flags = m_nZeichenFlags;
    if (m_cArt == 'H') {
        flags = (flags | 0x8 | 0x8000) & ~(0x2 | 0x10);
        if (!schrift.HasFlag(CSchrift::kFarbe) && !ohneFarben) {
            const CStpFarben farben;
            schrift.SetFlag(CSchrift::kFarbe, true);
            schrift.m_TextFarbe = farben.pauseText;
            schrift.m_HintergrundFarbe = farben.pauseGrund;
        }
    } else {
        flags &= ~0x8000;
    }
    if (!schrift.HasFlag(CSchrift::kFarbe) && zelle.m_nVordergrund != zelle.m_nHintergrund && !drucken && !ohneFarben) {
        schrift.SetFlag(CSchrift::kFarbe, true);
        schrift.m_TextFarbe = zelle.m_nVordergrund;
        schrift.m_HintergrundFarbe = zelle.m_nHintergrund;
    }
    if (!layout.m_bMessen && !html) schrift.DrawText(kontext, feld, text, flags);
    return ergebnis;
}
