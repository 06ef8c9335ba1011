// The minute grid painted into its matrix: the texts of the records, the
// blocked spans of the rows, the colours of the lesson row and the drop
// range of a drag.

#include <algorithm>

#include "base/minutentext.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"

namespace {

// The partner of a lesson seen from a row's element: for a class the
// teacher of its first coupling line, otherwise the first class of a line
// that holds the element.
const CElement* MinutPartner(const CUnt& unt, const CElement& element)
{
    const auto klasse = [&unt](const CKoppZeile& kopp) -> const CElement* {
        for (std::uint8_t index : kopp.m_aKlaIndex) {
            if (index >= 1 && index <= unt.m_apKla.size()) return unt.m_apKla[index - 1U];
        }
        return nullptr;
    };
    const auto lehrer = [&unt](const CKoppZeile& kopp) -> const CElement* {
        return kopp.m_nLeIndex >= 1 && kopp.m_nLeIndex <= unt.m_apLe.size() ? unt.m_apLe[kopp.m_nLeIndex - 1U] : nullptr;
    };
    for (const CKoppZeile& kopp : unt.m_aKoppZeilen) {
        if (element.m_cArt == 'K') {
            if (klasse(kopp) == nullptr) continue;
            bool hat = false;
            for (std::uint8_t index : kopp.m_aKlaIndex) {
                if (index >= 1 && index <= unt.m_apKla.size() && unt.m_apKla[index - 1U] == &element) hat = true;
            }
            if (hat) return lehrer(kopp);
            continue;
        }
        const bool hat = lehrer(kopp) == &element || CPDlg::ZeilenRaum(unt, kopp) == &element;
        if (hat) return klasse(kopp);
    }
    return nullptr;
}

}  // namespace

std::string CPDlgMinut::MinutenFeldText(const CPDlgZeile& zeile, const CPDlgFeld& feld) const
{
    const std::string marken{feld.aMarken[0], feld.aMarken[1]};
    if (const CUnt* unt = feld.GetErsteUnt()) {
        const CElement* partner = zeile.pElement != nullptr ? MinutPartner(*unt, *zeile.pElement) : nullptr;
        if (partner == nullptr) return marken + " " + std::to_string(unt->m_nNummer);
        const CZrTagDef* def = m_Raster.GetTagDef(feld.nMinTag);
        return marken + " " + partner->m_strName + "     " + std::to_string(unt->m_nNummer) + " " +
               (def != nullptr ? def->m_strKurz : std::string());
    }
    const char m = feld.aMarken[0];
    if (m != '!' && m != '+') return {};
    if (m_bZeichnen && zeile.pUnt != nullptr) return {};
    const int laenge = feld.nMinLaenge;
    const std::string text = MinutesToText(laenge);
    if (m == '!') {
        if (laenge >= 60) return marken + " " + text + " " + marken;
        if (laenge >= 40) return marken + text + marken;
        return "!!!";
    }
    if (laenge >= 75) return marken + " " + text + " " + marken;
    if (laenge >= 65) return marken + text + marken;
    if (laenge >= 50) return std::string(1, m) + text + std::string(1, m);
    return "+++";
}

std::vector<CMinutZelle>& CPDlgMinut::MatrixZeile(int zeile)
{
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    GetGridSize(spalten, feste, erste);
    if (static_cast<int>(m_aMatrix.size()) <= zeile) m_aMatrix.resize(static_cast<std::size_t>(zeile) + 1);
    auto& reihe = m_aMatrix[static_cast<std::size_t>(zeile)];
    reihe.resize(static_cast<std::size_t>(spalten));
    return reihe;
}

const CMinutZelle& CPDlgMinut::GetMinutZelle(int zeile, int spalte) const
{
    static const CMinutZelle leer;
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aMatrix.size()) return leer;
    const auto& reihe = m_aMatrix[static_cast<std::size_t>(zeile)];
    if (spalte < 0 || static_cast<std::size_t>(spalte) >= reihe.size()) return leer;
    return reihe[static_cast<std::size_t>(spalte)];
}

void CPDlgMinut::PaintRows()
{
    m_aMatrix.clear();
    for (int zeile = kErsteDatenZeile; zeile < m_nZeilenBenutzt; ++zeile) PaintRow(zeile);
}

void CPDlgMinut::PaintSpanne(int zeile, int achse, int laenge, const std::string& text, std::uint32_t* hintergrund,
                             bool mitte)
{
    if (laenge <= 0) return;
    auto& reihe = MatrixZeile(zeile);
    const int letzte = std::min(MinutenSpalte(achse + laenge) - 1, static_cast<int>(reihe.size()) - 1);
    for (int spalte = std::max(kFesteSpalten, MinutenSpalte(achse)); spalte <= letzte; ++spalte) {
        CMinutZelle& zelle = reihe[static_cast<std::size_t>(spalte)];
        zelle.strText = text;
        if (hintergrund != nullptr) zelle.nHintergrund = *hintergrund;
        if (mitte) zelle.nAusrichtung = 5;
    }
}

void CPDlgMinut::PaintSperrzeiten(int zeile)
{
    auto& reihe = MatrixZeile(zeile);
    for (std::size_t spalte = kFesteSpalten; spalte < reihe.size(); ++spalte) {
        reihe[spalte] = CMinutZelle{{}, m_nNormalFarbe, m_nTextFarbe, 1};
    }
    CElement* element = Zeile(zeile).pElement;
    if (element == nullptr) return;
    if (element->m_pZeitSpannen == nullptr) element->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    for (const CZeitSpanne& spanne : element->m_pZeitSpannen->m_aSpannen) {
        int von = spanne.m_nBeginn;
        int bis = spanne.Ende();
        if (!ClipToDay(von, bis, m_Modell.Beginn(spanne.m_nTag), m_Modell.Ende(spanne.m_nTag))) continue;
        PaintSpanne(zeile, m_Modell.Achse(spanne.m_nTag, von), bis - von, kSperrText, nullptr, false);
    }
}

void CPDlgMinut::PaintFeld(int zeile, const CPDlgFeld& feld, const std::string& text)
{
    const int spalten = static_cast<int>(MatrixZeile(zeile).size());
    const int erste = MinutenSpalte(feld.nAchse);
    if (erste >= spalten || feld.nMinLaenge == 0) return;
    int laenge = feld.nMinLaenge;
    const int letzte = MinutenSpalte(feld.nAchse + laenge) - 1;
    if (letzte >= spalten) laenge -= MinutenBreite(spalten, letzte);
    std::uint32_t keinRaum = kKeinRaumFarbe;
    const bool frei = text.size() >= 2 && text.front() == '!' && text.back() == '!';
    const bool ohneRaum = frei && (feld.nZustand & CPDlgFeld::kKeinRaum) != 0;
    PaintSpanne(zeile, feld.nAchse, laenge, text, ohneRaum ? &keinRaum : nullptr, (feld.nZustand & CPDlgFeld::kMarkenText) != 0);
    const CUnt* unt = feld.GetErsteUnt();
    if (unt == nullptr || (unt->m_nFlags2 & CUnt::kEigeneFarben) == 0 || m_Fenster.HatFlag(CPDlgFenster::kOhneUntFarben)) {
        return;
    }
    auto& reihe = MatrixZeile(zeile);
    const int bis = std::min(MinutenSpalte(feld.nAchse + laenge) - 1, spalten - 1);
    for (int spalte = std::max(kFesteSpalten, erste); spalte <= bis; ++spalte) {
        reihe[static_cast<std::size_t>(spalte)].nHintergrund = unt->m_nHintergrund;
        reihe[static_cast<std::size_t>(spalte)].nText = unt->m_nVordergrund;
    }
}

void CPDlgMinut::PaintRow(int zeile)
{
    PaintSperrzeiten(zeile);
    CPDlgZeile& z = Zeile(zeile);
    auto& reihe = MatrixZeile(zeile);
    reihe[0].strText = z.strLabel;
    reihe[1].strText = z.strName;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        CPDlgFeld& feld = Feld(zeile, slot);
        const std::string text = MinutenFeldText(z, feld);
        if (feld.apUnt.empty()) {
            if (text.empty()) continue;
            feld.nZustand |= CPDlgFeld::kMarkenText;
        } else {
            feld.nZustand = static_cast<std::uint8_t>(feld.nZustand & ~CPDlgFeld::kMarkenText);
        }
        PaintFeld(zeile, feld, text);
    }
    if (zeile == kUntZeile && z.pUnt != nullptr) PaintUntZeile();
}

void CPDlgMinut::PaintUntZeile()
{
    if (m_nZeilenBenutzt <= kUntZeile || Zeile(kUntZeile).pUnt == nullptr) return;
    auto& reihe = MatrixZeile(kUntZeile);
    for (std::size_t spalte = kFesteSpalten; spalte < reihe.size(); ++spalte) reihe[spalte].nHintergrund = m_nNormalFarbe;
    const int spalten = static_cast<int>(reihe.size());
    const auto faerben = [&](int von, int bis, std::uint32_t farbe) {
        for (int spalte = std::max(kFesteSpalten, von); spalte <= std::min(bis, spalten - 1); ++spalte) {
            reihe[static_cast<std::size_t>(spalte)].nHintergrund = farbe;
        }
    };
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const CPDlgFeld& feld = Feld(kUntZeile, slot);
        if (feld.aMarken[0] != '!' || m_nFreiFarbe == 0) continue;
        const std::uint32_t farbe = (feld.nZustand & CPDlgFeld::kKeinRaum) != 0 ? kKeinRaumFarbe : m_nFreiFarbe;
        faerben(MinutenSpalte(feld.nAchse), MinutenSpalte(feld.nAchse + feld.nMinLaenge) - 1, farbe);
    }
    if (m_nAuswahlSpalte1 > 0) faerben(m_nAuswahlSpalte1, m_nAuswahlSpalte2, m_nAuswahlFarbe);
}

void CPDlgMinut::RedrawRange(int zeile, int spalte, std::uint32_t farbe, int flags)
{
    (void)zeile;
    if (spalte == 0) return;
    if ((flags & 0x01) != 0) farbe = m_nNormalFarbe;
    if (m_nZeilenBenutzt <= kUntZeile) return;
    auto& reihe = MatrixZeile(kUntZeile);
    for (int k = 0; k < m_nAuswahlLaenge / 5; ++k) {
        const int s = spalte + k;
        if (s >= kFesteSpalten && s < static_cast<int>(reihe.size())) reihe[static_cast<std::size_t>(s)].nHintergrund = farbe;
    }
}
