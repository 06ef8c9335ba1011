#include "views/ui/levorschlagdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/werttext.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

constexpr std::uint32_t kLvHinweis = 0x80;
constexpr std::string_view kLvAbschnitt = "ProposedTeacher";
constexpr int kLvStandardBreite = 660;
constexpr int kLvSortAuf = 7;
constexpr int kLvSortAb = 8;

}  // namespace

CLeVorschlagDlg::CLeVorschlagDlg(int lehrerPos, int koppZeile, QWidget* parent)
    : QDialog(parent), m_nLehrerPos(lehrerPos), m_nKoppZeile(koppZeile), m_pUnt(TheDaten().m_pAktUnt)
{
    setObjectName("CLeVorschlagDlg");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QtText(LinguaText(6602, 1)));
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName("18052");
    auto* uebernahme = new QPushButton(QtText(LinguaText(9000, 1)), this);
    uebernahme->setObjectName("18130");
    auto* schliessen = new QPushButton(QtText(LinguaText(8030, 1)), this);
    schliessen->setObjectName("18129");
    const CLeVorschlagOptionen& optionen = TheLeVorschlagOptionen();
    m_pNurLehrbef = new QCheckBox(QtText(LinguaText(21006, 1)), this);
    m_pNurLehrbef->setObjectName("18119");
    m_pNurLehrbef->setChecked(optionen.bNurLehrbef);
    m_pJahreswerte = new QCheckBox(QtText(LinguaText(16522, 5)), this);
    m_pJahreswerte->setObjectName("18121");
    m_pJahreswerte->setChecked(optionen.bJahreswerte);
    auto* label = new QLabel(QtText(LinguaText(1201, 3)), this);
    label->setObjectName("18177");
    m_pAbteilung = new CElementCombo(this);
    m_pAbteilung->setObjectName("18176");
    m_pAbteilung->FillElements('M', 0);
    m_pAbteilung->SelectElement(TheDaten().GetAktElement('M'));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pGrid, 0, 0, 1, 3);
    layout->addWidget(m_pNurLehrbef, 1, 0, 1, 2);
    layout->addWidget(m_pJahreswerte, 2, 0, 1, 2);
    layout->addWidget(label, 3, 0);
    layout->addWidget(m_pAbteilung, 3, 1);
    layout->addWidget(uebernahme, 4, 1);
    layout->addWidget(schliessen, 4, 2);

    m_pGrid->SetCols(4);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetEditable(0);
    connect(uebernahme, &QPushButton::clicked, this, [this] { OnUebernahme(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    auto optionLesen = [this] {
        TheLeVorschlagOptionen().bNurLehrbef = m_pNurLehrbef->isChecked();
        TheLeVorschlagOptionen().bJahreswerte = m_pJahreswerte->isChecked();
        Berechne();
    };
    connect(m_pNurLehrbef, &QCheckBox::toggled, this, optionLesen);
    connect(m_pJahreswerte, &QCheckBox::toggled, this, optionLesen);
    connect(m_pAbteilung, &QComboBox::activated, this, [this](int index) {
        m_pAbteilung->OnSelChange(index);
        TheDaten().SetAktElement(m_pAbteilung->GetElement());
        Berechne();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnUebernahme(); });
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] {
        if (m_pGrid->GetMouseRow() == 0) OnKopfKlick(m_pGrid->GetMouseCol());
    });
    // A width the user drags is kept for the next dialog.
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int /*zeile*/, int spalte) {
        if (!m_bBeschaeftigt && spalte >= 0 && spalte < kSpalten) m_aBreiten[static_cast<std::size_t>(spalte)] = m_pGrid->GetColWidth(spalte);
    });
    CSpaltenLayout(std::string(kLvAbschnitt)).Load(kSpalten, m_aReihenfolge, m_aBreiten, kLvStandardBreite);
    m_nZeilenHoehe = AnsichtZahl(kLvAbschnitt, "RowHeight", -1);
    resize(360, 420);
    Berechne();
    // The figures' columns fit their texts.
    m_pGrid->AutoSize(2, 3);
}

CLeVorschlagDlg::~CLeVorschlagDlg()
{
    CSpaltenLayout(std::string(kLvAbschnitt)).Save(kSpalten, m_aReihenfolge, m_aBreiten);
    AnsichtSchreibenZahl(kLvAbschnitt, "RowHeight", m_nZeilenHoehe);
}

void CLeVorschlagDlg::OnKopfKlick(int spalte)
{
    if (spalte != 0 || m_pGrid->GetRows() < 2) return;
    m_nSortierung = m_nSortierung == kLvSortAuf ? kLvSortAb : kLvSortAuf;
    m_pGrid->Select(1, 0, 1, 0);
    m_pGrid->SetSort(m_nSortierung);
    m_pGrid->SetRow(1);
}

CLeVorschlagDlg& CLeVorschlagDlg::Zeigen(QWidget& fenster, int lehrerPos, int koppZeile)
{
    auto* dlg = fenster.findChild<CLeVorschlagDlg*>("CLeVorschlagDlg", Qt::FindDirectChildrenOnly);
    if (dlg == nullptr) {
        dlg = new CLeVorschlagDlg(lehrerPos, koppZeile, &fenster);  // owned by the window
    } else {
        dlg->SetPosition(lehrerPos, koppZeile);
    }
    dlg->show();
    return *dlg;
}

void CLeVorschlagDlg::SetPosition(int lehrerPos, int koppZeile)
{
    m_nLehrerPos = lehrerPos;
    m_nKoppZeile = koppZeile;
    Berechne();
}

void CLeVorschlagDlg::SetUnt(int lehrerPos, CUnt* unt, const int* koppZeile)
{
    m_nLehrerPos = lehrerPos;
    m_pUnt = unt;
    if (koppZeile != nullptr) m_nKoppZeile = *koppZeile;
    Berechne();
}

void CLeVorschlagDlg::Berechne()
{
    m_aEintraege = LehrerVorschlaege(m_pUnt, m_nKoppZeile, TheLeVorschlagOptionen());
    FillRows();
}

void CLeVorschlagDlg::FillHeader()
{
    const QScopedValueRollback<bool> beschaeftigt(m_bBeschaeftigt, true);
    CVSFlexGridEx& g = *m_pGrid;
    g.SetTextMatrix(0, 0, LinguaText(1052, 2));
    g.SetTextMatrix(0, 1, LinguaText(11306, 3));
    g.SetTextMatrix(0, 2, LinguaText(11306, 4));
    g.SetTextMatrix(0, 3, LinguaText(11314, 2));
    for (int spalte = 0; spalte < kSpalten; ++spalte) g.SetColWidth(spalte, m_aBreiten[static_cast<std::size_t>(spalte)]);
}

void CLeVorschlagDlg::FillRows()
{
    const QScopedValueRollback<bool> beschaeftigt(m_bBeschaeftigt, true);
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRows(static_cast<int>(m_aEintraege.size()) + 1);
    FillHeader();
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
        const CLeVorschlagEintrag& e = m_aEintraege[i];
        const int z = static_cast<int>(i) + 1;
        const std::string& name = e.m_pLe->m_strName;
        g.SetTextMatrix(z, 0, e.m_bImUnt != 0 ? "(" + name + ")" : name);
        g.SetTextMatrix(z, 1, WertText(e.m_nSoll, 2));
        g.SetTextMatrix(z, 2, WertText(e.m_nIst, 2));
        g.SetTextMatrix(z, 3, WertText(e.Differenz(), 2));
        g.SetRowData(z, CGridWert(static_cast<std::int32_t>(i)));
    }
    if (!m_aEintraege.empty()) g.SetRow(1);
}

void CLeVorschlagDlg::OnUebernahme()
{
    const int zeile = m_pGrid->GetRow();
    if (m_pUnt == nullptr || zeile < 1 || zeile >= m_pGrid->GetRows()) return;
    const int i = m_pGrid->GetRowData(zeile).AlsInt();
    if (i < 0 || i >= static_cast<int>(m_aEintraege.size())) return;
    if (!LehrerVorschlagUebernehmen(m_pUnt, m_nLehrerPos, m_nKoppZeile, m_aEintraege[static_cast<std::size_t>(i)].m_pLe)) return;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kLvHinweis, m_pUnt);
    Berechne();
}
