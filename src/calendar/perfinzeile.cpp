// The planning row of one lesson: hours per period, block sizes, the
// block choice of the distribution run and the row's record text.

#include "calendar/perfinzeile.h"

#include <algorithm>
#include <cstdlib>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/unt.h"

namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }

void NummerText(std::string& text, int zahl)
{
    if (zahl != 0) text += std::to_string(zahl);
}

// Fields of the record.
enum ZeilenFeld : int { kFeldNr = 1, kFeldGesamt, kFeldMin, kFeldMax, kFeldGruppe, kFeldBloecke, kFeldFolge, kFeldNull, kFeldPeriode1 };

}  // namespace

int CPerFinZeile::GetUntNr() const { return m_pUnt != nullptr ? m_pUnt->m_nNummer : m_nUntNr; }

int CPerFinZeile::GetStunden(int i) const
{
    return i >= 0 && Index(i) < m_aEintraege.size() ? m_aEintraege[Index(i)].m_nStunden : 0;
}

void CPerFinZeile::SetStunden(int i, int stunden)
{
    if (i < 0 || Index(i) >= m_aEintraege.size()) return;
    CPerFinEintrag& eintrag = m_aEintraege[Index(i)];
    if (eintrag.IstGesperrt()) return;
    eintrag.m_nStunden = static_cast<std::int16_t>(stunden);
    if (stunden == 0) eintrag.m_nFlags = static_cast<std::uint8_t>(eintrag.m_nFlags & ~CPerFinEintrag::kFixiert);
}

void CPerFinZeile::AddStunden(int i, int stunden)
{
    if (i < 0 || Index(i) >= m_aEintraege.size()) return;
    m_aEintraege[Index(i)].m_nStunden = static_cast<std::int16_t>(m_aEintraege[Index(i)].m_nStunden + stunden);
    m_nRest = std::max(0, m_nRest - stunden);
}

bool CPerFinZeile::Normalisieren()
{
    if ((m_nFlags & kNichtGeplant) != 0) return false;
    const int vorher = m_nRest;
    bool geschnitten = false;
    m_nRest = m_nGesamt;
    for (CPerFinEintrag& eintrag : m_aEintraege) {
        if (eintrag.IstGesperrt()) eintrag.m_nStunden = 0;
        if (eintrag.m_nStunden > m_nRest) {
            eintrag.m_nStunden = static_cast<std::int16_t>(m_nRest);
            m_nRest = 0;
            geschnitten = true;
        } else {
            m_nRest -= eintrag.m_nStunden;
        }
        if (eintrag.m_nStunden == 0) eintrag.m_nFlags = static_cast<std::uint8_t>(eintrag.m_nFlags & ~CPerFinEintrag::kFixiert);
    }
    return geschnitten || vorher != m_nRest;
}

void CPerFinZeile::ResetFrei()
{
    m_nRest = m_nGesamt;
    for (CPerFinEintrag& eintrag : m_aEintraege) {
        if (!eintrag.IstFixiert()) {
            eintrag.m_nStunden = 0;
        } else if (eintrag.m_nStunden > m_nRest) {
            eintrag.m_nStunden = static_cast<std::int16_t>(m_nRest);
            m_nRest = 0;
        } else {
            m_nRest -= eintrag.m_nStunden;
        }
    }
}

int CPerFinZeile::FreiePerioden()
{
    int frei = 0;
    // A blocked entry keeps hours the run put there because no period was
    // open to the row (they count in the remaining hours already).
    for (CPerFinEintrag& eintrag : m_aEintraege) {
        if (eintrag.m_nStunden == 0) eintrag.m_nFlags = static_cast<std::uint8_t>(eintrag.m_nFlags & ~CPerFinEintrag::kFixiert);
    }
    for (const CPerFinEintrag& eintrag : m_aEintraege) {
        if (eintrag.IstGesperrt() || eintrag.IstFixiert() || eintrag.m_nStunden >= m_nMax) continue;
        if (eintrag.m_nStunden == 0 || m_nBlock == 1) ++frei;
    }
    return frei;
}

bool CPerFinZeile::IstZerlegbar(int stunden, int anzahl) const
{
    if (stunden == 0) return true;
    if (stunden < 0 || anzahl <= 0) return false;
    for (const int groesse : m_aBloecke) {
        if (groesse <= 0) continue;
        if (groesse > stunden) break;
        if (IstZerlegbar(stunden - groesse, anzahl - 1)) return true;
    }
    return false;
}

int CPerFinZeile::GetBlock(int stunden, int anzahl) const
{
    for (auto it = m_aBloecke.rbegin(); it != m_aBloecke.rend(); ++it) {
        if (*it <= 0 || *it > stunden) continue;
        if (IstZerlegbar(stunden - *it, anzahl - 1)) return *it;
    }
    return 1;
}

void CPerFinZeile::InsertBlock(int groesse)
{
    const auto it = std::lower_bound(m_aBloecke.begin(), m_aBloecke.end(), groesse);
    if (it == m_aBloecke.end() || *it != groesse) m_aBloecke.insert(it, groesse);
}

int CPerFinZeile::FindBlock(int groesse) const
{
    for (std::size_t i = 0; i < m_aBloecke.size(); ++i) {
        if (m_aBloecke[i] == groesse) return static_cast<int>(i);
        if (m_aBloecke[i] > groesse) break;
    }
    return -1;
}

void CPerFinZeile::BerechneBlock()
{
    if (m_nRest == 0 || m_nGesamt == 0) {
        m_nBlock = 0;
        return;
    }
    m_nMin = std::min(std::max(m_nMin, 1), m_nGesamt);
    if (m_nMax < 1 || m_nMax > m_nGesamt) m_nMax = m_nGesamt;
    if (m_nMax < m_nMin) m_nMin = m_nMax;

    const int meiste = m_nRest / m_nMin;
    const int wenigste = (m_nRest + m_nMax - 1) / m_nMax;
    int n = meiste;
    if (wenigste < meiste) {
        if (meiste - wenigste == 1) {
            n = std::abs(m_nRest - m_nMax * wenigste) <= m_nRest - m_nMin * meiste ? meiste : wenigste;
        } else {
            n = (meiste + wenigste) / 2;
        }
    }
    const int frei = FreiePerioden();
    if (frei == 0) {
        m_nBlock = 0;
        return;
    }
    n = std::min(n, frei);
    m_nAnzPerioden = n;
    const int d = m_nMax * n - m_nRest;
    if (d >= m_nMax - m_nMin) {
        m_nBlock = m_nMin;
    } else if (d < 0) {
        m_nBlock = m_nMax;
    } else {
        m_nBlock = m_nMax - d;
    }
}

int CPerFinZeile::PlatzierStunden()
{
    if (!m_aBloecke.empty()) {
        const int frei = FreiePerioden();
        return frei > 0 ? GetBlock(m_nRest, frei) : 1;
    }
    return m_nAnzPerioden > 0 && m_nRest >= m_nMin ? m_nBlock : 1;
}

int CPerFinZeile::Dringlichkeit(int perioden)
{
    const int s = m_nRest < m_nMin ? 1 : m_nBlock;
    int wert = perioden + 2 * s - FreiePerioden();
    if (s > 0) wert += m_nRest / s;
    return std::max(wert, 1);
}

void CPerFinZeile::CopyFrom(const CPerFinZeile& quelle)
{
    CUnt* unt = m_pUnt;
    const int nummer = m_nUntNr;
    const std::size_t perioden = m_aEintraege.size();
    *this = quelle;
    m_pUnt = unt;
    m_nUntNr = nummer;
    m_aEintraege.resize(perioden);
}

std::string CPerFinZeile::GetRecordText(int perioden) const
{
    std::string text = std::to_string(GetUntNr());
    for (const int nummer : m_aSchwerpunktNr) {
        if (nummer > 0) text += '~' + std::to_string(nummer);
    }
    text += ',';
    for (const int zahl : {m_nGesamt, m_nMin, m_nMax}) {
        NummerText(text, zahl);
        text += ',';
    }
    if (m_cGruppe > ' ') text += m_cGruppe;
    text += ',';
    for (std::size_t i = 0; i < m_aBloecke.size(); ++i) {
        if (i > 0) text += '~';
        text += std::to_string(m_aBloecke[i]);
    }
    text += ',';
    NummerText(text, (m_nFlags & kAufeinander) != 0 ? 1 : 0);
    text += ",,";
    for (int i = 0; i < perioden; ++i) {
        const CPerFinEintrag eintrag = Index(i) < m_aEintraege.size() ? m_aEintraege[Index(i)] : CPerFinEintrag();
        NummerText(text, eintrag.m_nStunden);
        if (eintrag.IstGesperrt() || eintrag.IstFixiert()) {
            text += '~';
            if (eintrag.IstGesperrt()) text += '1';
            if (eintrag.IstFixiert()) text += "~1";
        }
        text += ',';
    }
    return text;
}

bool CPerFinZeile::ReadRecordText(std::string_view line, int perioden)
{
    const std::string nummern = GetFeld(line, kFeldNr);
    const int nummer = SplitPartInt(nummern, 1);
    const int gesamt = GetIntFeld(line, kFeldGesamt);
    if (nummer == 0 || gesamt == 0) return false;
    m_nUntNr = nummer;
    m_aSchwerpunktNr.clear();
    for (int teil = 2;; ++teil) {
        const std::string text = SplitPart(nummern, teil);
        if (text.empty()) break;
        if (const int zahl = TextToInt(text); zahl > 0) m_aSchwerpunktNr.push_back(zahl);
    }
    m_nGesamt = gesamt;
    m_nRest = gesamt;
    m_nMin = GetIntFeld(line, kFeldMin);
    m_nMax = GetIntFeld(line, kFeldMax);
    const std::string gruppe = GetFeld(line, kFeldGruppe);
    m_cGruppe = !gruppe.empty() && gruppe[0] > ' ' ? gruppe[0] : ' ';
    m_aBloecke.clear();
    const std::string bloecke = GetFeld(line, kFeldBloecke);
    for (int teil = 1;; ++teil) {
        const std::string text = SplitPart(bloecke, teil);
        if (text.empty()) break;
        if (const int groesse = TextToInt(text); groesse > 0) InsertBlock(groesse);
    }
    m_nFlags = GetIntFeld(line, kFeldFolge) != 0 ? kAufeinander : 0;

    m_aEintraege.assign(Index(std::max(perioden, 0)), CPerFinEintrag());
    bool alleFixiert = perioden > 0;
    for (int i = 0; i < perioden; ++i) {
        const std::string feld = GetFeld(line, kFeldPeriode1 + i);
        CPerFinEintrag& eintrag = m_aEintraege[Index(i)];
        eintrag.m_nStunden = static_cast<std::int16_t>(SplitPartInt(feld, 1));
        if (SplitPartInt(feld, 2) != 0) eintrag.m_nFlags |= CPerFinEintrag::kGesperrt;
        if (SplitPartInt(feld, 3) != 0) eintrag.m_nFlags |= CPerFinEintrag::kFixiert;
        if (!eintrag.IstFixiert() || eintrag.m_nStunden != m_aEintraege[0].m_nStunden) alleFixiert = false;
    }
    if (alleFixiert && m_aEintraege[0].m_nStunden * perioden == m_nGesamt) m_nFlags |= kNichtGeplant;
    return true;
}

std::string CPerFinElement::GetSollText() const
{
    return "(W" + std::to_string(m_nSoll) + "/m" + std::to_string(m_nMin) + "/M" + std::to_string(m_nMax) + ")";
}

int CPerFinElement::GetStunden(int i) const
{
    return i >= 0 && Index(i) < m_aStunden.size() ? m_aStunden[Index(i)] : 0;
}

void CPerFinElement::AddStunden(int i, int stunden, int perioden)
{
    if (stunden == 0 || i < 0) return;
    if (m_aStunden.size() < Index(perioden)) m_aStunden.resize(Index(perioden), 0);
    if (Index(i) >= m_aStunden.size()) return;
    m_aStunden[Index(i)] = static_cast<std::uint8_t>(m_aStunden[Index(i)] + stunden);
}

void CPerFinElement::ResetPerioden(int perioden)
{
    m_aStunden.clear();
    m_aStunden.reserve(Index(std::max(perioden, 0)));
    m_nRest = m_nGesamt;
}
