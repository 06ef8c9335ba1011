// The HTML pages of a timetable: one page per element for the single
// timetables and the week overview, one page for the other overviews, each
// with the element's heading and the grid as one table that the drawing
// fills; an index page links the element pages.
#include "timetable/stphtml.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/schrift.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "model/stpel.h"
#include "report/htmltabelle.h"
#include "report/infoausgabe.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpkopfgruppen.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"

namespace {

// Drawing into the HTML table: nothing is painted, texts are measured on
// the process's measuring context.
class CStpHtmlFlaeche final : public CZeichenflaeche {
public:
    CStpHtmlFlaeche() : m_pMessen(NeuerMessKontext()) {}

    bool HatSchriftart(std::string_view face) const override { return m_pMessen->HatSchriftart(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override { return m_pMessen->Messen(schrift); }
    int TextBreite(const CSchrift& schrift, std::string_view text) const override
    {
        return m_pMessen->TextBreite(schrift, text);
    }
    void Text(const CSchrift&, CPoint, bool, const CRect&, std::uint32_t, std::string_view) override {}
    void Fuellen(const CRect&, std::uint32_t) override {}
    void Rahmen(const CRect&, int) override {}
    void Linie(CPoint, CPoint, const CStift&) override {}
    void Rechteck(const CRect&, const CStift&) override {}
    void SetUrsprung(CPoint ursprung) override { m_Ursprung = ursprung; }
    [[nodiscard]] CPoint GetUrsprung() const override { return m_Ursprung; }

private:
    std::unique_ptr<CSchriftKontext> m_pMessen;
    CPoint m_Ursprung;
};

// The heading of an element's page: the format's title fields (or, without
// them, its heading fields) grouped into lines, each item in its own font,
// the first bold.
void StpHtmlKopf(CListe& liste, const CStp& stp, const CStpLayout& layout)
{
    std::vector<CStpKopfEintrag> eintraege;
    std::vector<CSchrift> schriften;
    std::vector<std::string> texte;
    const auto hinzu = [&](char art, int x, int y, int prozent, const std::string& text, bool eigenesFlag) {
        CSchrift schrift;
        schrift.CopyScaled(stp.m_aSchriften[CStp::kBasisSchrift], prozent);
        CStpKopfEintrag eintrag;
        eintrag.cArt = art;
        eintrag.nX = x;
        eintrag.nY = y;
        eintrag.nHoehe = schrift.m_nGroesse * 10 / 72;  // tenths of a point in 0.01 inch
        eintrag.bFlag1 = eigenesFlag;
        eintrag.nIndex = static_cast<int>(texte.size());
        eintraege.push_back(eintrag);
        schriften.push_back(schrift);
        texte.push_back(text);
    };
    for (const auto& feld : stp.m_aTitelFelder)
        hinzu(feld->m_cArt, feld->m_nX, feld->m_nY, feld->m_nProzent, feld->GetUeberschriftText(layout),
              (feld->m_nOptionen & 1) != 0);
    if (stp.m_aTitelFelder.empty())
        for (const CStpKopfFeld& feld : stp.m_aKopfFelder)
            hinzu(' ', feld.position.x, feld.position.y, feld.prozent, layout.KopfFeldText(feld.text), false);
    if (eintraege.empty() && layout.m_pElement != nullptr)
        hinzu(' ', 0, 0, 100, layout.m_pElement->m_strName, false);
    GruppiereKopfEintraege(eintraege);
    bool erster = true;
    for (const CStpKopfEintrag& eintrag : eintraege) {
        const std::string& text = texte[static_cast<std::size_t>(eintrag.nIndex)];
        if (eintrag.bAusgeschlossen || text.empty())
            continue;
        if (!erster)
            WriteHtml(liste, "&nbsp;");
        int flags = eintrag.cArt == 't' && !eintrag.bFlag1 ? 9 : 8;
        if (erster)
            flags |= htmlfont::kNeu;
        SetHtmlFont(liste, schriften[static_cast<std::size_t>(eintrag.nIndex)], flags);
        WriteHtmlText(liste, text, 1);
        erster = false;
    }
}

// The format's legend lists of the element below its table: the footnotes
// and the abbreviations, as the format places them; their tables carry no
// footer of their own.
void StpHtmlLegenden(CListe& liste, CStpLayout& layout, const CStp& stp)
{
    const int art = stp.m_nFormat <= 10 ? 2 : 1;
    const CListeAktuell aktuell = ListeAktuell();
    CListe legende;
    legende.m_pSchrift = &stp.m_aSchriften[CStp::kBasisSchrift];
    if (stp.GetLegendenLage() > 0) {
        layout.SammleLegende(art);
        layout.OrdneLegende();
        layout.LegendeInListe(legende);
    }
    if (stp.m_nKuerzelLage > 0) {
        layout.SammleLegende(art + 4);
        layout.OrdneLegende();
        layout.KuerzelInListe(legende);
        layout.SammleLegende(art);
    }
    CListeHtml& html = *liste.m_pHtml;
    const bool ohneFuss = std::exchange(html.bOhneFuss, true);
    WriteHtmlZeilen(liste, legende);
    html.bOhneFuss = ohneFuss;
    ListeAktuell() = aktuell;
}

}  // namespace

bool HtmlAusgabeLaeuft() { return TheHtmlTabelle().IsAktiv(); }

void HtmlZelle(int zeile, int spalte) { HtmlSetZelle(zeile, spalte); }

void HtmlSpan(int anzahl, int art)
{
    if (anzahl > 1) HtmlSetSpan(anzahl, art == 1 ? CHtmlTabelle::kSpalten : 0);
}

void HtmlTeil(int teil, int teile) { TheHtmlTabelle().SetTeil(teil, teile); }

void HtmlZelleSchreiben(const CSchrift& schrift, std::string_view text, int htmlZeile, int htmlSpalte,
                        const CStpZelle* zelle, int optionen)
{
    CHtmlTabelle& tabelle = TheHtmlTabelle();
    if (!tabelle.IsAktiv() || text.empty()) return;
    std::optional<std::uint32_t> farbe;
    if (zelle != nullptr) {
        if (zelle->m_nSplitAnzahl > 0) tabelle.SetTeil(zelle->m_nSplitIndex, zelle->m_nSplitAnzahl);
        if (zelle->m_bEigeneFarbe) farbe = zelle->m_nHintergrund;
    }
    int flags = 0;
    if ((optionen & kHtmlNeueZeile) != 0) flags |= CHtmlTabelle::kNeueZeile;
    if ((optionen & kHtmlLeerUmbruch) != 0) flags |= CHtmlTabelle::kLeerUmbruch;
    tabelle.AddText(&schrift, text, htmlZeile, htmlSpalte, farbe, flags);
}

bool CStpLayout::ZeilenDoppelt() const
{
    return (m_nFlags & kHtml) != 0 && m_pStp->HatFlag(CStp::kMarkierte) && !IsMinutenLayout();
}

int CStpLayout::GetKopfZeilen(int item) const
{
    const int code = m_nLayoutCode;
    const bool zweiZeilen = (code == 20 && m_pStp->HatFlag(stpopt::kWochentagZeile)) ||
                            (code == 11 && m_pStp->HatFlag(stpopt::kWochenKopf));
    const bool haelften = (m_nFlags & kZeitQuer) != 0 && item % 4 == 0 && ZeilenDoppelt();
    return (zweiZeilen ? 2 : 1) + (haelften ? 1 : 0);
}

int CStpLayout::GetZeilenFaktor(int flags) const
{
    return (m_nFlags & kZeitLaengs) != 0 && (flags & 2) == 0 && ZeilenDoppelt() ? 2 : 1;
}

bool CStpLayout::StartHtmlSeite(CListe& liste, std::size_t position, CStpEl* naechstes)
{
    const bool mitNamen = m_nLayoutCode <= 11 && m_pElement != nullptr;
    const std::string schluessel = mitNamen ? m_pElement->m_strName : std::string();
    const std::string titel = mitNamen ? m_pElement->m_strLangname : std::string();
    const std::string naechster = mitNamen && naechstes != nullptr ? naechstes->m_strName : std::string();
    if (!NewHtmlPage(liste, schluessel, titel, naechster, static_cast<int>(position) + 1, 0))
        return false;
    WriteHtmlLine(liste, "</font>");
    liste.m_pHtml->bKopfSchrift = false;
    if (m_nLayoutCode <= 11) {
        StpHtmlKopf(liste, *m_pStp, *this);
        WriteHtmlLine(liste, "</font>");
        WriteHtmlLine(liste, "<BR>");
    }
    return true;
}

namespace {

// The format's own HTML values and the user's table attributes of the
// HTML settings; the whole cell width only counts with extended formatting.
void StpHtmlWerte(CHtmlTabellenFormat& format, const CStpHtml& werte)
{
    format.nLabelBreite = werte.nZeilenKopfBreite;
    format.nLabelAusrichtung = werte.nZeilenKopfAusrichtung;
    format.nPeriodenBreite = werte.nSpaltenBreite;
    format.nPeriodenHoehe = werte.nZellenHoehe;
    format.nPeriodenAusrichtung = werte.nStundeAusrichtung;
    format.bErweitert = werte.nErweitert != 0;
    format.bGanzeBreite = format.bErweitert && werte.nGanzeBreite != 0;
    format.bUmbruch = werte.nUmbruch != 0;
    format.strTabellenAttribute = TheInfoEinstellungen().m_strTabellenAttribute;
}

}  // namespace

bool CStpLayout::WriteHtml(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr) return false;
    const std::vector<CStpEl*> elemente = m_apAuswahl;
    const int code = m_nLayoutCode;
    const bool jeElement = code == 1 || code == 10 || code == 11;
    const std::size_t seiten = jeElement ? elemente.size() : 1;
    const bool ziel = InfoAusgabeZiel().has_value();
    CStpHtmlFlaeche flaeche;
    const int flagsVorher = m_nFlags;
    m_nFlags |= kHtml;
    html->bStundenplan = true;
    bool alle = true;
    for (std::size_t i = 0; i < seiten; ++i) {
        CStpEl* element = jeElement ? elemente[i] : m_pElement;
        if (jeElement) {
            m_pElement = element;
            m_pLetztesElement = nullptr;
            ElementAufbauen();
        }
        CStpEl* naechstes = jeElement && i + 1 < seiten ? elemente[i + 1] : nullptr;
        if (!StartHtmlSeite(liste, i, naechstes)) {
            alle = false;
            break;
        }

        // The whole grid in one table: the heading row and column and a
        // heading row (column) before every row (column) block.
        m_nErsteZeile = m_nErsteSpalte = 1;
        m_nZeilenProSeite = m_nZeilenTeil = m_nZeilen;
        m_nSpaltenProSeite = m_nSpaltenTeil = m_nSpalten;
        // With the time axis doubled each period takes two table rows or
        // columns.
        const bool spaltenDoppelt = ZeilenDoppelt() && (m_nFlags & kZeitQuer) != 0;
        int zeilen = GetKopfZeilen(0) + GetZeilenFaktor(0) * m_nZeilen;
        for (int r = 2; r <= m_nZeilen; ++r) zeilen += StartsBlock(CStpZelle::kRichtung1, r) ? GetKopfZeilen(1) : 0;
        int spalten = GetZeilenFaktor(0) + (spaltenDoppelt ? 2 : 1) * m_nSpalten;
        for (int s = 2; s <= m_nSpalten; ++s) spalten += StartsBlock(CStpZelle::kRichtung2, s) ? 1 : 0;
        CHtmlTabellenFormat format;
        format.bStundenplan = true;
        format.nKopfZeilen = GetKopfZeilen(0);
        format.nKopfSpalten = GetZeilenFaktor(0);
        StpHtmlWerte(format, m_pStp->m_Html);
        // Colliding lessons side by side: the grid columns take the width
        // of their parts.
        format.bTeile = m_pStp->HatFlag(CStp::kKollisionenEigenesFeld) && (m_nFlags & kZeitQuer) == 0;
        if (TheDaten().GetModusZeichen() == 'M') {
            // Free periods of one element run together along the time axis.
            format.nLeerSpannen = (m_nFlags & kZeitQuer) != 0     ? CHtmlTabellenFormat::kLeerQuer
                                  : (m_nFlags & kZeitLaengs) != 0 ? CHtmlTabellenFormat::kLeerLaengs
                                                                  : CHtmlTabellenFormat::kLeerKeine;
            format.bSchriftZweitesStueck = true;
        }
        TheHtmlTabelle().Init(&liste, zeilen, spalten, format);
        CStpZeichner(*m_pStp, *this, flaeche).DrawStp();
        ::WriteHtml(liste, TheHtmlTabelle().Write());
        HtmlTabellenEnde(liste);
        if (!html->bImSpeicher) StpHtmlLegenden(liste, *this, *m_pStp);
        EndHtmlPage(liste);
        if (html->bFehler) {
            alle = false;
            break;
        }
    }
    // The index page is the chosen file itself; a publication and the
    // copy in memory have none.
    if (alle && !ziel && code <= 11 && !html->bImSpeicher) WriteHtmlIndex(liste);
    alle = alle && !html->bFehler;
    html->bStundenplan = false;
    m_nFlags = flagsVorher;
    return alle;
}

int CStpLayout::ExportHtml(CListe& liste)
{
    const bool alleZeilen = m_pStp->HatFlag(CStp::kLeereZeilenWeg);
    m_pStp->SetFlag(CStp::kLeereZeilenWeg, false);
    int ergebnis = 1;
    if (m_pStp->m_nFormat != 94 &&
        liste.BeginHtml(m_pStp->m_strName, &m_pStp->m_aSchriften[CStp::kBasisSchrift]) != 0) {
        const bool geschrieben = WriteHtml(liste);
        ergebnis = EndListeHtml(liste) && geschrieben ? 0 : 1;
    }
    m_pStp->SetFlag(CStp::kLeereZeilenWeg, alleZeilen);
    return ergebnis;
}
