#include "publishing/webexport.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/datum.h"
#include "interfaces/imexsatz.h"

namespace {

// A text inside a record line: the field separator and the line breaks
// become "^", so no text can end its field or its line and start another
// record.
std::string WebText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) aus += c == '\t' || c == '\n' || c == '\r' ? '^' : c;
    return aus;
}

// A field's text as WebText gives it, followed by one tab.
void WebFeldAnhaengen(std::string& zeile, std::string_view text)
{
    zeile += WebText(text);
    zeile += '\t';
}

std::string WebSatzZeile(std::string_view tag, const CImExSatz& satz, std::initializer_list<int> felder)
{
    std::string zeile(tag);
    for (const int n : felder) WebFeldAnhaengen(zeile, satz.GetFeld(n));
    return zeile;
}

std::string WebFormat(const char* format, auto... werte)
{
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, format, werte...);
    return puffer;
}

}  // namespace

CWebExport::CWebExport(std::string server, int port, Codepage cp, IWebWarten* warten)
    : m_Http('E', std::move(server), port, cp, warten)
{
}

bool CWebExport::WriteRecord(const CImExSatz& s)
{
    switch (s.GetSatzArt(0)) {
    case kImExSchule: Append(WebSatzZeile("SD\t", s, {2, 3, 4, 5})); return true;
    case kImExZeitraster: Append(WebSatzZeile("TG1\t", s, {0, 1, 2, 3, 7})); return true;
    case kImExFerien: Append(WebSatzZeile("HD\t", s, {0, 4, 5, 6})); return true;
    case kImExAbteilung: Append(WebSatzZeile("DP\t", s, {0, 5, 2, 3, 4})); return true;
    case kImExRaum: Append(WebSatzZeile("RM\t", s, {0, 5, 7, 16, 17, 1, 3, 20, 11})); return true;
    case kImExFach: Append(WebSatzZeile("SB\t", s, {0, 5, 7, 16, 17, 1, 3, 20})); return true;
    case kImExLehrer:
        Append(WebSatzZeile("TR\t", s, {0, 5, 20, 21, 25, 28, 26, 7, 16, 17, 1, 3, 40, 41, 44, 47}));
        return true;
    case kImExKlasse:
        Append(WebSatzZeile("CL\t", s, {0, 5, 7, 16, 17, 1, 3, 20, 24, 25, 27, 29, 22, 23}));
        return true;
    case kImExStudent: Append(WebSatzZeile("ST\t", s, {0, 5, 20, 26, 23, 22, 7, 16, 17, 27})); return true;
    default: return false;
    }
}

bool CWebExport::WriteVertretung(const CImExSatz& s, const CWebVertretungsZeilen& z)
{
    const int tag = std::atoi(s.GetFeld(CVertretungFeld::Datum).c_str());
    if (tag < m_nVon || tag > m_nBis) return false;
    std::string zeile("SN0\t");
    for (const int n : {8, 9, 21}) WebFeldAnhaengen(zeile, s.GetFeld(n));
    WebFeldAnhaengen(zeile, z.refA);
    for (const int n : {10, 11, 12, 14, 16, 17}) WebFeldAnhaengen(zeile, s.GetFeld(n));
    WebFeldAnhaengen(zeile, z.refB);
    for (const int n : {26, 27, 0}) WebFeldAnhaengen(zeile, s.GetFeld(n));
    Append(std::move(zeile));
    for (const auto& [tagText, klassen] : {std::pair{"SN1\t", &z.klassenUnt}, std::pair{"SN2\t", &z.klassenVtr}}) {
        for (const std::string& k : *klassen) {
            std::string k1(tagText);
            WebFeldAnhaengen(k1, k);
            Append(std::move(k1));
        }
    }
    return true;
}

void CWebExport::WriteSchuljahr(const CDatum& von, const CDatum& bis)
{
    Append("SY\t" + WebSchuljahrText(von.GetYmd() / 10000, bis.GetYmd() / 10000) + "\t" + von.YmdText() + "\t" +
           bis.YmdText());
}

void CWebExport::WriteZeitrasterGroesse(int tage, int stunden) { Append(WebFormat("TG0\t%d\t%d", tage, stunden)); }

void CWebExport::WriteLessonLine(const CWebUntZeile& z)
{
    Append(WebFormat("LS\t%d\t%d\t%d\t%d", z.nummer, z.von, z.bis, z.minuten) + "\t" + WebText(z.vordergrund) +
           "\t" + WebText(z.hintergrund));
    if (!z.lehrer.empty()) Append("LE\t" + WebText(z.lehrer) + "\t2");
    if (!z.fach.empty()) Append("LE\t" + WebText(z.fach) + "\t3");
    for (const std::string& k : z.klassen) Append("LE\t" + WebText(k) + "\t1");
    for (const std::string& s : z.studenten) Append("CC\t" + WebText(s) + "\t5");
    for (const CWebUntSlot& slot : z.slots) {
        if (slot.tag < z.von || slot.tag > z.bis) continue;
        Append(WebFormat("TT\t%d\t%d\t%d\t%d\t%d", slot.tag, slot.start, slot.ende, slot.zustand, slot.marke));
        if (!slot.text.empty()) Append("TE\t" + WebText(slot.text) + "\t4");
    }
}

std::string WebSchuljahrText(int startJahr, int endJahr)
{
    if (startJahr == endJahr) return WebFormat("%04d", startJahr);
    return WebFormat("%04d/%02d", startJahr, endJahr % 100);
}

std::string WebFarbe(std::uint32_t rgb)
{
    const std::uint32_t r = rgb & 0xFFU;
    const std::uint32_t g = (rgb >> 8) & 0xFFU;
    const std::uint32_t b = (rgb >> 16) & 0xFFU;
    return std::to_string(r * 65536U + g * 256U + b);
}

std::string WebUntReferenzA(std::string_view nummer, bool gefunden, int position)
{
    if (nummer == "0") return "0";
    if (!gefunden) return "-1";
    return std::string(nummer) + WebFormat("%02d", position < 0 ? 0 : position);
}

std::string WebUntReferenzB(std::string_view nummer, bool gefunden, int position)
{
    if (nummer == "0" || !gefunden) return "0";
    if (position == -1) return std::string(nummer) + "-1";
    return std::string(nummer) + WebFormat("%02d", position < 0 ? 0 : position);
}
