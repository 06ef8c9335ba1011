// The HTML of substitution lists: table rows of the mask list, the table of
// the day's messages and the element pages with one section per day. Every
// text of the data is escaped where it enters the page; the page's own
// markup and the "<br>" of message lines are written as they are.

#include <algorithm>
#include <string>

#include "base/taginfo.h"
#include "base/textformen.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/element.h"
#include "model/stpel.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "report/listehtml.h"
#include "views/mask0.h"
#include "views/maskliste.h"
#include "views/maskliste_abskopf.h"

namespace {

// Option byte 6 bits of a substitution mask: the absence heading shows
// teachers, classes or rooms.
constexpr std::uint8_t kMaskListeAbsenzBits = 0x0E;

bool MaskListeHatText(const CListeZeile& zeile)
{
    return std::any_of(zeile.texte.begin(), zeile.texte.end(),
                       [](const CListeZellText& t) { return !t.strText.empty(); });
}

// A message text escaped, its line breaks as "<br>"; `umbrueche` counts them.
std::string MaskListeMeldungHtml(const std::string& text, int& umbrueche)
{
    std::string aus;
    std::size_t anfang = 0;
    umbrueche = 0;
    for (;;) {
        const std::size_t ende = text.find('\n', anfang);
        std::string_view stueck = std::string_view(text).substr(anfang, ende == std::string::npos ? std::string::npos
                                                                                                   : ende - anfang);
        if (!stueck.empty() && stueck.back() == '\r')
            stueck.remove_suffix(1);
        aus += HtmlMaskiert(stueck);
        if (ende == std::string::npos)
            return aus;
        aus += "<br>";
        ++umbrueche;
        anfang = ende + 1;
    }
}

// The text of the content with the column index, empty when none.
std::string InfoZellText(const CListeZeile& zeile, int spalte)
{
    const CListeZellText* inhalt = MaskListeInhalt(zeile, spalte);
    return inhalt != nullptr ? inhalt->strText : std::string();
}

// The print name of an element page's element.
std::string MaskListeDruckname(const CElement& element)
{
    if (const auto* stpEl = dynamic_cast<const CStpEl*>(&element))
        return stpEl->GetText(1);
    return ElementText(&element, true, 0);
}

}  // namespace

std::string CMaskListe::TabellenText(int nr, int zeile) { return HtmlMaskiert(LinguaText(nr, zeile)); }

bool CMaskListe::ZeigtAbsenzen() const
{
    return m_pMaske != nullptr && (m_pMaske->GetOptionByte(6) & kMaskListeAbsenzBits) != 0;
}

int CMaskListe::HtmlZeile(int spalten, bool kopf, const CListeZeile* zeile, const CListeGruppe* kopfZeile)
{
    if (kopf) {
        if (kopfZeile == nullptr || std::none_of(kopfZeile->zellen.begin(), kopfZeile->zellen.end(),
                                                 [](const auto& z) { return !z->strText.empty(); }))
            return 0;
    } else if (zeile == nullptr || !MaskListeHatText(*zeile)) {
        return 0;
    }
    const CListeGruppe* spaltenGruppe = nullptr;
    if (SpaltenTeil() != nullptr) {
        Select(m_nListenBand);
        spaltenGruppe = ListeAktuell().pGruppe;
    }

    std::string aus = "<tr class='list'>";
    std::size_t naechster = 0;
    for (int s = 0; s < spalten; ++s) {
        const auto index = static_cast<std::size_t>(s);
        const CListeZelle* spalte =
            spaltenGruppe != nullptr && index < spaltenGruppe->zellen.size() ? spaltenGruppe->zellen[index].get() : nullptr;
        const CListeZellText* inhalt = nullptr;
        std::string text;
        if (kopf) {
            if (index < kopfZeile->zellen.size())
                text = kopfZeile->zellen[index]->strText;
        } else {
            while (naechster < zeile->texte.size() && zeile->texte[naechster].nZelle < s)
                ++naechster;
            if (naechster >= zeile->texte.size() || zeile->texte[naechster].nZelle > s) {
                aus += "<td class='list'>&nbsp;</td>";
                continue;
            }
            inhalt = &zeile->texte[naechster++];
            text = inhalt->strText;
        }
        const bool farbig = inhalt != nullptr && (inhalt->nFlags2 & liste::kText2Farbe) != 0;
        aus += kopf ? "<th class='list'" : "<td class='list'";
        aus += " align=center";
        if (farbig)
            aus += " bgcolor=\"#" + HtmlFarbe(inhalt->nHinterFarbe) + "\" ";
        if (kopf && spalte != nullptr && spalte->nBreite > 0)
            aus += " width='" + std::to_string(spalte->nBreite) + "'";
        aus += ">";
        if (text.empty()) {
            aus += "&nbsp;";
        } else {
            std::string inhaltHtml = HtmlMaskiert(text);
            if (farbig)
                inhaltHtml = "<font color=\"#" + HtmlFarbe(inhalt->nTextFarbe) + "\">" + inhaltHtml + "</font>";
            if (!kopf && spalte != nullptr && (spalte->nExtra & liste::kExtraFettSpalte) != 0)
                inhaltHtml = "<b>" + inhaltHtml + "</b>";
            if (inhalt != nullptr && (inhalt->nFlags & liste::kTextDurchgestrichen) != 0)
                inhaltHtml = "<strike>" + inhaltHtml + "</strike>";
            aus += inhaltHtml;
        }
        aus += kopf ? "</th>" : "</td>";
    }
    aus += "</tr>\n";
    WriteHtml(*this, aus);
    return 1;
}

void CMaskListe::HtmlKopfZeilen(int spalten)
{
    const CListeTeil* teil = SpaltenTeil();
    if (teil == nullptr)
        return;
    for (const auto& gruppe : teil->zeilenGruppen)
        HtmlZeile(spalten, true, nullptr, gruppe.get());
}

bool CMaskListe::MeldungGezeigt(char maskArt, const CKalTagText& meldung) const
{
    const bool fuerAlle = meldung.m_cArt == ' ';
    if (m_pElement != nullptr) {
        if (meldung.m_Elemente.empty())
            return fuerAlle || meldung.m_cArt == maskArt;
        return fuerAlle ||
               std::find(meldung.m_Elemente.begin(), meldung.m_Elemente.end(), m_pElement) != meldung.m_Elemente.end();
    }
    return fuerAlle || (meldung.m_Elemente.empty() && meldung.m_cArt == maskArt);
}

int CMaskListe::HtmlTagesInfo(const CTagInfo& tag, bool nurZaehlen, bool infoKlassen)
{
    // A day outside the calendar has nothing of its own.
    const int tagNr = tag.m_Datum.GetTag();
    const CKalTag* tagObjekt = TheKalender().GetTag(tagNr);
    const CKalTag leer(tagNr);
    const CKalTag& kalTag = tagObjekt != nullptr && tagObjekt->m_Datum.GetTag() == tagNr ? *tagObjekt : leer;
    const bool absenzen = ZeigtAbsenzen();
    const bool absenzZeilen = absenzen && std::any_of(m_zeilen.begin(), m_zeilen.end(), [](const auto& z) {
                                  return z->nTeil == kTeilAbsenzen;
                              });
    const bool frei = !kalTag.m_FreieStunden.empty();
    if (!frei && kalTag.m_Texte.empty() && !absenzZeilen)
        return 0;

    const std::string tr = infoKlassen ? "<tr class='info'>" : "<tr>";
    const std::string td = infoKlassen ? "<td class='info'>" : "<td>";
    std::string aus = infoKlassen ? "<table class='info' rules=\"all\" cellpadding=\"3\" cellspacing=\"3\">\n"
                                  : "<table border=\"3\" rules=\"all\" bgcolor=\"#F4F4F4\" cellpadding=\"3\" "
                                    "cellspacing=\"3\">\n";
    aus += tr + (infoKlassen ? "<th class='info'" : "<th") + " align=center colspan=\"2\">" +
           TabellenText(40364, 1) + "</th></tr>\n";
    int zeilen = 0;
    if (frei) {
        ++zeilen;
        aus += tr + td + HtmlMaskiert(abskopf::FreieStundenLabel()) + "&nbsp;</td>" + td +
               HtmlMaskiert(abskopf::FreieStunden(kalTag)) + "</td></tr>\n";
    }
    if (absenzen) {
        const std::string tdLinks = infoKlassen ? "<td class='info' align=left>" : "<td align=left>";
        int geschrieben = 0;
        for (const auto& zeile : m_zeilen) {
            if (zeile->nTeil != kTeilAbsenzen || zeile->texte.empty() || zeile->texte.back().strText.empty())
                continue;
            ++geschrieben;
            aus += tr;
            for (int spalte = 0; spalte < 2; ++spalte) {
                const std::string text = InfoZellText(*zeile, spalte);
                aus += tdLinks + (text.empty() ? std::string("&nbsp;") : HtmlMaskiert(text)) +
                       (spalte == 0 ? "&nbsp;" : "") + "</td>";
            }
            aus += "</tr>\n";
        }
        zeilen += geschrieben;
        if (geschrieben == 0 && kalTag.m_AbsenzTage.empty()) {
            ++zeilen;
            aus += infoKlassen ? "<tr class='info'><td  class='info' align=center colspan=\"2\">"
                               : "<tr><td align=center colspan=\"2\">";
            aus += TabellenText(40362, 1) + "</td></tr>\n";
        }
    }
    const char maskArt = m_pMaske != nullptr ? m_pMaske->GetArt(2) : ' ';
    for (const CKalTagText& meldung : kalTag.m_Texte) {
        if (!MeldungGezeigt(maskArt, meldung))
            continue;
        int umbrueche = 0;
        const std::string text = MaskListeMeldungHtml(meldung.m_Text, umbrueche);
        zeilen += umbrueche + 1;
        aus += tr + (infoKlassen ? "<td class='info'" : "<td") + " colspan=\"2\">" + text + "</td></tr>\n";
    }
    aus += "</table>\n<p>\n";
    if (!nurZaehlen)
        WriteHtml(*this, aus);
    return zeilen;
}

void CMaskListe::HtmlTag(const CTagInfo& tag)
{
    const int wochentag = tag.m_nWochentag;
    std::string aus = "<a name=\"" + std::to_string(wochentag) + "\">&nbsp;</a><br>";
    const int tage = TheZeitraster().GetTage();
    for (int n = 1; n <= tage; ++n) {
        if (n > 1)
            aus += " | ";
        const std::string name = HtmlMaskiert(WochentagText(n, 2));
        if (n == wochentag)
            aus += "<b><big>" + std::to_string(tag.m_nMonatsTag) + "." + std::to_string(tag.m_nMonat) + ". " + name +
                   "</big></b>";
        else
            aus += "<a href=\"#" + std::to_string(n) + "\">[ " + name + " ]</a>";
    }
    aus += "<p>\n";
    WriteHtml(*this, aus);
    HtmlTagesInfo(tag, false, false);

    const int spalten = SpaltenZahl();
    WriteHtml(*this, "<table border=\"3\" rules=\"all\" bgcolor=\"#F4F4F4\" cellpadding=\"1\" cellspacing=\"1\">\n");
    if (std::any_of(m_zeilen.begin(), m_zeilen.end(), [](const auto& z) { return MaskListeHatText(*z); }))
        HtmlKopfZeilen(spalten);
    int geschrieben = 0;
    for (const auto& zeile : m_zeilen)
        if (zeile->nTeil == kTeilZeilen)
            geschrieben += HtmlZeile(spalten, false, zeile.get(), nullptr);
    if (geschrieben == 0)
        WriteHtml(*this, "<tr><td align=center colspan=\"" + std::to_string(spalten) + "\">" +
                             TabellenText(40363, 1) + "</td></tr>\n");
    WriteHtml(*this, "</table>\n<p>\n");
}

int CMaskListe::HtmlSeiteOeffnen(const CElement* element, bool ganzeListe)
{
    m_pElement = element;
    const char art = m_cSeitenArt != 0 ? m_cSeitenArt : m_pMaske != nullptr ? m_pMaske->GetArt(2) : ' ';
    const std::string schluessel = element != nullptr ? ElementName(element) : ganzeListe ? std::string() : "---";
    const std::string name = ListeHtmlDienste().HtmlDateiName(art, schluessel);
    if (!HtmlSeitenDateiOeffnen(*this, name + ".htm"))
        return -1;
    BeginHtmlPage(*this, 1);
    if (element != nullptr)
        WriteHtml(*this, "<h2>" + HtmlMaskiert(MaskListeDruckname(*element)) + "</h2><p>");
    return 0;
}

bool CMaskListe::HtmlSeiteSchliessen()
{
    // The page head opens no font of the page, so none is closed here.
    EndHtmlPage(*this);
    return HtmlSeitenDateiSchliessen(*this);
}
