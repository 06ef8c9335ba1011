// The column list of a mask over the grid control.

#include "views/maskspalten.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "base/textrand.h"
#include "grid/gridkern.h"
#include "model/feld.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

constexpr int kSpaltenMinBreite = 250;

}  // namespace

std::string SpaltenKopfText(int ueberschrift)
{
    if (ueberschrift > 0) return LinguaText(ueberschrift, 2);
    if (ueberschrift < 0) return LinguaText(-ueberschrift / 100, -ueberschrift % 100);
    return {};
}

CMaskSpalten::CMaskSpalten(CMaske& maske, CGridKern& grid) : m_Maske(maske), m_Grid(grid) { Build(); }

void CMaskSpalten::Build()
{
    m_aSpalten.clear();
    for (const auto& feld : m_Maske.m_aFelder) {
        if (feld->IsAktiv() && feld->IsGezeigt()) m_aSpalten.push_back(feld.get());
    }
    std::stable_sort(m_aSpalten.begin(), m_aSpalten.end(),
                     [](const CFeld* a, const CFeld* b) { return a->m_nSpalte < b->m_nSpalte; });
    for (std::size_t i = 0; i < m_aSpalten.size(); ++i) m_aSpalten[i]->m_nSpalte = static_cast<std::int16_t>(i + 1);
}

CFeld* CMaskSpalten::FindBySpalte(int spalte) const
{
    for (CFeld* feld : m_aSpalten) {
        if (feld->m_nSpalte == spalte + 1) return feld;
    }
    return nullptr;
}

void CMaskSpalten::SetupSpalten()
{
    m_Grid.SetRedraw(0);
    m_Grid.SetCols(GetAnzahl());
    for (int spalte = 0; spalte < GetAnzahl(); ++spalte) m_Grid.SetColAlignment(spalte, 1);
    SetupKoepfe();
}

void CMaskSpalten::SetupKoepfe()
{
    if (m_Grid.GetRows() == 0) m_Grid.SetRows(1);
    m_bBeschaeftigt = true;
    for (CFeld* feld : m_aSpalten) {
        if (!feld->IsGezeigt()) continue;
        const int spalte = feld->m_nSpalte - 1;
        if (feld->m_nUeberschrift != 0) m_Grid.SetTextMatrix(0, spalte, SpaltenKopfText(feld->m_nUeberschrift));
        if (feld->m_nBreite == 0) {
            feld->m_nBreite = (feld->m_nId == 12009 || feld->m_nId == 12018 || feld->m_nArt == CFeld::kLangText) ? 1500 : 500;
        }
        int breite = feld->m_nBreite;
        if (feld->m_nId == 12001) breite = std::max(breite, 400);
        if (feld->m_nId == 18207) breite = 250;
        if (feld->m_nId == 12315) breite = std::max(breite, 800);
        breite = std::max(breite, kSpaltenMinBreite);
        feld->m_nBreite = static_cast<std::int16_t>(breite);
        m_Grid.SetColWidth(spalte, breite);
        m_Grid.SetColKey(spalte, std::to_string(feld->m_nId));
        m_Grid.SetColDataType(spalte, feld->m_nArt == CFeld::kCheck ? 11 : feld->m_nId == 12113 ? 2 : 0);
        m_Grid.SetColComboList(spalte, {});
    }
    m_bBeschaeftigt = false;
    m_Grid.SetRedraw(1);
}

void CMaskSpalten::FormatSpalten(int /*flags*/)
{
    for (std::size_t i = static_cast<std::size_t>(std::max(0, m_Grid.GetFixedCols())); i < m_aSpalten.size(); ++i) {
        const CFeld& feld = *m_aSpalten[i];
        if (feld.m_nId == 12112) continue;
        if (feld.m_nArt == CFeld::kZahl || feld.m_nArt == CFeld::kDezimal) {
            m_Grid.SetProp138(feld.m_nSpalte - 1, 1);
            m_Grid.SetColAlignment(feld.m_nSpalte - 1, 7);
        }
    }
}

void CMaskSpalten::WriteZeile(int flags)
{
    if (m_nZeile <= 0 || m_nZeile >= m_Grid.GetRows()) return;
    const int altZeile = m_Grid.GetRow();
    const int altSpalte = m_Grid.GetCol();
    for (CFeld* feld : m_aSpalten) {
        const int spalte = feld->m_nSpalte - 1;
        if (spalte < 0 || spalte >= m_Grid.GetCols()) continue;
        if (feld->m_nBreite < kSpaltenMinBreite) feld->m_nBreite = kSpaltenMinBreite;
        m_Grid.SetRow(m_nZeile);
        m_Grid.SetCol(spalte);
        if (feld->m_nArt == CFeld::kCheck) {
            m_Grid.SetCellChecked(feld->m_strNeu.starts_with('x') ? 1 : 2);
        } else {
            m_Grid.SetCellChecked(0);
            m_Grid.SetTextMatrix(m_nZeile, spalte, feld->m_strNeu);
        }
        const bool farbig = feld->m_nArt == CFeld::kElement || feld->m_nId == 12112 || feld->m_nId == 12355 ||
                            feld->m_nId == 12357 || feld->m_nId == 12627 || feld->m_nId == 12944 || feld->m_nId == 12947;
        if ((flags & 0x08) != 0 || farbig) {
            m_Grid.SetCellForeColor(feld->m_nTextFarbe);
            m_Grid.SetCellBackColor(feld->m_nHintergrund);
        }
    }
    m_Grid.SetRow(altZeile);
    if (altSpalte < m_Grid.GetCols()) m_Grid.SetCol(altSpalte);
}

void CMaskSpalten::ClearZeile()
{
    if (m_nZeile <= 0 || m_nZeile >= m_Grid.GetRows()) return;
    m_bBeschaeftigt = true;
    for (CFeld* feld : m_aSpalten) {
        feld->m_strNeu.clear();
        feld->m_strAlt.clear();
        if (feld->m_nSpalte - 1 < m_Grid.GetCols()) m_Grid.SetTextMatrix(m_nZeile, feld->m_nSpalte - 1, {});
    }
    if (m_Maske.GetTyp() == CMaske::kStammdaten && m_Grid.GetCols() > 0) m_Grid.SetTextMatrix(m_nZeile, 0, "*");
    m_bBeschaeftigt = false;
}

void CMaskSpalten::OnAfterEdit(int zeile, int spalte)
{
    if (m_bBeschaeftigt || m_aSpalten.empty() || spalte < 0 || spalte >= GetAnzahl() || zeile <= 0) return;
    CFeld& feld = *m_aSpalten[static_cast<std::size_t>(spalte)];
    std::string text;
    if (feld.m_nArt == CFeld::kCheck) {
        const int altZeile = m_Grid.GetRow();
        const int altSpalte = m_Grid.GetCol();
        m_Grid.SetRow(zeile);
        m_Grid.SetCol(spalte);
        text.assign(1, m_Grid.GetCellChecked() == 1 ? 'x' : ' ');
        m_Grid.SetRow(altZeile);
        m_Grid.SetCol(altSpalte);
    } else {
        text = std::string(Getrimmt(m_Grid.GetTextMatrix(zeile, spalte)));
    }
    if (feld.m_nId == 12001 && text.empty()) {
        m_Grid.SetFixedCols(1);
        return;
    }
    if (m_Maske.m_bKeinSpeichern) {
        m_Maske.m_bKeinSpeichern = false;
        return;
    }
    m_nZeile = zeile;
    feld.SetAnzeige(CFeld::kNeuSchreiben, false);
    if (text != feld.m_strNeu) {
        feld.m_strAlt = feld.m_strNeu;
        feld.m_strNeu = text;
        if (m_Maske.OnFeldEdit(feld) != 0) feld.SetAnzeige(CFeld::kNeuSchreiben, false);
    }
    if ((feld.m_nAnzeige & CFeld::kNeuSchreiben) == 0) return;
    if (feld.m_nArt == CFeld::kCheck) {
        if (m_Maske.GetTyp() == CMaske::kStammdaten) m_Maske.LoadFeldWerte(m_Maske.m_pAktElement, 0);
        WriteZeile(0);
    } else {
        m_Grid.SetTextMatrix(zeile, spalte, feld.m_strNeu);
    }
}

std::string CMaskSpalten::ZeileAlsText() const
{
    std::string text;
    for (const CFeld* feld : m_aSpalten) {
        if (!feld->IsGezeigt()) continue;
        if (!feld->m_strNeu.empty()) {
            if (feld->m_nArt == CFeld::kCheck) {
                text += feld->m_strNeu.front();
            } else {
                text += feld->m_strNeu;
            }
        }
        text += '\t';
    }
    if (text.ends_with('\t')) text.pop_back();
    return text;
}
