#include "input/ui/propgru.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QScopedValueRollback>

#include "base/datumtext.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/ui/qttext.h"
#include "base/zeitbereich.h"
#include "base/zellwert.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"
#include "views/maske.h"

namespace {
constexpr int kGruVorlage = 2035;
constexpr int kGruHilfeControls[] = {12137, 12138, 12139};

constexpr int kErsteWoche = 18082;    // check field of week type A
constexpr int kHintGruppe = 0x100000;  // the views show the group's range again

int WochenTypen() { return std::min<int>(AktuellesSchuljahr().m_nWochenTypen, 16); }

std::string KurzDatum(const CDatum& datum)
{
    CZellWert zelle;
    CellDateText(zelle, datum, false, 0);
    return zelle.m_strText;
}

}  // namespace

CPropGru::CPropGru(CMaske* maske, QWidget* parent) : CErfSeite(maske, 'G', QStringLiteral("Gruppe"), parent)
{
    auto* raster = new QGridLayout(this);
    auto* bereich = new QGroupBox(Text(6058, 5), this);
    bereich->setObjectName(QStringLiteral("18032"));
    auto* bereichRaster = new QGridLayout(bereich);
    AddEdits(*bereichRaster, {{0, 0, 12137, 18026, 11211, 2}, {1, 0, 12138, 18028, 11212, 2}});
    raster->addWidget(bereich, 0, 0, 1, 2);
    AddEdits(*raster, {{1, 0, 12139, 18029, 11057, 4}});
    m_pUnterbrechungen = new CVSFlexGridEx(this);
    m_pUnterbrechungen->setObjectName(QStringLiteral("18030"));
    m_pUnterbrechungen->InitStandardStyle();
    m_pWochen = new CVSFlexGridEx(this);
    m_pWochen->setObjectName(QStringLiteral("18031"));
    m_pWochen->InitStandardStyle();
    raster->addWidget(m_pUnterbrechungen, 0, 2, 3, 1);
    raster->addWidget(m_pWochen, 0, 3, 3, 1);
    raster->setRowStretch(2, 1);
    connect(m_pUnterbrechungen, &CVSFlexGrid::nachBearbeiten, this, &CPropGru::StoreUnterbrechung);
    connect(m_pUnterbrechungen, &CVSFlexGrid::tasteRunter, this, &CPropGru::OnKeyDownUnterbrechungen);
    connect(m_pUnterbrechungen, &CVSFlexGrid::pruefeBearbeitung, this, &CPropGru::OnValidateEdit);
    connect(m_pWochen, &CVSFlexGrid::nachBearbeiten, this, &CPropGru::OnAfterEditWochen);
    connect(m_pWochen, &CVSFlexGrid::pruefeBearbeitung, this, &CPropGru::OnValidateEdit);
    SetHilfe(kGruVorlage, kGruHilfeControls);
    Laden();
}

CGru* CPropGru::Gru() const
{
    CMaske* maske = Maske();
    CElement* element = maske != nullptr ? maske->m_pAktElement : nullptr;
    return element != nullptr && element->m_cArt == 'G' ? static_cast<CGru*>(element) : nullptr;
}

void CPropGru::Laden()
{
    CErfSeite::Laden();
    FillUnterbrechungen();
    FillWochen();
    if (const CMaske* maske = Maske()) maske->SjKalenderGruppe(Gru());
}

void CPropGru::FillUnterbrechungen()
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    CVSFlexGridEx& g = *m_pUnterbrechungen;
    const CGru* gru = Gru();
    const int anzahl = gru != nullptr ? static_cast<int>(gru->m_aUnterbrechungen.size()) : 0;
    g.SetCols(2);
    g.SetFixedCols(0);
    g.SetRows(anzahl + 3);
    g.SetFixedRows(2);
    g.SetAllowUserResizing(0);
    g.SetMergeCells(1);
    g.SetMergeCol(0, true);
    g.SetMergeRow(0, true);
    g.SetAllColAlignment(1);
    g.SetEditable(gru != nullptr ? 2 : 0);
    for (int spalte = 0; spalte < 2; ++spalte) {
        g.SetColWidth(spalte, 700);
        g.SetTextMatrix(0, spalte, LinguaText(6515, 1));
    }
    g.SetTextMatrix(1, 0, LinguaText(11211, 2));
    g.SetTextMatrix(1, 1, LinguaText(11212, 2));
    for (int i = 0; i < anzahl; ++i) {
        const CTeilbereich& bereich = gru->m_aUnterbrechungen[static_cast<std::size_t>(i)];
        g.SetTextMatrix(i + 2, 0, KurzDatum(bereich.m_Von));
        g.SetTextMatrix(i + 2, 1, KurzDatum(bereich.m_Bis));
    }
    g.SetTextMatrix(anzahl + 2, 0, "");
    g.SetTextMatrix(anzahl + 2, 1, "");
}

void CPropGru::FillWochen()
{
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    CVSFlexGridEx& g = *m_pWochen;
    const int typen = WochenTypen();
    const CGru* gru = Gru();
    g.SetRows(typen + 1);
    if (typen < 2) {
        g.hide();
        return;
    }
    g.show();
    g.SetCols(2);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetAllowUserResizing(0);
    g.SetMergeCells(1);
    g.SetMergeCol(0, true);
    g.SetMergeRow(0, true);
    g.SetEditable(gru != nullptr ? 2 : 0);
    for (int spalte = 0; spalte < 2; ++spalte) {
        g.SetColWidth(spalte, 400);
        g.SetTextMatrix(0, spalte, LinguaText(6048, 1));
    }
    for (int i = 1; i <= typen; ++i) {
        g.SetTextMatrix(i, 0, std::string(1, static_cast<char>('A' + i - 1)));
        const bool an = gru != nullptr && (gru->m_nWochentypen & (1U << (16 - i))) != 0;
        g.SetCellPropertyAt(grid::Zelle::Haken, i, 1, an ? grid::kHakenGesetzt : grid::kHakenLeer);
    }
    g.SetRow(1);
    g.SetCol(0);
}

void CPropGru::OnValidateEdit(int zeile, int spalte, bool& abbrechen)
{
    (void)zeile;
    (void)spalte;
    const CGru* gru = Gru();
    if (gru == nullptr || CDbTabUser::CheckEdit(gru, CDb::GetArtNr('G'), 0, 2, 0) == 0) abbrechen = true;
}

void CPropGru::UnterbrechungenGeaendert(CGru& gru)
{
    gru.m_nFlags1 |= CElement::kGeaendert;
    if (CElListe* liste = TheDaten().GetListe('G')) liste->m_nFlags |= CElListe::kAenderungGruppen;
    MarkDokumentGeaendert();
    TheDaten().UpdateAllViews(kHintGruppe);
}

void CPropGru::StoreUnterbrechung(int zeile, int spalte)
{
    (void)zeile;
    (void)spalte;
    CGru* gru = Gru();
    if (m_bFuellt || gru == nullptr) return;
    if (CDbTabUser::CheckEdit(gru, CDb::GetArtNr('G'), 0, 2, 0) == 0 ||
        CheckEditLock(3, 10005, kSperreVerarbeitung, 0) != 0) {
        FillUnterbrechungen();
        return;
    }
    // Every row with a date, in the grid's order; a range typed backwards
    // is turned round.
    const CVSFlexGridEx& g = *m_pUnterbrechungen;
    std::vector<CTeilbereich> neu;
    for (int z = 2; z < g.GetRows(); ++z) {
        const std::string von(Getrimmt(g.GetTextMatrix(z, 0)));
        const std::string bis(Getrimmt(g.GetTextMatrix(z, 1)));
        if (von.empty() && bis.empty()) continue;
        // A date not given is the school year's start or end.
        CTeilbereich bereich;
        ParseDateCell(von, bereich.m_Von, 1);
        ParseDateCell(bis, bereich.m_Bis, 2);
        if (bereich.m_Bis.GetTag() < bereich.m_Von.GetTag()) std::swap(bereich.m_Von, bereich.m_Bis);
        neu.push_back(bereich);
    }
    gru->m_aUnterbrechungen = std::move(neu);
    UnterbrechungenGeaendert(*gru);
    FillUnterbrechungen();
}

void CPropGru::OnKeyDownUnterbrechungen(short& taste, short shift)
{
    (void)shift;
    CGru* gru = Gru();
    if (taste != grid::kTasteEntf || gru == nullptr) return;
    if (CDbTabUser::CheckEdit(gru, CDb::GetArtNr('G'), 0, 2, 0) == 0 ||
        CheckEditLock(3, 10005, kSperreVerarbeitung, 0) != 0) {
        return;
    }
    int erste = 0;
    int letzte = 0;
    m_pUnterbrechungen->GetSelRowRange(erste, letzte);
    auto& liste = gru->m_aUnterbrechungen;
    const int von = std::max(erste, 2) - 2;
    const int bis = std::min(letzte - 2, static_cast<int>(liste.size()) - 1);
    if (von > bis) return;
    liste.erase(liste.begin() + von, liste.begin() + bis + 1);
    UnterbrechungenGeaendert(*gru);
    FillUnterbrechungen();
}

void CPropGru::OnAfterEditWochen(int zeile, int spalte)
{
    (void)zeile;
    (void)spalte;
    CGru* gru = Gru();
    if (m_bFuellt || gru == nullptr) return;
    // Each week type whose box differs from the group is toggled through
    // its field (edit right, edit guard, database queue, change marks).
    for (int i = 1; i <= WochenTypen(); ++i) {
        const bool box = m_pWochen->GetCellCheckedAt(i, 1) == grid::kHakenGesetzt;
        const bool gesetzt = (gru->m_nWochentypen & (1U << (16 - i))) != 0;
        if (box != gesetzt && Umschalten(kErsteWoche + i - 1) != 0) gru->m_nFlags1 |= CElement::kGeaendert;
    }
    TheDaten().UpdateAllViews(kHintGruppe);
    NeuLaden();
}
