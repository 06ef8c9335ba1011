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

std::string WebSatzZeile(std::string_view tag, const CImExSatz& satz, std::initializer_list<CImExFeld> felder)
{
    std::string zeile(tag);
    for (const CImExFeld n : felder) WebFeldAnhaengen(zeile, satz.GetFeld(n));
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
    // The pages' own school record (WebStammdatenSchreiben): fields 2-4 as it fills them.
    case kImExSchule: Append(WebSatzZeile("SD\t", s, {2, 3, 4, 5})); return true;
    case kImExZeitraster:
        Append(WebSatzZeile("TG1\t", s, {CZeitrasterFeld::Tag, CZeitrasterFeld::Stunde, CZeitrasterFeld::Beginn,
                                         CZeitrasterFeld::Ende, CZeitrasterFeld::Bezeichnung}));
        return true;
    case kImExFerien:
        Append(WebSatzZeile("HD\t", s, {CFerienFeld::Name, CFerienFeld::Langname, CFerienFeld::Von, CFerienFeld::Bis}));
        return true;
    case kImExAbteilung:
        Append(WebSatzZeile("DP\t", s, {CElFeld::Name, CElFeld::Langname, CElFeld::Flags, CElFeld::Alias,
                                        CElFeld::AliasFlags}));
        return true;
    case kImExRaum:
        Append(WebSatzZeile("RM\t", s, {CElFeld::Name, CElFeld::Langname, CElFeld::Text, CElFeld::Vordergrund,
                                        CElFeld::Hintergrund, CElFeld::Fremdschluessel, CElFeld::Alias,
                                        CRaumFeld::Kapazitaet, CElFeld::Merkmal1}));
        return true;
    case kImExFach:
        Append(WebSatzZeile("SB\t", s, {CElFeld::Name, CElFeld::Langname, CElFeld::Text, CElFeld::Vordergrund,
                                        CElFeld::Hintergrund, CElFeld::Fremdschluessel, CFaFeld::Alias,
                                        CFaFeld::Fachgruppe}));
        return true;
    case kImExLehrer:
        Append(WebSatzZeile("TR\t", s, {CElFeld::Name, CElFeld::Langname, CLeFeld::Vorname, CLeFeld::Titel,
                                        CLeFeld::PersonalNr, CLeFeld::Geburtsdatum, CLeFeld::Geschlecht, CElFeld::Text,
                                        CElFeld::Vordergrund, CElFeld::Hintergrund, CElFeld::Fremdschluessel,
                                        CLeFeld::Alias, CLeFeld::Eintritt, CLeFeld::Austritt, CLeFeld::Email,
                                        CLeFeld::Telefon}));
        return true;
    case kImExKlasse:
        Append(WebSatzZeile("CL\t", s, {CElFeld::Name, CElFeld::Langname, CElFeld::Text, CElFeld::Vordergrund,
                                        CElFeld::Hintergrund, CElFeld::Fremdschluessel, CKlaFeld::Alias,
                                        CKlaFeld::Jahrgang, CKlaFeld::Von, CKlaFeld::Bis, CKlaFeld::Klassenlehrer,
                                        CKlaFeld::Stammschule, CKlaFeld::Maennlich, CKlaFeld::Weiblich}));
        return true;
    case kImExStudent:
        Append(WebSatzZeile("ST\t", s, {CElFeld::Name, CElFeld::Langname, CStudentFeld::Vorname,
                                        CStudentFeld::Geburtsdatum, CStudentFeld::Geschlecht, CStudentFeld::Klasse,
                                        CElFeld::Text, CElFeld::Vordergrund, CElFeld::Hintergrund,
                                        CStudentFeld::Email}));
        return true;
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
