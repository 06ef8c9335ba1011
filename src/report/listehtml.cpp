#include "report/listehtml.h"

#include <cctype>
#include <cstdio>
#include <system_error>
#include <utility>

#include "base/codepage.h"
#include "base/dateistapel.h"
#include "base/landcodepage.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"

namespace {

// "The file could not be accessed."
constexpr int kMeldungKeinZugriff = 805;

// Path and file name parts with "\" or "/" as separators.
std::size_t LetzterTrenner(std::string_view pfad) { return pfad.find_last_of("\\/"); }

std::string OhneEndung(std::string_view text)
{
    return std::string(text.substr(0, text.size() >= 4 ? text.size() - 4 : 0));
}

// The navigation images go beside the page; existing ones are kept and a
// missing source is skipped.
void BilderKopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel)
{
    for (const char* name : {"KvPrev.gif", "KvIndex.gif", "KvNext.gif"}) {
        std::error_code fehler;
        std::filesystem::copy_file(quelle / name, ziel / name, std::filesystem::copy_options::skip_existing, fehler);
    }
}

// The code page a page file is written in: the one its head names.
Codepage ListeHtmlCodepage()
{
    const std::string sprache = GetTextSprache();
    if (sprache == "CZ" || sprache == "SL" || sprache == "HR")
        return Codepage::Iso8859_2;
    if (sprache == "PL")
        return Codepage::Cp1250;
    return Codepage::Cp1252;
}

// A page file in the bytes of its charset.
bool ListeHtmlDateiSchreiben(const std::filesystem::path& ziel, std::string_view inhalt, bool zeichensatzKopf)
{
    std::string bytes;
    if (zeichensatzKopf) {
        bytes = Utf8ToCodepage(inhalt, ListeHtmlCodepage());
        inhalt = bytes;
    }
    if (CDateiStapel* stapel = ListeHtmlDienste().DateiStapel())
        return stapel->Schreiben(ziel, inhalt);
    return DateiErsetzen(ziel, inhalt);
}

}  // namespace

IListeHtmlDienste& ListeHtmlDienste()
{
    auto* haken = TheDienste().Get<IListeHtmlDienste>();
    return haken != nullptr ? *haken : TheDienste().Objekt<IListeHtmlDienste>();
}

IListeHtmlDienste* SetListeHtmlDienste(IListeHtmlDienste* dienste) { return TheDienste().Set<IListeHtmlDienste>(dienste); }

std::string IListeHtmlDienste::HtmlDateiName(char art, std::string_view name)
{
    // The Info output's file names are lower case.
    const char buchstabe = art == 'L' ? 'v' : 'w';
    if (name.empty())
        return std::string(1, buchstabe) + "00000";
    if (name == "---")
        return std::string(1, buchstabe) + "nnnnn";
    return "______";
}

void WriteHtml(CListe& liste, std::string_view text)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr)
        return;
    if (html->bSeiten && html->strSeite.empty())
        return;  // the page could not be opened: its writes go nowhere
    html->Schreiben(text);
}

std::string ListeHtmlZeichensatz(bool speicher)
{
    if (speicher)
        return "utf-8";
    const std::string sprache = GetTextSprache();
    if (sprache == "CZ" || sprache == "SL" || sprache == "HR")
        return "iso-8859-2";
    if (sprache == "PL")
        return "windows-1250";
    return "iso-8859-1";
}

void BeginHtmlPage(CListe& liste, int /*art*/) { WriteHtmlHeader(liste, 1); }

int IListeHtmlDienste::FussModus() { return TheDaten().m_nHtmlFooter; }

int IListeHtmlDienste::NavModus() { return TheDaten().m_nHtmlSimpleNav; }

std::string IListeHtmlDienste::FussZeile()
{
    return TheDruckKopfFussDruck().GetFusszeile(CDruckKopfFussDruck::kVolleZeile);
}

std::string HtmlFussText(const CListe* liste)
{
    if (liste != nullptr && liste->m_pHtml != nullptr && liste->m_pHtml->bImSpeicher)
        return {};
    IListeHtmlDienste& dienste = ListeHtmlDienste();
    if (const int modus = dienste.FussModus(); modus == 2 || modus == 3)
        return "<p>" + HtmlMaskiert(dienste.FussZeile()) + "</p>\n";
    return {};
}

bool HtmlSeitenDateiOeffnen(CListe& liste, std::string_view datei)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr)
        return false;
    html->bSeiten = true;
    html->strSeite.clear();
    html->strAusgabe.clear();
    if (!html->bImSpeicher) {
        std::error_code fehler;
        const std::filesystem::path ordner = GespeicherterPfad(html->strOrdner, KonfigOrdner());
        if (!std::filesystem::is_directory(ordner, fehler))
            return false;
    }
    html->strSeite = datei;
    return true;
}

bool HtmlSeitenDateiSchliessen(CListe& liste, bool melden)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr || !html->bSeiten || html->strSeite.empty())
        return false;
    const std::string datei = std::exchange(html->strSeite, {});
    std::string inhalt = std::exchange(html->strAusgabe, {});
    if (html->bImSpeicher) {
        ListeHtmlDienste().SpeicherAusgabe(datei, std::move(inhalt));
        return true;
    }
    const std::filesystem::path ziel = GespeicherterPfad(html->strOrdner + "\\" + datei, KonfigOrdner());
    if (ListeHtmlDateiSchreiben(ziel, inhalt, std::exchange(html->bZeichensatzKopf, false)))
        return true;
    if (melden)
        ShowMeldung(kMeldungKeinZugriff, ziel.string());
    return false;
}

void CListeHtml::StyleSchreiben()
{
    // Only a timetable's pages of a publication link the stylesheet.
    if (!bZiel || !bStundenplan || !ListeHtmlDienste().MitStylesheet())
        return;
    Schreiben("<link rel=\"stylesheet\" href=\"../../horixinfo.css\" type=\"text/css\">\n");
    bStyleGeschrieben = true;
}

std::string HtmlMaskiert(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&#39;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string SicherDateiName(std::string_view text)
{
    // A name counts the characters of the school's code page: one outside
    // ASCII is its byte there, as two lower-case digits ("ä" gives "e4").
    std::string aus;
    for (const char c : Utf8ToCodepage(text, LandCodepage())) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            aus += std::isalnum(b) ? c : '_';
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", b);
            aus += hex;
        }
    }
    return aus;
}

std::string HtmlFarbe(std::uint32_t farbe)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
    return text;
}

int CListe::BeginHtml(std::string_view vorschlag, const CSchrift* schrift)
{
    IListeHtmlDienste& dienste = ListeHtmlDienste();
    const std::optional<CHtmlZiel> ziel = dienste.GetZiel();
    auto html = std::make_unique<CListeHtml>();
    html->start = std::chrono::system_clock::now();
    if (schrift != nullptr)
        html->schrift = *schrift;
    html->bImSpeicher = dienste.ImSpeicher();

    if (ziel) {
        html->bZiel = true;
        html->strDatei = ziel->strDatei;
        html->strOrdner = ziel->strOrdner;
        html->strPfad = ziel->strOrdner + "\\" + ziel->strDatei;
        html->strBasis = OhneEndung(html->strDatei);
    } else if (!html->bImSpeicher) {
        std::string ordner = dienste.DateiablagePfad();
        if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/')
            ordner += '\\';
        const std::string titel = LinguaText(8087, 3);
        const std::optional<std::string> gewaehlt =
            dienste.DateiWaehlen(titel, titel + " (*.htm)", ordner + SicherDateiName(vorschlag));
        if (!gewaehlt) {
            m_pHtml = std::move(html);
            EndListeHtml(*this);
            return 0;
        }
        html->strPfad = *gewaehlt;
        const std::size_t trenner = LetzterTrenner(html->strPfad);
        html->strDatei = trenner == std::string::npos ? html->strPfad : html->strPfad.substr(trenner + 1);
        html->strOrdner = trenner == std::string::npos ? std::string() : html->strPfad.substr(0, trenner);
        html->strBasis = OhneEndung(html->strDatei);
        BilderKopieren(dienste.ProgrammOrdner(), GespeicherterPfad(html->strOrdner, KonfigOrdner()));
    }

    m_strText2 = OhneEndung(html->strPfad);
    m_pHtml = std::move(html);
    m_nHtmlModus = 1;
    m_bKeinDruck = false;
    return 1;
}

void CListe::AddHtmlIndex(std::string_view name, std::string_view langName, int flags)
{
    if (m_nHtmlModus == 0 || !m_pHtml)
        return;
    constexpr int kOhneNamen = 2;
    constexpr int kOhneSeite = 1;
    if ((flags & kOhneNamen) == 0) {
        m_pHtml->indexNamen.push_back(SicherDateiName(name));
        m_pHtml->indexLangnamen.emplace_back((m_nFlags & liste::kIndexMitTiteln) != 0 ? langName : name);
        m_pHtml->indexZeilen.push_back(m_zeilen.size());
    }
    if ((flags & kOhneSeite) == 0)
        m_pHtml->indexSeiten.push_back(m_pHtml->nSeite);
}

bool EndListeHtml(CListe& liste)
{
    std::unique_ptr<CListeHtml> html = std::move(liste.m_pHtml);
    if (liste.m_nHtmlModus == 0 || !html)
        return true;
    liste.m_nHtmlModus = 0;
    liste.m_bKeinDruck = true;
    liste.m_nStatus &= static_cast<std::uint8_t>(~liste::kListeDruckLaeuft);
    // The title and the printing flag that a printout sets on the print
    // header end with the output; the school's stored heading lines
    // (CDruckKopfFuss) are the user's and stay.
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    kopfFuss.m_strTitel.clear();
    kopfFuss.m_bDruckAktiv = 0;
    if (html->bFehler)
        return false;  // the page that could not be created was named
    if (html->strAusgabe.empty())
        return true;
    if (html->bImSpeicher) {
        ListeHtmlDienste().SpeicherAusgabe(html->strDatei, std::move(html->strAusgabe));
        return true;
    }
    const std::filesystem::path ziel = GespeicherterPfad(html->strPfad, KonfigOrdner());
    if (ListeHtmlDateiSchreiben(ziel, html->strAusgabe, html->bZeichensatzKopf))
        return true;
    // The page could not be stored: the user learns it, the caller too.
    ShowMeldung(kMeldungKeinZugriff, ziel.string());
    return false;
}
