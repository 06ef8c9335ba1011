// Drawing one line of text with a font: colours, shortening to the
// rectangle, alignment and the frame. Lengths and cuts count characters
// (UTF-8 code points), never bytes.

#include <cmath>
#include <numbers>
#include <string>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/utf8.h"
#include "base/zeichenmittel.h"

namespace {

constexpr std::uint32_t kSchwarz = 0x000000;
constexpr std::uint32_t kRgbWeiss = 0xffffff;

// The text without its last character.
void LetztesZeichenWeg(std::string& text)
{
    const std::size_t anzahl = Utf8Zeichenzahl(text);
    text.resize(anzahl == 0 ? 0 : Utf8Anfang(text, anzahl - 1).size());
}

bool IstPunktBei(std::string_view text, std::size_t zeichen)
{
    const std::size_t pos = Utf8Anfang(text, zeichen).size();
    return pos < text.size() && text[pos] == '.';
}

int Hoehe(const CRect& r) { return r.top - r.bottom; }
int Breite(const CRect& r) { return r.right - r.left; }

}  // namespace

int CSchrift::DrawText(CSchriftKontext& kontext, CRect rechteck, std::string_view eingabe, int optionen)
{
    if (eingabe.empty()) return 0;
    CZeichenMittel& mittel = CZeichenMittel::Get();
    Select(kontext, 0);
    if (!IsEqual(mittel.AktuelleBeschreibung())) CreateGdiFont(kontext);

    const bool nurMessen = (optionen & kDtNurMessen) != 0;
    if ((optionen & kDtEinruecken) != 0) {
        rechteck.left += 2 * mittel.W1();
        rechteck.right -= 2 * mittel.W1();
    }

    std::uint32_t farbe = kSchwarz;
    if (HasFlag(kFarbe)) {
        farbe = m_TextFarbe;
        if (!nurMessen) {
            CRect fuellung = rechteck;
            if ((optionen & kDtFuellungTiefer) != 0) {
                fuellung.top -= m_nUnterlaenge;
                fuellung.bottom -= m_nUnterlaenge;
            }
            kontext.Fuellen(fuellung, m_HintergrundFarbe);
        }
    } else if ((optionen & kDtWeiss) != 0 && (optionen & kDtSchwarz) == 0) {
        farbe = kRgbWeiss;
    }

    std::string text(eingabe);
    const auto messen = [&] {
        int breite = kontext.TextBreite(*this, text);
        if (HasFlag(kKursiv)) breite += m_nZeichenBreite / 5;
        return breite;
    };
    int breite = messen();
    CPoint bezug{rechteck.left, rechteck.top};
    const bool vertikal = HasFlag(kVertikal);

    if (vertikal) {
        while (breite + m_nZeichenBreite - Hoehe(rechteck) > 0 && Utf8Zeichenzahl(text) >= 5) {
            while (!text.empty() && text.back() == '.') text.pop_back();
            LetztesZeichenWeg(text);
            text += "..";
            breite = messen();
        }
    } else if (m_nDrehung != 0) {
        const double winkel = m_nDrehung * std::numbers::pi / 1800.0;
        bezug.y = rechteck.bottom + 1 + static_cast<int>(m_nZeilenHoehe * std::cos(winkel));
    } else if (!nurMessen) {
        const bool mitPunkt = (optionen & kDtKuerzenPunkt) != 0;
        const bool mitPunkten = (optionen & kDtKuerzenPunkte) != 0;
        while (breite - Breite(rechteck) >= 2 && !text.empty()) {
            const std::size_t laenge = Utf8Zeichenzahl(text);
            if (laenge <= 1 || (mitPunkt && laenge <= 2) || (mitPunkten && laenge < 5)) break;
            const int n = m_nZeichenBreite > 0 ? (breite - Breite(rechteck)) / m_nZeichenBreite : 0;
            const long neu = n > 5 ? static_cast<long>(laenge) - n / 3 : static_cast<long>(laenge) - 1;
            const std::size_t neueLaenge = neu > 0 ? static_cast<std::size_t>(neu) : 0;
            std::size_t behalten = neueLaenge;
            if (mitPunkt) {
                if (behalten > 0 && IstPunktBei(text, neueLaenge)) --behalten;
            } else if (mitPunkten) {
                behalten = neueLaenge > 0 ? neueLaenge - 1 : 0;
                if (behalten > 0 && IstPunktBei(text, neueLaenge)) --behalten;
            }
            text.resize(Utf8Anfang(text, behalten).size());
            if (text.empty()) break;
            if (mitPunkt) text += ".";
            else if (mitPunkten) text += "..";
            breite = messen();
        }
    }

    if ((optionen & kDtRahmen) != 0 && !nurMessen) {
        kontext.Rahmen({rechteck.left, rechteck.top, rechteck.right, rechteck.bottom - 1}, mittel.W1());
        ++rechteck.left;
    }

    if (m_nDrehung == 0) {
        const bool horizontalZentriert = (optionen & kDtZentriert) != 0 || m_nAusrichtung == kZentriert;
        const bool rechts = (optionen & kDtRechts) != 0 || m_nAusrichtung == kRechts;
        if (!vertikal) {
            bezug.x = horizontalZentriert ? rechteck.left + (Breite(rechteck) - breite) / 2
                      : rechts            ? rechteck.right - 1 - breite
                                          : rechteck.left;
            if ((optionen & kDtVertikalZentriert) != 0) bezug.y = rechteck.top - (Hoehe(rechteck) - m_nZeilenHoehe) / 2;
        } else {
            // Vertical text runs upwards: its length lies along y.
            bezug.y = horizontalZentriert ? rechteck.bottom + (Hoehe(rechteck) - breite) / 2
                      : rechts            ? rechteck.top - 1 - breite
                                          : rechteck.bottom;
            if ((optionen & kDtVertikalZentriert) != 0) bezug.x = rechteck.left + (Breite(rechteck) - m_nZeilenHoehe) / 2;
        }
    }

    const bool grundlinie = (optionen & kDtGrundlinie) != 0;
    CRect clip = rechteck;
    if (grundlinie) {
        if (!vertikal && m_nDrehung == 0) bezug.y = rechteck.bottom;
        clip.bottom -= m_nUnterlaenge;
        clip.top -= m_nUnterlaenge + m_nAbstand;
    }
    if (!nurMessen) kontext.Text(*this, bezug, grundlinie, clip, farbe, text);
    SetFlag(kFarbe, false);
    return breite;
}
