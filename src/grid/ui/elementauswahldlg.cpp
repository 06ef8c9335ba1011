#include "grid/ui/elementauswahldlg.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <string>
#include <vector>

#include "base/helfertexte.h"
#include "base/progmodus.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "grid/bereich.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/elementiter.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lehrbefaehigung.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

QString AuswahlQ(const std::string& text) { return QString::fromStdString(text); }

QPushButton* AuswahlKnopf(QWidget* dialog, int id, const std::string& text)
{
    auto* knopf = new QPushButton(AuswahlQ(text), dialog);  // owned by the dialog
    knopf->setObjectName(QString::number(id));
    knopf->setAutoDefault(false);
    return knopf;
}

constexpr std::uint32_t kAuswahlGrau = 0x808080;

}  // namespace

CElementAuswahlDlg::CElementAuswahlDlg(CElementPtrListe& auswahl, int flags, QWidget* parent)
    : QDialog(parent), CElementAuswahl(auswahl, flags)
{
    setWindowTitle(AuswahlQ(ArtText(auswahl.GetArt())));
    m_pGrid = new CVSFlexGridEx(this);  // the children belong to the dialog
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pAlle = AuswahlKnopf(this, 16287, LinguaText(6029, 3));
    m_pMarkierte = AuswahlKnopf(this, 16288, LinguaText(6029, 4));
    m_pInvers = AuswahlKnopf(this, 16780, LinguaText(6029, 5));
    m_pOk = AuswahlKnopf(this, 1, LinguaText(9002, 1));
    m_pOk->setDefault(true);
    m_pAbbrechen = AuswahlKnopf(this, 2, LinguaText(9001, 1));
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("16244");
    m_pFilter = new CElementFilterCombo(this);
    m_pFilter->setObjectName("16253");
    connect(m_pAlle, &QPushButton::clicked, this, [this] { SelectRows(kAlle); });
    connect(m_pMarkierte, &QPushButton::clicked, this, [this] { SelectRows(kMarkierte); });
    connect(m_pInvers, &QPushButton::clicked, this, [this] { SelectRows(kInvers); });
    connect(m_pOk, &QPushButton::clicked, this, &CElementAuswahlDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CElementAuswahlDlg::reject);
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        if (m_pGrid->GetRow() >= m_pGrid->GetFixedRows()) accept();
    });
    connect(m_pFilter, &QComboBox::activated, this, &CElementAuswahlDlg::OnFilter);
    // Ctrl+A selects all (Ctrl+E with a Spanish locale).
    auto* alle = new QShortcut(QKeySequence(GetLocaleLangLetter() == 'E' ? "Ctrl+E" : "Ctrl+A"), this);
    connect(alle, &QShortcut::activated, this, [this] {
        if ((GetFlags() & kNurLesen) == 0) SelectRows(kAlle);
    });
    resize(420, 400);
}

void CElementAuswahlDlg::showEvent(QShowEvent* event)
{
    Vorbereiten();
    QDialog::showEvent(event);
}

bool CElementAuswahlDlg::ZeileErlaubt(const CElement& element) const
{
    if (!IstWaehlbar(element, true)) return false;
    const auto* student = dynamic_cast<const CStudent*>(&element);
    if (student != nullptr && m_pKlasse != nullptr && student->m_pKlasse != m_pKlasse) return false;
    if (element.m_cArt == 'L' && m_pAbteilung != nullptr && !element.IsInAbt(dynamic_cast<const CAbt*>(m_pAbteilung))) {
        return false;
    }
    return true;
}

void CElementAuswahlDlg::Vorbereiten()
{
    if (m_bVorbereitet) return;
    m_bVorbereitet = true;
    SetFillTyp(kBehalten);
    CVSFlexGridEx& g = *m_pGrid;
    GridSetRedraw(g, 0);
    GridSetEditable(g, 0);
    g.SetCols(m_nSpalten);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetRows(1);
    g.SetColHidden(0, true);
    const bool nurLesen = (GetFlags() & kNurLesen) != 0;
    if (nurLesen) {
        g.SetSelectionMode(0);
        for (QPushButton* k : {m_pAlle, m_pMarkierte, m_pInvers}) k->setEnabled(false);
    } else {
        g.SetSelectionMode(3);
    }
    g.SetExplorerBar(5);
    g.SetAllowUserResizing(1);
    ZeilenFuellen();
    FilterAnlegen();
    GridAutoSizeCol(g, 2, g.GetCols() - 1, false);
    GridSetRedraw(g, 1);
}

void CElementAuswahlDlg::ZeilenFuellen()
{
    const char art = Auswahl().GetArt();
    if (CElementPtrListe::GruppenTyp(art) != 0) {
        GruppenZeilenFuellen();
        return;
    }
    if (art == 'c') {
        KursZeilenFuellen();
        return;
    }
    CVSFlexGridEx& g = *m_pGrid;
    const bool studenten = art == 'T';
    g.SetTextMatrix(0, 0, LinguaText(1016, 4));
    g.SetTextMatrix(0, 1, LinguaText(1001, 2));
    g.SetTextMatrix(0, 2, LinguaText(1002, 2));
    if (studenten) {
        g.SetTextMatrix(0, 3, LinguaText(6020, 2));
        g.SetTextMatrix(0, 4, LinguaText(1404, 2));
        g.SetTextMatrix(0, 5, LinguaText(1032, 1));
        g.SetTextMatrix(0, 6, LinguaText(11316, 2));
    } else {
        for (int s = 3; s < g.GetCols(); ++s) g.SetColHidden(s, true);
    }
    if (CProgModus::IsLightModus()) m_pMarkierte->hide();
    InitSpalten();
    int gesamt = 0;
    int gewaehlt = 0;
    CElementIter iter(art, Auswahl().GetWert(), GetIterFlags());
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        if (!FilterElement(*element) || !PasstOptionen(*element)) continue;
        const int zeile = g.GetRows();
        g.SetRows(zeile + 1);
        g.SetTextMatrix(zeile, 1, element->m_strName);
        g.SetTextMatrix(zeile, 2, element->m_strLangname);
        if (const auto* student = dynamic_cast<const CStudent*>(element)) {
            g.SetTextMatrix(zeile, 3, student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
            g.SetTextMatrix(zeile, 4, student->m_strVorname);
            const std::uint8_t flags = student->m_nStudentFlags;
            g.SetTextMatrix(zeile, 5, (flags & CStudent::kMaennlich) != 0   ? LinguaText(21113, 2)
                                      : (flags & CStudent::kWeiblich) != 0 ? LinguaText(21114, 2)
                                                                            : std::string());
            g.SetTextMatrix(zeile, 6, CTagInfo(student->m_Geburtsdatum.GetTag()).m_strLang);
        }
        FillZeile(zeile, *element);
        g.SetRowDataPtr(zeile, element);
        ++gesamt;
        const bool nichtDrucken = (element->m_nFlags1 & CElement::kNichtDrucken) != 0;
        if ((GetFlags() & kNichtDruckenNie) != 0 && nichtDrucken) {
            g.SetRow(zeile);
            g.SetCol(1);
            g.SetColSel(g.GetCols() - 1);
            g.SetCellBackColor(kAuswahlGrau);
            continue;
        }
        bool waehlen = false;
        const bool markiert = (element->m_nFlags1 & CElement::kMarkiert) != 0;
        if (IstWaehlbar(*element, true)) {
            const int typ = GetFillTyp();
            waehlen = typ == kAlle || (typ == kMarkierte && markiert) ||
                      (typ == kBehalten && Auswahl().Contains(element));
        }
        if (ZeileVorwaehlen(zeile, waehlen)) ++gewaehlt;
    }
    SetGesamt(gesamt);
    SetAnzahl(gewaehlt);
}

bool CElementAuswahlDlg::ZeileVorwaehlen(int zeile, bool waehlen)
{
    if (!waehlen || (GetFlags() & kNurLesen) != 0) return false;
    m_pGrid->SetIsSelected(zeile, true);
    return true;
}

void CElementAuswahlDlg::KursZeilenFuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetTextMatrix(0, 0, LinguaText(1016, 4));
    g.SetTextMatrix(0, 1, LinguaText(6024, 2));
    g.SetTextMatrix(0, 2, LinguaText(1053, 2));
    g.SetTextMatrix(0, 3, LinguaText(6020, 2));
    for (int s = 4; s < g.GetCols(); ++s) g.SetColHidden(s, true);
    InitSpalten();
    int gesamt = 0;
    int gewaehlt = 0;
    const int typ = GetFillTyp();
    const std::vector<CKurs*>& vorher = Auswahl().m_apKurse;
    for (CKurs* kurs : AngeboteneKurse()) {
        if (!FilterKurs(*kurs)) continue;
        const int zeile = g.GetRows();
        g.SetRows(zeile + 1);
        g.SetTextMatrix(zeile, 1, kurs->m_pUnt != nullptr ? std::to_string(kurs->m_pUnt->m_nNummer) : std::string());
        g.SetTextMatrix(zeile, 2, kurs->GetFachName());
        g.SetTextMatrix(zeile, 3, kurs->m_strName);
        g.SetRowDataPtr(zeile, kurs);
        ++gesamt;
        const bool waehlen = typ == kAlle || (typ == kMarkierte && (kurs->m_nFlags & CKurs::kMarkiert) != 0) ||
                             (typ == kBehalten && std::find(vorher.begin(), vorher.end(), kurs) != vorher.end());
        if (ZeileVorwaehlen(zeile, waehlen)) ++gewaehlt;
    }
    SetGesamt(gesamt);
    SetAnzahl(gewaehlt);
}

void CElementAuswahlDlg::GruppenZeilenFuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetTextMatrix(0, 0, LinguaText(1016, 4));
    g.SetTextMatrix(0, 1, LinguaText(1001, 2));
    g.SetCols(2);
    InitSpalten();
    int gesamt = 0;
    int gewaehlt = 0;
    const int typ = GetFillTyp();
    const std::vector<CUntFolg*>& vorher = Auswahl().m_apGruppen;
    CUntFolgIter iter(CElementPtrListe::GruppenTyp(Auswahl().GetArt()));
    while (CUntFolg* gruppe = iter.Next(0)) {
        if (!FilterGruppe(*gruppe)) continue;
        const int zeile = g.GetRows();
        g.SetRows(zeile + 1);
        g.SetTextMatrix(zeile, 1, gruppe->m_strName);
        // One column per lesson: its first subject, or its number.
        int spalte = 2;
        for (const CUnt* unt : gruppe->m_apUnterrichte) {
            if (unt == nullptr) continue;
            if (spalte >= g.GetCols()) g.SetCols(spalte + 1);
            const CFa* fach = unt->GetFa(1);
            g.SetTextMatrix(zeile, spalte++, fach != nullptr ? fach->m_strName : std::to_string(unt->m_nNummer));
        }
        g.SetRowDataPtr(zeile, gruppe);
        ++gesamt;
        const bool waehlen =
            typ == kAlle || (typ == kBehalten && std::find(vorher.begin(), vorher.end(), gruppe) != vorher.end());
        if (ZeileVorwaehlen(zeile, waehlen)) ++gewaehlt;
    }
    SetGesamt(gesamt);
    SetAnzahl(gewaehlt);
}

void CElementAuswahlDlg::FilterAnlegen()
{
    const char art = Auswahl().GetArt();
    m_bFilter = !CProgModus::IsLightModus() && (art == 'T' || art == 'L');
    m_pLabel->setVisible(m_bFilter);
    m_pFilter->setVisible(m_bFilter);
    if (!m_bFilter) return;
    if (art == 'T') {
        m_pLabel->setText(AuswahlQ(LinguaText(6020, 1)));
        m_pFilter->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang, 0);
    } else {
        m_pLabel->setText(AuswahlQ(LinguaText(1201, 1)));
        m_pFilter->Fill('M', 0, 0);
    }
}

void CElementAuswahlDlg::OnFilter()
{
    CElement* gewaehlt = m_pFilter->GetSelectedElement();
    CElement*& ziel = Auswahl().GetArt() == 'T' ? m_pKlasse : m_pAbteilung;
    if (gewaehlt == ziel) return;
    ziel = gewaehlt;
    SelectRows(kAlle);
}

void CElementAuswahlDlg::SelectRows(int typ)
{
    CVSFlexGridEx& g = *m_pGrid;
    GridSetRedraw(g, 0);
    const char art = Auswahl().GetArt();
    const bool elemente = art != 'c' && CElementPtrListe::GruppenTyp(art) == 0;
    int gewaehlt = 0;
    for (int zeile = g.GetFixedRows(); zeile < g.GetRows(); ++zeile) {
        const void* daten = g.GetRowDataPtr(zeile);
        auto* element = elemente ? const_cast<CElement*>(static_cast<const CElement*>(daten)) : nullptr;
        bool an = false;
        if (typ == kAlle) an = true;
        if (typ == kMarkierte) {
            if (element != nullptr) an = (element->m_nFlags1 & CElement::kMarkiert) != 0;
            // Courses carry a marked flag of their own; lesson groups none.
            if (art == 'c') an = daten != nullptr && (static_cast<const CKurs*>(daten)->m_nFlags & CKurs::kMarkiert) != 0;
        }
        if (typ == kInvers) an = !g.GetIsSelected(zeile);
        if (an && element != nullptr && !ZeileErlaubt(*element)) an = false;
        g.SetIsSelected(zeile, an);
        if (an) ++gewaehlt;
    }
    SetAnzahl(gewaehlt);
    GridSetRedraw(g, 1);
}

void CElementAuswahlDlg::accept()
{
    CVSFlexGridEx& g = *m_pGrid;
    CElementPtrListe& auswahl = Auswahl();
    const char art = auswahl.GetArt();
    auswahl.m_apElemente.clear();
    auswahl.m_apGruppen.clear();
    auswahl.m_apKurse.clear();
    for (int zeile = g.GetFixedRows(); zeile < g.GetRows(); ++zeile) {
        if (!g.GetIsSelected(zeile)) continue;
        void* daten = const_cast<void*>(g.GetRowDataPtr(zeile));
        if (daten == nullptr) continue;
        if (CElementPtrListe::GruppenTyp(art) != 0) {
            auswahl.m_apGruppen.push_back(static_cast<CUntFolg*>(daten));
        } else if (art == 'c') {
            auswahl.m_apKurse.push_back(static_cast<CKurs*>(daten));
        } else {
            auswahl.m_apElemente.push_back(static_cast<CElement*>(daten));
        }
    }
    SetAnzahl(auswahl.GetAnzahl());
    QDialog::accept();
}

void CElementAuswahlDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    int x = 8;
    for (QPushButton* k : {m_pOk, m_pAbbrechen}) {
        k->setGeometry(x, h - 8 - 24, 80, 24);
        x += 88;
    }
    x = 8;
    for (QPushButton* k : {m_pAlle, m_pMarkierte, m_pInvers}) {
        k->setGeometry(x, h - 40 - 24, 80, 24);
        x += 88;
    }
    if (m_bFilter) {
        m_pLabel->setGeometry(8, h - 72 - 22, 80, 22);
        m_pFilter->setGeometry(96, h - 72 - 22, 150, 22);
    }
    m_pGrid->setGeometry(0, 0, w, std::max(0, h - (m_bFilter ? 100 : 80)));
}

// ---- teacher choice by month ---------------------------------------------------------

CLehrerMonatDlg::CLehrerMonatDlg(CElementPtrListe& auswahl, int optionen, QWidget* parent)
    : CElementAuswahlDlg(auswahl, optionen, parent), m_nOptionen(optionen)
{
    m_nSpalten = 4;
}

bool CLehrerMonatDlg::FilterElement(CElement& element)
{
    const auto* le = dynamic_cast<const CLe*>(&element);
    return le != nullptr && LehrerImMonatAngeboten(*le, m_nMonat, m_nOptionen, TheDaten().m_strSchulNummer);
}

void CLehrerMonatDlg::InitSpalten()
{
    Grid().SetTextMatrix(0, 3, LinguaText(11317, 2));
    Grid().SetColHidden(3, false);
}

void CLehrerMonatDlg::FillZeile(int zeile, CElement& element)
{
    if (const auto* le = dynamic_cast<const CLe*>(&element)) Grid().SetTextMatrix(zeile, 3, le->m_strStammschule);
}
