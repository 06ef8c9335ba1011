#include "base/seitenlayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/ascizeilen.h"
#include "base/fixfeld.h"

namespace {

// The "DR" fields: column, width, largest value.
struct CDrFeld {
    int spalte;
    int breite;
    int groesstes;
};
constexpr CDrFeld kOrientierung{2, 1, 1};
constexpr CDrFeld kOben{3, 3, 99};
constexpr CDrFeld kUnten{6, 3, 99};
constexpr CDrFeld kLinks{9, 3, 99};
constexpr CDrFeld kRechts{12, 3, 99};
constexpr CDrFeld kExtra{15, 1, 1};

int LiesFeld(std::string_view line, const CDrFeld& feld)
{
    if (line.size() <= static_cast<std::size_t>(feld.spalte)) return 0;
    const std::string_view text = line.substr(static_cast<std::size_t>(feld.spalte),
                                              static_cast<std::size_t>(feld.breite));
    const std::string kopie(text);
    const int wert = ParseFixedInt(kopie.c_str(), static_cast<int>(kopie.size()));
    return std::clamp(wert, 0, feld.groesstes);
}

void SchreibFeld(std::string& line, const CDrFeld& feld, int wert)
{
    if (wert == 0) return;
    const std::string zahl = std::to_string(wert);
    line.replace(static_cast<std::size_t>(feld.spalte),
                 std::min<std::size_t>(zahl.size(), static_cast<std::size_t>(feld.breite)),
                 zahl.substr(0, static_cast<std::size_t>(feld.breite)));
}

// a * b / c rounded to the nearest integer, 0 for c == 0.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return 0;
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

}  // namespace

void CSeitenLayout::SetRaender(int links, int oben, int rechts, int unten)
{
    m_nRandLinks = links;
    m_nRandOben = oben;
    m_nRandRechts = rechts;
    m_nRandUnten = unten;
}

void CSeitenLayout::ReadRecord(std::string_view line)
{
    m_nOrientierung = LiesFeld(line, kOrientierung);
    m_nRandOben = LiesFeld(line, kOben);
    m_nRandUnten = LiesFeld(line, kUnten);
    m_nRandLinks = LiesFeld(line, kLinks);
    m_nRandRechts = LiesFeld(line, kRechts);
    m_nExtra = LiesFeld(line, kExtra);
}

std::string CSeitenLayout::RecordText() const
{
    std::string line(kSatzBreite, ' ');
    line.replace(0, 2, "DR");
    SchreibFeld(line, kOrientierung, m_nOrientierung);
    SchreibFeld(line, kOben, m_nRandOben);
    SchreibFeld(line, kUnten, m_nRandUnten);
    SchreibFeld(line, kLinks, m_nRandLinks);
    SchreibFeld(line, kRechts, m_nRandRechts);
    SchreibFeld(line, kExtra, m_nExtra);
    return line;
}

void CSeitenLayout::WriteRecord(CAsciZeilen& zeilen) const
{
    zeilen.AddLine(RecordText(), kSatzBreite);
}

std::string CSeitenLayout::ToString() const
{
    const std::array<int, 10> werte{m_nRandOben,  m_nOffsetOben,   m_nRandUnten, m_nRandLinks,
                                    m_nOffsetLinks, m_nRandRechts, m_nOrientierung, m_nExtra,
                                    m_nRandQuer,  m_nRandHoch};
    std::string text;
    for (const int wert : werte) {
        text += std::to_string(wert);
        text += ',';
    }
    return text;
}

void CSeitenLayout::FromString(std::string_view text)
{
    const CSeitenLayout standard;
    const std::array<int*, 10> felder{&m_nRandOben,   &m_nOffsetOben,   &m_nRandUnten,
                                      &m_nRandLinks,  &m_nOffsetLinks,  &m_nRandRechts,
                                      &m_nOrientierung, &m_nExtra,      &m_nRandQuer,
                                      &m_nRandHoch};
    const std::array<int, 10> standards{standard.m_nRandOben,    standard.m_nOffsetOben,
                                        standard.m_nRandUnten,   standard.m_nRandLinks,
                                        standard.m_nOffsetLinks, standard.m_nRandRechts,
                                        standard.m_nOrientierung, standard.m_nExtra,
                                        standard.m_nRandQuer,    standard.m_nRandHoch};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (pos >= text.size()) {
            *felder[i] = standards[i];
            continue;
        }
        const std::size_t komma = text.find(',', pos);
        const std::string_view zahl =
            text.substr(pos, komma == std::string_view::npos ? std::string_view::npos : komma - pos);
        *felder[i] = TextToInt(zahl);
        pos = komma == std::string_view::npos ? text.size() : komma + 1;
    }
}

CPoint CSeitenLayout::ZuSeite(CPoint geraet) const
{
    return {MulDiv(geraet.x, m_Masse.breiteMm * 1000, 254 * m_Masse.breitePx),
            -MulDiv(geraet.y, m_Masse.hoeheMm * 1000, 254 * m_Masse.hoehePx)};
}

CPoint CSeitenLayout::ZuGeraet(CPoint seite) const
{
    return {MulDiv(seite.x, 254 * m_Masse.breitePx, m_Masse.breiteMm * 1000),
            -MulDiv(seite.y, 254 * m_Masse.hoehePx, m_Masse.hoeheMm * 1000)};
}

void CSeitenLayout::CalcPage(const CGeraetMasse& masse)
{
    m_Masse = masse;
    if (masse.orientierung >= 0 && masse.orientierung != m_nOrientierung) {
        std::swap(m_Masse.breiteMm, m_Masse.hoeheMm);
        std::swap(m_Masse.breitePx, m_Masse.hoehePx);
    }
    const CGeraetMasse& m = m_Masse;

    m_nRandQuer = 1;
    m_nRandHoch = 1;
    m_nRandOben = std::max(m_nRandOben, m_nRandHoch);
    m_nRandUnten = std::max(m_nRandUnten, m_nRandHoch);
    m_nRandLinks = std::max(m_nRandLinks, m_nRandQuer);
    m_nRandRechts = std::max(m_nRandRechts, m_nRandQuer);

    const CPoint groesse = ZuSeite({m.breitePx, m.hoehePx});
    m_szDruck = {groesse.x, groesse.y};
    m_nOffsetOben = m.hoeheMm != 0 ? (m_nRandOben - m_nRandHoch) * m_szDruck.cy / m.hoeheMm : 0;
    m_nOffsetLinks = m.breiteMm != 0 ? (m_nRandLinks - m_nRandQuer) * m_szDruck.cx / m.breiteMm : 0;

    const auto anteil = [](int rand, int px, int mm) { return mm != 0 ? rand * px / mm : 0; };
    m_rcGeraet.left = anteil(m_nRandLinks - m_nRandQuer, m.breitePx, m.breiteMm);
    m_rcGeraet.right = m.breitePx - anteil(m_nRandRechts - m_nRandQuer, m.breitePx, m.breiteMm);
    m_rcGeraet.top = anteil(m_nRandOben - m_nRandHoch, m.hoehePx, m.hoeheMm);
    m_rcGeraet.bottom = m.hoehePx - anteil(m_nRandUnten - m_nRandHoch, m.hoehePx, m.hoeheMm);

    const CPoint rest = ZuSeite({m.breitePx - m_rcGeraet.left, m.hoehePx - m_rcGeraet.top});
    m_szDruck = {rest.x, rest.y};
    const CPoint obenLinks = ZuSeite({m_rcGeraet.left, m_rcGeraet.top});
    const CPoint untenRechts = ZuSeite({m_rcGeraet.right, m_rcGeraet.bottom});
    m_rcSeite = {obenLinks.x, obenLinks.y, untenRechts.x, untenRechts.y};
}

CPoint CSeitenLayout::SetOrigin(int x, int y)
{
    m_ptUrsprung = {m_nOffsetLinks + x, m_nOffsetOben + y};
    m_ptBasis = m_ptUrsprung;
    m_ptUrsprungGeraet = ZuGeraet(m_ptUrsprung);
    m_ptBasisGeraet = m_ptUrsprungGeraet;
    m_ptZeichen = m_ptUrsprung;
    return m_ptUrsprungGeraet;
}

CPoint CSeitenLayout::MoveOrigin(int x, int y)
{
    m_ptUrsprung = {m_ptBasis.x + x, m_ptBasis.y + y};
    m_ptUrsprungGeraet = ZuGeraet(m_ptUrsprung);
    m_ptZeichen = m_ptUrsprung;
    return m_ptUrsprungGeraet;
}

CPoint CSeitenLayout::OriginFromCurrent(int x, int y) const
{
    return ZuGeraet({m_ptUrsprung.x + x, m_ptUrsprung.y + y});
}

CPoint CSeitenLayout::MoveOriginFromCurrent(int x, int y)
{
    m_ptZeichen = {m_ptUrsprung.x + x, m_ptUrsprung.y + y};
    return ZuGeraet(m_ptZeichen);
}

CPoint CSeitenLayout::RestoreOrigin()
{
    m_ptZeichen = m_ptBasis;
    return m_ptBasisGeraet;
}
