#include "report/htmltabelle.h"

#include <algorithm>

#include "model/schule.h"
#include "report/liste.h"
#include "report/listehtml.h"

namespace {

std::string HtmlTabAusrichtung(int wert)
{
    if (wert == 1) return " align=left";
    if (wert == 3) return " align=right";
    return " align=center";
}

// A fragment's text escaped once; a fragment whose blanks break the line gets
// the writer's own "<BR>" in their place.
std::string HtmlTabText(const CHtmlText& text)
{
    std::string aus = HtmlMaskiert(text.strText);
    if (!text.bLeerUmbruch) return aus;
    std::string umbrochen;
    for (const char c : aus) umbrochen += c == ' ' ? std::string("<BR>") : std::string(1, c);
    return umbrochen;
}

// A fragment's text as the line writer writes it: bold (when allowed and
// the current font is bold) and struck out as the current font is; a
// fragment without a font of its own takes neither.
std::string HtmlTabStueck(CListeHtml& zustand, const CHtmlText& text, bool fettErlaubt, bool kursiv)
{
    const bool fett = fettErlaubt && !text.bOhneSchrift && zustand.aktSchrift.m_nGewicht > 400;
    const bool durch = !text.bOhneSchrift && zustand.aktSchrift.HasFlag(CSchrift::kDurchgestrichen);
    std::string aus = kursiv ? "<i>" : "";
    aus += fett ? "<B>" : "";
    aus += durch ? "<strike>" : "";
    aus += HtmlTabText(text);
    aus += durch ? "</strike>" : "";
    aus += fett ? "</B>" : "";
    aus += kursiv ? "</i>" : "";
    return HtmlZeile(zustand, aus);
}

}  // namespace

CHtmlTabelle& TheHtmlTabelle() { return TheSchule().Teil<CHtmlTabelle>(); }

void CHtmlTabelle::Init(CListe* liste, int zeilen, int spalten, CHtmlTabellenFormat format)
{
    m_pListe = liste;
    m_Format = std::move(format);
    m_nZeilen = std::max(zeilen, 0);
    m_nSpalten = std::max(spalten, 0);
    m_aZellen.assign(static_cast<std::size_t>(m_nZeilen) * static_cast<std::size_t>(m_nSpalten), CHtmlZelle{});
    for (int z = 1; z <= m_nZeilen; ++z) {
        for (int s = 1; s <= m_nSpalten; ++s) {
            CHtmlZelle& zelle = m_aZellen[static_cast<std::size_t>((z - 1) * m_nSpalten + s - 1)];
            zelle.nZeile = static_cast<std::int16_t>(z);
            zelle.nSpalte = static_cast<std::int16_t>(s);
        }
    }
    m_pAktZelle = nullptr;
    m_nMaxPosition = 0;
}

CHtmlZelle* CHtmlTabelle::SetZelle(int zeile, int spalte)
{
    m_pAktZelle = nullptr;
    if (!IsAktiv() || zeile < 1 || spalte < 1 || zeile > m_nZeilen || spalte > m_nSpalten) return nullptr;
    m_pAktZelle = &m_aZellen[static_cast<std::size_t>((zeile - 1) * m_nSpalten + spalte - 1)];
    return m_pAktZelle;
}

const CHtmlZelle* CHtmlTabelle::Zelle(int zeile, int spalte) const
{
    if (zeile < 1 || spalte < 1 || zeile > m_nZeilen || spalte > m_nSpalten) return nullptr;
    return &m_aZellen[static_cast<std::size_t>((zeile - 1) * m_nSpalten + spalte - 1)];
}

void CHtmlTabelle::SetTeil(int teil, int teile)
{
    if (m_pAktZelle == nullptr) return;
    teile = std::clamp(teile, 0, 3);
    m_pAktZelle->nTeile = static_cast<std::uint8_t>(std::max<int>(m_pAktZelle->nTeile, teile));
    m_pAktZelle->nAktTeil = static_cast<std::uint8_t>(teile == 0 ? 0 : std::clamp(teil - 1, 0, teile - 1));
}

void CHtmlTabelle::AddText(const CSchrift* schrift, std::string_view text, int zeile, int position,
                           std::optional<std::uint32_t> elementFarbe, int flags)
{
    if (m_pAktZelle == nullptr || text.empty()) return;
    CHtmlTeil& teil = m_pAktZelle->teile[m_pAktZelle->nAktTeil];
    CHtmlText stueck;
    stueck.strText = text;
    if (schrift != nullptr) stueck.schrift = *schrift;
    stueck.bOhneSchrift = schrift == nullptr;
    stueck.bLeerUmbruch = (flags & kLeerUmbruch) != 0;
    if ((flags & kNeueZeile) != 0) {
        const int letzte = teil.texte.empty() ? 0 : teil.texte.back().nZeile;
        stueck.nZeile = static_cast<std::uint8_t>(letzte + 1);
        stueck.nPosition = 1;
    } else {
        stueck.nZeile = static_cast<std::uint8_t>(std::clamp(zeile, 0, 255));
        stueck.nPosition = static_cast<std::uint8_t>(std::clamp(position, 0, 255));
    }
    m_nMaxPosition = std::max<int>(m_nMaxPosition, stueck.nPosition);
    m_pAktZelle->nFlags |= static_cast<std::uint8_t>(flags & 6);
    if (elementFarbe && !teil.elementFarbe) teil.elementFarbe = elementFarbe;
    teil.texte.push_back(std::move(stueck));
}

void CHtmlTabelle::SetSpanne(int laenge, int flags)
{
    if (m_pAktZelle == nullptr) return;
    CHtmlTeil& teil = m_pAktZelle->teile[m_pAktZelle->nAktTeil];
    teil.nSpanne = static_cast<std::uint8_t>(std::clamp(laenge, 0, 255));
    teil.nFlags = static_cast<std::uint8_t>((teil.nFlags & ~(CHtmlTeil::kSpaltenSpanne | CHtmlTeil::kZeilenSpanne)) |
                                            ((flags & kSpalten) != 0 ? CHtmlTeil::kSpaltenSpanne : CHtmlTeil::kZeilenSpanne));
    if ((flags & kGruppe) != 0) m_pAktZelle->nFlags |= CHtmlZelle::kGruppenStart;
}

void CHtmlTabelle::SpannenNormalisieren()
{
    for (int z = 1; z <= m_nZeilen; ++z) {
        for (int s = 1; s <= m_nSpalten; ++s) {
            CHtmlZelle& zelle = m_aZellen[static_cast<std::size_t>((z - 1) * m_nSpalten + s - 1)];
            // The first part's span is the cell's (it is given while the
            // cell is still whole) and covers whole cells; a later part's
            // own span covers the same part of its neighbours.
            for (int p = 0; p < std::max<int>(zelle.nTeile, 1); ++p) {
                CHtmlTeil& teil = zelle.teile[static_cast<std::size_t>(p)];
                if ((teil.nFlags & CHtmlTeil::kGedeckt) != 0 || teil.nSpanne <= 1) continue;
                const bool quer = (teil.nFlags & CHtmlTeil::kSpaltenSpanne) != 0;
                // A span runs no further than the table and stops at a
                // cell that starts a group.
                int laenge = std::min<int>(teil.nSpanne, quer ? m_nSpalten - s + 1 : m_nZeilen - z + 1);
                for (int k = 1; k < laenge; ++k) {
                    CHtmlZelle& gedeckt = m_aZellen[static_cast<std::size_t>(
                        quer ? (z - 1) * m_nSpalten + s + k - 1 : (z + k - 1) * m_nSpalten + s - 1)];
                    if ((gedeckt.nFlags & CHtmlZelle::kGruppenStart) != 0) {
                        laenge = k;
                        break;
                    }
                    for (std::size_t w = 0; w < gedeckt.teile.size(); ++w) {
                        if (p != 0 && w != static_cast<std::size_t>(p)) continue;
                        gedeckt.teile[w].texte.clear();
                        gedeckt.teile[w].nFlags |= CHtmlTeil::kGedeckt;
                    }
                    gedeckt.nTeile = std::max(gedeckt.nTeile, zelle.nTeile);
                }
                teil.nSpanne = static_cast<std::uint8_t>(laenge);
            }
        }
    }
}

void CHtmlTabelle::LeereZellenSpannen()
{
    if (m_Format.nLeerSpannen == CHtmlTabellenFormat::kLeerKeine) return;
    const bool quer = m_Format.nLeerSpannen == CHtmlTabellenFormat::kLeerQuer;
    // A cell that may take part: not split, not covered, no span of its
    // own and no text.
    const auto leer = [](const CHtmlZelle& zelle) {
        const CHtmlTeil& teil = zelle.teile[0];
        return zelle.nTeile <= 1 && (teil.nFlags & CHtmlTeil::kGedeckt) == 0 && teil.nSpanne <= 1 && teil.texte.empty();
    };
    for (int z = m_Format.nKopfZeilen + 1; z <= m_nZeilen; ++z) {
        for (int s = m_Format.nKopfSpalten + 1; s <= m_nSpalten; ++s) {
            CHtmlZelle& zelle = m_aZellen[static_cast<std::size_t>((z - 1) * m_nSpalten + s - 1)];
            if (!leer(zelle)) continue;
            const int rest = quer ? m_nSpalten - s + 1 : m_nZeilen - z + 1;
            int laenge = 1;
            while (laenge < rest && laenge < 255) {
                CHtmlZelle& naechste = m_aZellen[static_cast<std::size_t>(
                    quer ? (z - 1) * m_nSpalten + s + laenge - 1 : (z + laenge - 1) * m_nSpalten + s - 1)];
                if ((naechste.nFlags & CHtmlZelle::kGruppenStart) != 0 || !leer(naechste)) break;
                naechste.teile[0].nFlags |= CHtmlTeil::kGedeckt;
                ++laenge;
            }
            if (laenge > 1) {
                CHtmlTeil& teil = zelle.teile[0];
                teil.nSpanne = static_cast<std::uint8_t>(laenge);
                teil.nFlags |= quer ? CHtmlTeil::kSpaltenSpanne : CHtmlTeil::kZeilenSpanne;
            }
        }
    }
}

std::string CHtmlTabelle::Write(int flags)
{
    std::string aus;
    if (m_Format.bStundenplan && !m_Format.strTabellenAttribute.empty()) {
        aus = "<TABLE " + m_Format.strTabellenAttribute + ">\n";
    } else if ((flags & kWeiss) != 0) {
        aus = "<TABLE border=\"1\" bgcolor=\"#FFFFFF\" color=\"#000000\" cellpadding=\"1\" cellspacing=\"1\">\n";
    } else {
        aus = std::string("<TABLE border=\"3\" rules=\"all\"") +
              (m_Format.bStundenplan && m_Format.bFormatFaerbt ? "" : " bgcolor=\"#E7E7E7\"") +
              " cellpadding=\"1\" cellspacing=\"1\">\n";
    }
    SpannenNormalisieren();
    LeereZellenSpannen();
    m_bSechsSpalten = InTeilen();
    CListeHtml eigener;
    m_pZustand = m_pListe != nullptr && m_pListe->m_pHtml ? m_pListe->m_pHtml.get() : &eigener;
    for (int z = 1; z <= m_nZeilen; ++z) {
        aus += "<TR>\n";
        bool geschrieben = false;
        for (int s = 1; s <= m_nSpalten; ++s) {
            const std::string zelle = ZelleSchreiben(m_aZellen[static_cast<std::size_t>((z - 1) * m_nSpalten + s - 1)]);
            geschrieben = geschrieben || !zelle.empty();
            aus += zelle;
        }
        if (!geschrieben) aus += "<TD> </TD>\n";
        aus += "</TR>\n";
    }
    aus += "</TABLE>\n";
    m_pZustand = nullptr;
    m_bSechsSpalten = false;
    m_aZellen.clear();
    m_pAktZelle = nullptr;
    m_pListe = nullptr;
    m_nZeilen = m_nSpalten = 0;
    return aus;
}

bool CHtmlTabelle::InTeilen() const
{
    // A table with a cell drawn in parts takes the layout of parts as well,
    // so that no part's texts are lost.
    return m_Format.bTeile ||
           std::any_of(m_aZellen.begin(), m_aZellen.end(), [](const CHtmlZelle& zelle) { return zelle.nTeile > 1; });
}

int CHtmlTabelle::TeilFaktor(const CHtmlZelle& zelle)
{
    if (zelle.nTeile == 2) return 3;
    return zelle.nTeile == 3 ? 2 : 6;
}

std::string CHtmlTabelle::ZelleSchreiben(const CHtmlZelle& zelle) const
{
    if (!m_bSechsSpalten || zelle.nTeile <= 1) {
        const CHtmlTeil& teil = zelle.teile[0];
        if ((teil.nFlags & CHtmlTeil::kGedeckt) != 0) return {};
        return TeilSchreiben(zelle, teil);
    }
    // A cell in parts: each part not covered is a cell of its own.
    std::string aus;
    for (int k = 0; k < zelle.nTeile; ++k) {
        const CHtmlTeil& teil = zelle.teile[static_cast<std::size_t>(k)];
        if ((teil.nFlags & CHtmlTeil::kGedeckt) == 0) aus += TeilSchreiben(zelle, teil);
    }
    return aus;
}

std::string CHtmlTabelle::Spannen(const CHtmlZelle& zelle, const CHtmlTeil& teil) const
{
    // A part without a span of its own takes the cell's.
    const CHtmlTeil& spanne = teil.nSpanne > 1 ? teil : zelle.teile[0];
    int spalten = 1;
    int zeilen = 1;
    if (spanne.nSpanne > 1) ((spanne.nFlags & CHtmlTeil::kSpaltenSpanne) != 0 ? spalten : zeilen) = spanne.nSpanne;
    // Right of the heading columns every grid column is six HTML columns: a
    // cell spans its grid columns times the width of one of its parts.
    if (m_bSechsSpalten && zelle.nSpalte > m_Format.nKopfSpalten) spalten *= TeilFaktor(zelle);
    std::string aus;
    if (spalten > 1) aus += " colspan=" + std::to_string(spalten);
    if (zeilen > 1) aus += " rowspan=" + std::to_string(zeilen);
    return aus;
}

std::string CHtmlTabelle::Attribute(const CHtmlZelle& zelle, const CHtmlTeil& teil) const
{
    std::string aus = Spannen(zelle, teil);
    const bool hatText = !teil.texte.empty();
    if (!m_Format.bStundenplan) return aus + " align=center";
    const bool kopfZeile = zelle.nZeile <= m_Format.nKopfZeilen;
    const bool labelSpalte = zelle.nSpalte == 1;
    const std::string nowrap = m_Format.bUmbruch ? "" : " nowrap=1";
    if (labelSpalte) {
        aus += kopfZeile ? " align=center" : HtmlTabAusrichtung(m_Format.nLabelAusrichtung);
        if (!kopfZeile && m_Format.nPeriodenHoehe > 0) aus += " height=\"" + std::to_string(m_Format.nPeriodenHoehe) + "\"";
        if (m_Format.nLabelBreite > 0 && zelle.nZeile == 1) {
            aus += " width=\"" + std::to_string(m_Format.nLabelBreite) + "\"" + nowrap;
        }
        return aus;
    }
    if (!hatText) return aus;
    aus += kopfZeile ? " align=center" : HtmlTabAusrichtung(m_Format.nPeriodenAusrichtung);
    if (kopfZeile && zelle.nZeile == m_Format.nKopfZeilen) {
        if (m_Format.nPeriodenBreite > 0) aus += " width=\"" + std::to_string(m_Format.nPeriodenBreite) + "\"";
        return aus + nowrap;
    }
    aus += nowrap;
    const bool inhalt = !kopfZeile && zelle.nSpalte > m_Format.nKopfSpalten;
    if (inhalt && !m_Format.bFormatFaerbt && m_Format.bErweitert && teil.elementFarbe) {
        aus += " bgcolor=\"#" + HtmlFarbe(*teil.elementFarbe) + "\"";
    }
    return aus;
}

std::string CHtmlTabelle::TeilSchreiben(const CHtmlZelle& zelle, const CHtmlTeil& teil) const
{
    const bool inhalt = m_Format.bStundenplan && zelle.nZeile > m_Format.nKopfZeilen && zelle.nSpalte > m_Format.nKopfSpalten;
    std::string aus = "<TD" + Attribute(zelle, teil) + ">";
    if (teil.texte.empty()) return aus + "&nbsp;</TD>\n";
    aus += Texte(teil, inhalt && m_Format.bErweitert);
    return aus + HtmlZeile(*m_pZustand, "</TD>");
}

std::string CHtmlTabelle::Texte(const CHtmlTeil& teil, bool erweitert) const
{
    CListeHtml& zustand = *m_pZustand;
    std::string aus;
    if (!erweitert) {
        // The first fragment after its font tag, the others on its line or
        // after a break.
        for (std::size_t i = 0; i < teil.texte.size(); ++i) {
            const CHtmlText& text = teil.texte[i];
            if (i > 0) aus += text.nZeile == teil.texte[i - 1].nZeile ? "&nbsp;&nbsp;" : "<BR>";
            // The font tag of the cell: its first fragment's, or in the
            // database working mode its second's when it has one.
            const CHtmlText& schriftStueck =
                m_Format.bSchriftZweitesStueck && teil.texte.size() > 1 ? teil.texte[1] : text;
            if (i == 0 && !schriftStueck.bOhneSchrift) {
                const std::string tag =
                    HtmlFontTag(zustand, schriftStueck.schrift, htmlfont::kOhneStandardFarbe | htmlfont::kErzwingen);
                if (!tag.empty()) aus += HtmlZeile(zustand, tag);
            }
            aus += HtmlTabStueck(zustand, text, i == 0, false);
        }
        return aus;
    }
    // Each fragment in a nested cell of its own, a new row per line.
    aus = std::string("<TABLE") + (m_Format.bGanzeBreite ? " width=\"100%\"" : "") + "><TR>";
    const int prozent = m_nMaxPosition > 0 ? 100 / m_nMaxPosition : 0;
    for (std::size_t i = 0; i < teil.texte.size(); ++i) {
        const CHtmlText& text = teil.texte[i];
        if (i > 0 && text.nZeile != teil.texte[i - 1].nZeile) aus += "</TR><TR>";
        aus += "<TD";
        if (prozent > 0) aus += " width=\"" + std::to_string(prozent) + "%\"";
        const bool eigeneFarben = !text.bOhneSchrift && text.schrift.HasFlag(CSchrift::kFarbe);
        if (eigeneFarben && !m_Format.bFormatFaerbt) {
            aus += " bgcolor=\"#" + HtmlFarbe(text.schrift.m_HintergrundFarbe) + "\"";
        }
        aus += ">";
        if (!text.bOhneSchrift) {
            const int flags = eigeneFarben && m_Format.bFormatFaerbt ? htmlfont::kErzwingen | htmlfont::kSchwarz
                                                                      : htmlfont::kErzwingen;
            const std::string tag = HtmlFontTag(zustand, text.schrift, flags);
            if (!tag.empty()) aus += HtmlZeile(zustand, tag);
        }
        aus += HtmlTabStueck(zustand, text, true, !text.bOhneSchrift && text.schrift.HasFlag(CSchrift::kKursiv));
        aus += HtmlZeile(zustand, "</TD>");
    }
    return aus + "</TR></TABLE>";
}

void HtmlSetZelle(int zeile, int spalte) { TheHtmlTabelle().SetZelle(zeile, spalte); }

void HtmlAddText(const CSchrift* schrift, std::string_view text, int zeile, int position,
                 std::optional<std::uint32_t> elementFarbe, int flags)
{
    TheHtmlTabelle().AddText(schrift, text, zeile, position, elementFarbe, flags);
}

void HtmlSetSpan(int laenge, int flags) { TheHtmlTabelle().SetSpanne(laenge, flags); }
