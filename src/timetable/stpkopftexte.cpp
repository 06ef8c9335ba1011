// The heading painters of the timetable drawing: what each column and row
// heading shows (weekdays, periods with their times, hours of the week,
// elements, week numbers) by the layout's heading bits, and the boxes
// behind the headings.

#include <algorithm>
#include <string>

#include "base/schrift.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "base/zeichenmittel.h"
#include "model/druckname.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"
#include "report/zeichenflaeche.h"
#include "timetable/klassengruppe.h"
#include "timetable/stp.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzeichnen.h"

namespace {

// Heading bits of the layout: (byte, mask).
constexpr int kKopfSpalteTag1 = 0x01;      // second byte
constexpr int kKopfSpaltePeriode0 = 0x40;  // first byte
constexpr int kKopfSpalteStunde1 = 0x08;   // second byte
constexpr int kKopfSpalteElement0 = 0x08;  // first byte
constexpr int kKopfSpalteWoche1 = 0x02;    // second byte
constexpr int kKopfZeileTag0 = 0x80;       // first byte
constexpr int kKopfZeilePeriode0 = 0x20;   // first byte
constexpr int kKopfZeileElement0 = 0x10;   // first byte
constexpr int kKopfZeileStunde1 = 0x04;    // second byte

// The text cut to n characters (n of 0 or less: whole).
std::string KopfGekuerzt(const std::string& text, int n)
{
    if (n <= 0 || static_cast<int>(Utf8Zeichenzahl(text)) <= n) return text;
    return std::string(Utf8Anfang(text, static_cast<std::size_t>(n)));
}

}  // namespace

void CStpZeichner::DrawColHeadingTexts(int y)
{
    m_nKopfPass = 1;
    if (m_Layout.GetLayoutCode() == 11 && m_Stp.HatFlag(stpopt::kWochenKopf)) {
        // The corner names what the week columns count.
        std::string text = LinguaText(6048, m_Stp.HatFlag(stpopt::kKalenderwoche) ? 3 : 2);
        if (m_Stp.HatFlag(stpopt::kEckeDatum)) text = LinguaText(6056, 1);
        const CRect ecke{0, y, m_nKopfBreite, y - m_nKopfHoehe};
        FillHeadingBox(ecke, false);
        HtmlZelle(m_nHtmlKopfZeile, m_nHtmlKopfSpalte);
        HtmlSpan(m_Layout.GetKopfZeilen(0), 2);
        DrawHeadingText(ecke, text, {}, m_Stp.m_aSchriften[CStp::kBasisSchrift], 0);
    }
    for (int i = 1; i <= m_nSpalten; ++i) DrawColHeading(i, y);
}

void CStpZeichner::DrawRowHeadingTexts(int x)
{
    m_nKopfPass = 2;
    for (int l = 1; l <= m_nZeilen; ++l) {
        if (m_Layout.IstLeereZeile(l - 1)) continue;
        DrawRowHeading(l, x);
    }
}

void CStpZeichner::DrawColHeading(int position, int y)
{
    const int x = SpaltenX(position);
    const CRect rechteck{x, y, x + m_nZellBreite, y - m_nKopfHoehe};
    // With two heading lines the headings stand in the lower table row;
    // with the columns doubled in the top heading a line more below them
    // names the two halves of each period.
    const bool haelften = HtmlSpaltenDoppelt() && m_nHtmlKopfZeile == 1;
    const int htmlZeile = m_nHtmlKopfZeile + HtmlKopfZeilen() - (haelften ? 2 : 1);
    if (haelften) {
        for (int haelfte = 1; haelfte <= 2; ++haelfte) {
            HtmlZelle(htmlZeile + 1, HtmlSpalte(position, haelfte));
            HtmlZelleSchreiben(m_Stp.m_aSchriften[CStp::kBasisSchrift], std::to_string(haelfte), 0, 0, nullptr, 0);
        }
    }
    HtmlZelle(htmlZeile, HtmlSpalte(position));
    if (HtmlSpaltenDoppelt()) HtmlSpan(2, 1);
    // The weekday line over the week hours (layout 20) and the second line
    // of the week layout (11) take the top of the heading; the column's own
    // heading stands below. The weekday boxes span several columns: a
    // column's box leaves them alone.
    const bool wochentagZeile = m_Layout.GetLayoutCode() == 20 && m_Stp.HatFlag(stpopt::kWochentagZeile);
    const CRect unten{rechteck.left, rechteck.top - ZweiteKopfZeile(), rechteck.right, rechteck.bottom};
    FillHeadingBox(wochentagZeile ? unten : rechteck, position == m_Layout.m_nSelSpalte && !Drucken());
    const int index = m_Layout.m_nErsteSpalte + position - 1;
    const auto& bits = m_Layout.m_aKopfBits;
    if ((bits[1] & kKopfSpalteTag1) != 0) DrawDayHeading(rechteck, m_Layout.GetTag(index));
    if ((bits[0] & kKopfSpaltePeriode0) != 0) DrawPeriodHeading(rechteck, m_Layout.GetPeriode(index));
    if ((bits[1] & kKopfSpalteStunde1) != 0) {
        if (wochentagZeile) {
            DrawWeekdayLine({rechteck.left, rechteck.top, rechteck.right, unten.top}, position);
            HtmlZelle(htmlZeile, HtmlSpalte(position));
            if (HtmlSpaltenDoppelt()) HtmlSpan(2, 1);
        }
        DrawWeekHourHeading(wochentagZeile ? unten : rechteck, m_Layout.GetStunde(index), true);
    }
    if ((bits[0] & kKopfSpalteElement0) != 0) DrawEntryHeading(rechteck, index);
    if ((bits[1] & kKopfSpalteWoche1) != 0) DrawNumberHeading(unten, index);
}

void CStpZeichner::DrawRowHeading(int position, int x)
{
    const int y = ZeilenY(position);
    const CRect rechteck{x, y, x + m_nKopfBreite, y - m_nZellHoehe};
    HtmlZelle(HtmlZeile(position), m_nHtmlKopfSpalte);
    if (HtmlZeilenDoppelt()) HtmlSpan(2, 2);
    FillHeadingBox(rechteck, position == m_Layout.m_nSelZeile && !Drucken());
    const int index = m_Layout.m_nErsteZeile + position - 1;
    const auto& bits = m_Layout.m_aKopfBits;
    if ((bits[0] & kKopfZeileTag0) != 0) DrawDayHeading(rechteck, m_Layout.GetTag(index));
    if ((bits[0] & kKopfZeilePeriode0) != 0) DrawPeriodHeading(rechteck, m_Layout.GetPeriode(index));
    if ((bits[0] & kKopfZeileElement0) != 0) DrawEntryHeading(rechteck, index);
    if ((bits[1] & kKopfZeileStunde1) != 0) DrawWeekHourHeading(rechteck, m_Layout.GetStunde(index), false);
}

void CStpZeichner::DrawEntryHeading(const CRect& rechteck, int index)
{
    const auto& eintraege = m_Layout.Eintraege();
    if (index < 1 || index > static_cast<int>(eintraege.size())) return;
    m_Layout.m_pElement = eintraege[static_cast<std::size_t>(index - 1)].pElement;
    DrawElementHeading(rechteck);
}

void CStpZeichner::FillHeadingBox(const CRect& rechteck, bool ausgewaehlt)
{
    if (m_Layout.m_bMessen || (m_Layout.m_nFlags & CStpLayout::kHtml) != 0) return;
    m_Flaeche.Fuellen(rechteck, (m_Stp.m_nKopfStil & kStilWeiss) != 0 ? m_Farben.weiss : m_Farben.knopf);
    if ((m_Stp.m_nKopfStil & (kStilErhaben | kStilVertieft | kStilFlach)) == 0) return;
    const int d = 2 * m_nW1;
    const CRect aussen{rechteck.left - d, rechteck.top + d, rechteck.right + d, rechteck.bottom - d};
    if (ausgewaehlt) Kante(aussen, m_Farben.schatten, m_Farben.hell);
    else Kante(aussen, m_Farben.hell, m_Farben.schatten);
}

void CStpZeichner::DrawHeadingText(const CRect& rechteck, const std::string& text, const std::string& alternative,
                                   CSchrift& schrift, int flags)
{
    const int w = CZeichenMittel::Get().W1();
    const bool ohneKante = (m_Stp.m_nKopfStil & (kStilWeiss | kStilGrau)) != 0;
    const int m = ohneKante ? w : 2 * w;
    const CRect innen{rechteck.left + 3 * m, rechteck.top - m, rechteck.right - 3 * m, rechteck.bottom + m};
    const int code = m_Layout.GetLayoutCode();
    int ausrichtung = m_Stp.HatFlag(stpopt::kNurKurzname) || m_Stp.HatFlag(stpopt::kNurLangname) ? 0x86 : 6;
    if ((code == 20 && m_nKopfPass == 2) || (code == 30 && m_nKopfPass == 1 && !stpopt::NamenFlag(m_Stp))) ausrichtung = 6;
    if ((flags & 0x80) != 0) ausrichtung = 2;
    std::string gezeigt = text;
    if (!alternative.empty() &&
        schrift.DrawText(m_Flaeche, innen, alternative, CSchrift::kDtNurMessen) <= innen.right - innen.left) {
        gezeigt = alternative;
    }
    if (gezeigt.empty()) return;
    // The lines of one heading form one HTML cell: a continuation line
    // (flag bit 31) starts a new line there.
    if (!m_Layout.m_bMessen) {
        HtmlZelleSchreiben(schrift, gezeigt, 1, 1, nullptr, (flags & static_cast<int>(0x80000000U)) != 0 ? kHtmlNeueZeile : 0);
    }
    if (m_Layout.m_bMessen || (m_Layout.m_nFlags & CStpLayout::kHtml) != 0) return;
    schrift.DrawText(m_Flaeche, innen, gezeigt, ausrichtung | (flags & 0x7FFFFFFF));
}

void CStpZeichner::DrawPeriodTimes(const CRect& rechteck, int periode, int zeilenHoehe, int zeilen, CSchrift& schrift)
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    if (def == nullptr) return;
    const std::string& von = def->m_strVon;
    const std::string& bis = def->m_strBis;
    const int hoehe = rechteck.top - rechteck.bottom;
    const auto noetig = [&](int n) { return n == 3 ? zeilenHoehe * 3 - zeilenHoehe / 2 : zeilenHoehe * n; };
    while (zeilen > 1 && hoehe < noetig(zeilen)) --zeilen;
    const int oben = rechteck.top - (hoehe - noetig(zeilen)) / 2;
    CRect zeile{rechteck.left, oben, rechteck.right, oben - zeilenHoehe};
    const std::string erste = zeilen == 1 && m_Stp.HatFlag(stpopt::kZeitEineZeile) ? von + "-" + bis : von;
    DrawHeadingText(zeile, erste, {}, schrift, 0x80);
    if (zeilen == 1) return;
    if (zeilen == 3) {
        const int dreiViertel = zeilenHoehe * 3 / 4;
        zeile = {zeile.left, zeile.bottom, zeile.right, zeile.bottom - dreiViertel};
        DrawHeadingText(zeile, "-", {}, schrift, 0x80 | static_cast<int>(0x80000000U));
        zeile = {zeile.left, zeile.bottom, zeile.right, zeile.bottom - dreiViertel};
    } else {
        zeile = {zeile.left, zeile.bottom, zeile.right, zeile.bottom - zeilenHoehe};
    }
    DrawHeadingText(zeile, bis, {}, schrift, 0x80 | static_cast<int>(0x80000000U));
}

void CStpZeichner::DrawPeriodTimesBox(const CRect& rechteck, int periode)
{
    CSchrift& schrift = m_Stp.m_aSchriften[CStp::kSchriftA + 3];
    const int zeilenHoehe = std::max(1, schrift.m_nZeilenHoehe);
    DrawPeriodTimes(rechteck, periode, zeilenHoehe, std::clamp<int>(m_Stp.m_nKopfZeilen, 1, 3), schrift);
}

void CStpZeichner::DrawPeriodHeading(const CRect& rechteck, int periode)
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    if (periode <= 0) return;
    CSchrift& schriftC = m_Stp.m_aSchriften[CStp::kSchriftA + 2];
    switch (m_Stp.m_nKopfArt) {
    case 1: DrawHeadingText(rechteck, TheZeitraster().GetStundenLabel(periode), {}, schriftC, 0); return;
    case 4: DrawHeadingText(rechteck, def != nullptr ? def->m_aTexte[0] : std::string(), {}, schriftC, 0); return;
    case 2: DrawPeriodTimesBox(rechteck, periode); return;
    default: break;
    }
    // The label above, the times below.
    const int mitte = rechteck.top - (rechteck.top - rechteck.bottom) / 3;
    DrawHeadingText({rechteck.left, rechteck.top, rechteck.right, mitte}, TheZeitraster().GetStundenLabel(periode), {},
                    schriftC, 0x80);
    DrawPeriodTimesBox({rechteck.left, mitte, rechteck.right, rechteck.bottom}, periode);
}

std::string CStpZeichner::DayText(int tag, int optionen) const
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    const std::string lang = def != nullptr && !def->m_strName.empty() ? def->m_strName : TheZeitraster().GetWochentagText(tag - 1, 2);
    std::string text;
    if ((optionen & 2) != 0) {
        const int n = m_Stp.m_nZeichenE;
        const std::string kurz = def != nullptr && !def->m_strKurz.empty() ? def->m_strKurz : TheZeitraster().GetWochentagText(tag - 1, 0);
        // Fewer than three characters are cut from the long name.
        text = n > 0 && n < 3 ? KopfGekuerzt(lang, n) : KopfGekuerzt(kurz, n);
    } else if ((optionen & 1) != 0) {
        text = lang;
    }
    // Option 'c': a dated layout adds the weekday's date in the shown week.
    if (m_Stp.HatFlag(stpopt::kTagMitDatum) && (m_Layout.m_nFlags & CStpLayout::kWochenModus) != 0 && tag >= 1 &&
        tag < static_cast<int>(m_Layout.m_aWochenTage.size())) {
        const std::string& datum = m_Layout.m_aWochenTage[static_cast<std::size_t>(tag)].m_strKurz;
        if (!datum.empty()) text += " " + datum;
    }
    return text;
}

void CStpZeichner::DrawDayHeading(const CRect& rechteck, int tag)
{
    if (tag <= 0) return;
    DrawHeadingText(rechteck, DayText(tag, 2), {}, m_Stp.m_aSchriften[CStp::kSchriftA + 4], 8);
}

void CStpZeichner::DrawElementHeading(const CRect& rechteck)
{
    const CStpEl* element = m_Layout.m_pElement;
    if (element == nullptr) return;
    const std::string a = KopfGekuerzt(element->m_strName, m_Stp.m_nZeichenA);
    std::string b = KopfGekuerzt(element->m_strLangname, m_Stp.m_nZeichenB);
    // A class of a class group is named by its group ("5a+5b").
    if (const auto* kla = dynamic_cast<const CKla*>(element)) {
        const std::string gruppe = kla->GetGruppe({});
        if (!gruppe.empty()) b = CKlassenGruppe::Text(gruppe);
    }
    // A teacher with an additional name text shows it after B.
    if (element->m_cArt == 'L') {
        if (const std::string zusatz = NamenZusatz(element); !zusatz.empty()) b += ", " + zusatz;
    }
    const int flags = stpopt::NamenFlag(m_Stp) ? 0x84 : 4;
    CSchrift& schriftA = m_Stp.m_aSchriften[CStp::kSchriftA];
    CSchrift& schriftB = m_Stp.m_aSchriften[CStp::kSchriftA + 1];
    if (m_Stp.HatFlag(stpopt::kNurKurzname)) {
        DrawHeadingText(rechteck, a, {}, schriftA, flags);
    } else if (m_Stp.HatFlag(stpopt::kNurLangname)) {
        DrawHeadingText(rechteck, b, {}, schriftB, flags);
    } else {
        const int mitte = (rechteck.top + rechteck.bottom) / 2;
        DrawHeadingText({rechteck.left, rechteck.top, rechteck.right, mitte}, a, {}, schriftA, flags);
        DrawHeadingText({rechteck.left, mitte, rechteck.right, rechteck.bottom}, b, {}, schriftB, flags);
    }
}

void CStpZeichner::DrawWeekHourHeading(const CRect& rechteck, int stunde, bool spalten)
{
    const CZrStunde* slot = TheZeitraster().GetStunde(stunde);
    if (slot == nullptr) return;
    const int code = m_Layout.GetLayoutCode();
    const bool wochentagZeile = m_Stp.HatFlag(stpopt::kWochentagZeile);
    std::string text;
    if (wochentagZeile && spalten) text = slot->m_strLabel;
    if (m_Stp.HatFlag(stpopt::kStundeMitZeiten)) {
        text = (code == 20 && wochentagZeile ? std::string() : slot->m_strTag + " ") + slot->m_strVon + "-" + slot->m_strBis;
    }
    if (m_Stp.HatFlag(stpopt::kStundeMitBeginn)) text += " / " + slot->m_strVon;
    if (m_Stp.HatFlag(stpopt::kStundeAlsBeginn)) text = code == 20 ? slot->m_strVon : slot->m_strTag + " " + slot->m_strVon;
    // Without a choice the heading names the slot (Mo-3).
    if (text.empty()) text = slot->m_strName;
    if (m_Layout.m_bMessen) text += ' ';
    DrawHeadingText(rechteck, text, {}, m_Stp.m_aSchriften[CStp::kSchriftA + 8], 0);
}

void CStpZeichner::DrawWeekdayLine(const CRect& rechteck, int position)
{
    const int index = m_Layout.m_nErsteSpalte + position - 1;
    if ((m_Layout.GetStundenMarke(index) & CStpLayout::kTagErste) == 0 && position != 1) return;
    const CZrStunde* slot = TheZeitraster().GetStunde(m_Layout.GetStunde(index));
    if (slot == nullptr) return;
    // The box reaches to the day's last hour or the last visible column.
    int letzte = position;
    while (letzte < m_nSpalten && (m_Layout.GetStundenMarke(m_Layout.m_nErsteSpalte + letzte - 1) & CStpLayout::kTagLetzte) == 0) {
        ++letzte;
    }
    const CRect box{rechteck.left, rechteck.top, SpaltenX(letzte) + m_nZellBreite, rechteck.bottom};
    // In HTML the day's cell in the upper heading row spans its hours.
    HtmlZelle(m_nHtmlKopfZeile, HtmlSpalte(position));
    HtmlSpan(HtmlSpalte(letzte, 2) - HtmlSpalte(position) + 1, 1);
    FillHeadingBox(box, false);
    DrawHeadingText(box, DayText(slot->m_nTag, 1), {}, m_Stp.m_aSchriften[CStp::kSchriftA + 5], 0x80);
}

void CStpZeichner::DrawNumberHeading(const CRect& rechteck, int position)
{
    // The school week, or with option 'k' the calendar week of the week's
    // first day; with option 'd' the week's date text instead.
    std::string text = std::to_string(m_Layout.m_nWochenOffset + position - 1);
    const int ersterTag = m_Layout.GetZeitraum().m_Von.GetTag();
    if (ersterTag > 0) {
        const CTagInfo woche(ersterTag + 7 * (position - 1));
        if (m_Stp.HatFlag(stpopt::kKalenderwoche)) text = std::to_string(woche.m_nKW);
        if (m_Stp.HatFlag(stpopt::kEckeDatum) && !woche.m_strKurz.empty()) text = woche.m_strKurz;
    }
    DrawHeadingText(rechteck, text, {}, m_Stp.m_aSchriften[CStp::kSchriftA + 6], 0);
}
