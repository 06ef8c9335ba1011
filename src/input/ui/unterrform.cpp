#include "input/ui/unterrform.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/spinbuttonex.h"
#include "grid/ui/vsflexgrid.h"
#include "input/erfregeln.h"
#include "input/untformregeln.h"
#include "input/ui/erfhilfe.h"
#include "input/ui/erfpropsheet.h"
#include "input/ui/formmass.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/maskeunt.h"
#include "views/ui/elementedit.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"
#include "views/ui/untlupe.h"

namespace {

constexpr int kVerborgenHoehe = 16;
// Update hints the form reacts to.
constexpr std::uint32_t kHintAktivierung = 0x1000;
constexpr std::uint32_t kHintDatum = 0x200;
constexpr std::uint32_t kHintElement = 0x4;
constexpr std::uint32_t kHintAktUnt = 0x1;
constexpr std::uint32_t kHintFensterZu = 0x1000000;
// The right to edit lessons.
constexpr int kRechtUnterricht = 231;

}  // namespace

CUnterrForm::CUnterrForm(CMaskeUnt& maske, CGrid* grid, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen()), m_pGrid(grid)
{
    setObjectName("5000");
    const auto name = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(4, 2, 4, 2);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links);

    // The element.
    auto* fuer = new QGroupBox(QtText(LinguaText(1057, 4)), this);
    name(fuer, 18027);
    auto* fuerLayout = new QGridLayout(fuer);
    m_pElement = new CElementEdit(fuer);
    name(m_pElement, 12001);
    m_pElement->SetMaske(&maske);
    // The edit names the window's element; typing does not rename it.
    m_pElement->SetBenennen(false);
    connect(m_pElement, &CElementEdit::elementGewaehlt, this, &CUnterrForm::ElementGewaehlt);
    m_pElement->setMaximumWidth(110);
    auto* spin = new CElementSpin(fuer);
    name(spin, 12141);
    spin->SetEdit(m_pElement);
    m_pLangname = new QLabel(fuer);
    name(m_pLangname, 12145);
    m_pSumme = new QLabel(fuer);
    name(m_pSumme, 12026);
    m_pVerbergen = new QToolButton(fuer);
    name(m_pVerbergen, 18131);
    m_pVerbergen->setArrowType(Qt::UpArrow);
    fuerLayout->addWidget(m_pElement, 0, 0);
    fuerLayout->addWidget(spin, 0, 1);
    fuerLayout->addWidget(m_pLangname, 0, 2);
    fuerLayout->addWidget(m_pVerbergen, 0, 3);
    fuerLayout->addWidget(m_pSumme, 1, 0, 1, 3);
    links->addWidget(fuer);

    // The lesson.
    auto* unterricht = new QGroupBox(QtText(LinguaText(11063, 3)), this);
    name(unterricht, 12876);
    auto* untLayout = new QGridLayout(unterricht);
    m_pNummer = new CFeldEdit(unterricht);
    name(m_pNummer, 12113);
    m_pNummer->Attach(&maske, maske.UntFeld(12113));
    m_pNummer->setMaximumWidth(70);
    auto* vor = new QToolButton(unterricht);
    name(vor, 12136);
    vor->setArrowType(Qt::DownArrow);
    auto* zurueck = new QToolButton(unterricht);
    zurueck->setObjectName("12136z");
    zurueck->setArrowType(Qt::UpArrow);
    auto* beschrLabel = new QLabel(QtText(LinguaText(1009, 2)), unterricht);
    name(beschrLabel, 12162);
    m_pBeschreibung = new CFeldEdit(unterricht);
    name(m_pBeschreibung, 12161);
    m_pBeschreibung->Attach(&maske, maske.UntFeld(12161));
    m_pIgnore = new QLabel(unterricht);
    name(m_pIgnore, 12263);
    m_pZeitwuensche = new QCheckBox(QtText(LinguaText(61225, 3)), unterricht);
    name(m_pZeitwuensche, 18202);
    m_pZeitwuensche->setEnabled(false);
    untLayout->addWidget(m_pNummer, 0, 0);
    untLayout->addWidget(zurueck, 0, 1);
    untLayout->addWidget(vor, 0, 2);
    untLayout->addWidget(m_pIgnore, 0, 3);
    untLayout->addWidget(beschrLabel, 1, 0);
    untLayout->addWidget(m_pBeschreibung, 1, 1, 1, 3);
    untLayout->addWidget(m_pZeitwuensche, 2, 0, 1, 4);
    // The reference date of the list in date mode.
    m_pDatum = new CDatumEdit(unterricht);
    name(m_pDatum, 12436);
    m_pDatum->setMaximumWidth(120);
    m_pDatumSpin = new CSpinButtonEx(unterricht);
    name(m_pDatumSpin, 12437);
    m_pDatumSpin->SetDatumEdit(m_pDatum);
    untLayout->addWidget(m_pDatum, 3, 0, 1, 2);
    untLayout->addWidget(m_pDatumSpin, 3, 2);
    links->addWidget(unterricht);
    links->addStretch(1);

    // The element sheet with the lesson's pages.
    if (!CProgModus::IsLightModus()) {
        auto* sheet = new CErfPropSheet(maske, ErfUmfeldAktuell(maske.GetArt(), true), this);
        if (sheet->HatSeiten()) {
            name(sheet, 12144);
            sheet->SetNeuLaden([this] { UpdateFelder(); });
            haupt->addWidget(sheet, 1);
            m_pSheet = sheet;
        } else {
            delete sheet;
        }
    }
    if (m_pSheet == nullptr) haupt->addStretch(1);

    connect(m_pVerbergen, &QToolButton::clicked, this, &CUnterrForm::OnHideForm);
    connect(vor, &QToolButton::clicked, this, [this] { Schritt(1); });
    connect(zurueck, &QToolButton::clicked, this, [this] { Schritt(-1); });
    for (CFeldEdit* edit : {m_pNummer, m_pBeschreibung}) edit->m_fnGespeichert = [this] { UpdateFelder(); };
    // The spin and the field set the text themselves; a typed date counts
    // once it is finished.
    connect(m_pDatum, &QLineEdit::textChanged, this, [this] {
        if (m_pDatum->IsTextSetzen()) DatumUebernehmen();
    });
    connect(m_pDatum, &QLineEdit::editingFinished, this, [this] {
        if (m_pDatum->Parse(1) != 0) m_pDatum->UpdateText();
        DatumUebernehmen();
    });
    if (grid != nullptr) {
        connect(&grid->Gitter(), &CVSFlexGrid::nachZellwechsel, this, [this] { UpdateFelder(); });
        connect(&grid->Gitter(), &CVSFlexGrid::nachBearbeiten, this, [this] { UpdateFelder(); });
    }
    m_bDarfAendern = CDbTabUser::HatRecht(kRechtUnterricht, 0, 0x82) != 0;
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    UpdateFelder();
    ShowSumme();
}

CUnterrForm::~CUnterrForm()
{
    if (m_pDoc == nullptr || (m_pLebt.expired() && CHDoc::GetAktuell() != m_pDoc)) return;
    m_pDoc->RemoveView(this);
    // The other views learn that a lesson window closed.
    if (!m_pLebt.expired()) m_pDoc->UpdateAllViews(nullptr, kHintFensterZu);
}

CMaskeUnt* CUnterrForm::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

void CUnterrForm::UpdateFelder()
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr || m_bLaedt) return;
    const QScopedValueRollback<bool> laedt(m_bLaedt, true);
    const bool abfrage = maske->m_bAbfrageModus;
    CElement* element = maske->m_pAktElement;
    if (!(m_pElement->hasFocus() && m_pElement->isModified())) {
        m_pElement->SetElement(abfrage ? nullptr : element);
        if (abfrage || element == nullptr) {
            m_pElement->setText(QtText(LinguaText(2911, 1)));
        } else {
            m_pElement->ShowValue(0);
        }
    }
    m_pLangname->setText(abfrage || element == nullptr ? QString() : QtText(element->m_strLangname));
    const CUnt* unt = maske->GetAktUnt();
    for (CFeldEdit* edit : {m_pNummer, m_pBeschreibung}) {
        if (!(edit->hasFocus() && edit->isModified())) edit->ShowValue();
    }
    if (unt == nullptr) m_pNummer->clear();
    const bool ignoriert = unt != nullptr && (unt->m_nFlags & CUnt::kIgnoriert) != 0;
    m_pIgnore->setText(ignoriert ? QtText(LinguaText(1006, 2)) : QString());
    m_pZeitwuensche->setChecked(unt != nullptr && unt->m_Zeitwunsch.HasValues());
    // The date of the list in date mode; a query view and a subject's
    // window show it without letting it change.
    m_pDatum->setVisible(maske->m_bWoche);
    m_pDatumSpin->setVisible(maske->m_bWoche);
    if (maske->m_bWoche) {
        const bool frei = !abfrage && maske->GetArt() != 'F';
        m_pDatum->setEnabled(frei);
        m_pDatumSpin->setEnabled(frei);
        if (!m_pDatum->hasFocus()) {
            m_pDatum->SetDatum(maske->m_dWocheVon);
            m_pDatum->UpdateText();
        }
    }
    if (m_pElementBox && !abfrage) m_pElementBox->SelectElement(element);
    // A comparison ended elsewhere gives the form its room back.
    if (m_bVergleich && !maske->IsVergleich()) VergleichAufklappen();
    if (m_pSheet != nullptr) m_pSheet->UpdatePages(0);
}

void CUnterrForm::DatumUebernehmen()
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr || m_bLaedt || !maske->m_bWoche) return;
    const CDatum datum = m_pDatum->GetDatum();
    if (datum.IsEmpty() || datum == maske->m_dWocheVon) return;
    maske->m_dWocheVon = datum;
    maske->m_bNeuAufbau = true;
    if (m_pGrid) {
        m_pGrid->RefillRows(0);
    } else {
        maske->FillZeilen(0);
    }
    UpdateFelder();
}

void CUnterrForm::ShowSumme()
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr) return;
    m_pSumme->setText(QtText(UntFormSumme(maske->m_bAbfrageModus ? nullptr : maske->m_pAktElement, maske->m_bWoche)));
}

void CUnterrForm::Speichern()
{
    for (CFeldEdit* edit : {m_pNummer, m_pBeschreibung}) edit->Speichern();
    if (m_pSheet != nullptr) m_pSheet->UpdatePages(1);
}

bool CUnterrForm::Schritt(int schritt)
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr) return false;
    Speichern();
    CUnt* naechster = maske->GetNachbarUnt(maske->GetAktUnt(), schritt);
    if (naechster == nullptr) return false;
    maske->SetAktUnt(naechster);
    UpdateFelder();
    return true;
}

void CUnterrForm::OnHideForm()
{
    auto* teiler = qobject_cast<QSplitter*>(parentWidget());
    m_bGezeigt = !m_bGezeigt;
    m_pVerbergen->setArrowType(m_bGezeigt ? Qt::UpArrow : Qt::DownArrow);
    if (teiler == nullptr) return;
    const int index = teiler->indexOf(this);
    if (!m_bGezeigt) {
        m_aGespeichert = teiler->sizes();
        QList<int> groessen = m_aGespeichert;
        if (index >= 0 && index + 1 < groessen.size()) {
            groessen[index + 1] += groessen[index] - kVerborgenHoehe;
            groessen[index] = kVerborgenHoehe;
        }
        // The strip's own minimum lets the splitter take the form's room.
        setMinimumHeight(kVerborgenHoehe);
        teiler->setSizes(groessen);
    } else {
        setMinimumHeight(0);
        if (!m_aGespeichert.isEmpty()) teiler->setSizes(m_aGespeichert);
    }
}

void CUnterrForm::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintAktivierung) != 0 || sender == this) return;
    CMaskeUnt* maske = Maske();
    // A new selected date moves the list of a window in date mode.
    if (maske != nullptr && (hint & kHintDatum) != 0 && maske->m_bWoche && !AktuellesSchuljahr().m_Heute.IsEmpty() &&
        !(AktuellesSchuljahr().m_Heute == maske->m_dWocheVon)) {
        maske->m_dWocheVon = AktuellesSchuljahr().m_Heute;
        maske->m_bNeuAufbau = true;
        if (m_pGrid) m_pGrid->RefillRows(0);
    }
    UpdateFelder();
    ShowSumme();
    // After a change of the current lesson or element a query view names
    // itself shortly.
    const bool folgen = hint == 0 || (hint & (kHintElement | kHintAktUnt)) != 0;
    if (maske != nullptr && maske->m_bAbfrageModus && folgen && !(m_pElement->hasFocus() && m_pElement->isModified())) {
        m_pElement->setText(QtText(LinguaText(2911, 2)));
    }
}

void CUnterrForm::SetElementBox(CElementCombo* box)
{
    CMaskeUnt* maske = Maske();
    m_pElementBox = box;
    if (box == nullptr || maske == nullptr) return;
    if (maske->m_bAbfrageModus) {
        box->SetQueryEntry(maske->GetArt());
    } else {
        box->FillElements(maske->GetArt(), CElementCombo::kOhneAlle | CElementCombo::kNeuFuellen);
        box->SelectElement(maske->m_pAktElement);
    }
    connect(box, &CElementCombo::benachrichtigt, this, [this](int /*id*/, int code) {
        if (code == kComboElementGewaehlt && m_pElementBox) ElementGewaehlt(m_pElementBox->GetElement());
    });
}

void CUnterrForm::ElementGewaehlt(CElement* element)
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr || maske->m_bAbfrageModus || element == nullptr || element->m_cArt != maske->GetArt()) return;
    maske->ShowElement(element, 0, 0);
    UpdateFelder();
    ShowSumme();
    TheDaten().SetAktElement(element);
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(nullptr, kHintElement);
}

QSplitter* CUnterrForm::Teiler() const { return qobject_cast<QSplitter*>(parentWidget()); }

void CUnterrForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_Anfang.isValid()) GroessenMerken();
    if (QMdiSubWindow* rahmen = ErfRahmen(*this); rahmen != nullptr && rahmen->property("untFormFilter").isNull()) {
        rahmen->setProperty("untFormFilter", true);
        rahmen->installEventFilter(this);
    }
    if (QSplitter* teiler = Teiler(); teiler != nullptr && teiler->property("untFormVerbunden").isNull()) {
        teiler->setProperty("untFormVerbunden", true);
        // Panes moved by hand are the sizes the cycle restores, and the
        // cycle begins anew.
        connect(teiler, &QSplitter::splitterMoved, this, [this] {
            if (!m_bLayoutFest || m_bVergleich || !m_bGezeigt) return;
            GroessenMerken();
            m_nNormalSchritt = 1;
        });
    }
}

bool CUnterrForm::eventFilter(QObject* objekt, QEvent* event)
{
    // The frame stores its panes when it closes: the form's own height first.
    if (event->type() == QEvent::Close) RestoreFormPane();
    return QWidget::eventFilter(objekt, event);
}

void CUnterrForm::RestoreFormPane()
{
    QSplitter* teiler = Teiler();
    if (teiler == nullptr) return;
    if (m_bVergleich && !m_aVglGroessen.isEmpty()) {
        teiler->setSizes(m_aVglGroessen);
    } else if (!m_bGezeigt && !m_aGespeichert.isEmpty()) {
        setMinimumHeight(0);
        teiler->setSizes(m_aGespeichert);
    }
}

void CUnterrForm::GroessenMerken()
{
    QMdiSubWindow* rahmen = ErfRahmen(*this);
    QSplitter* teiler = Teiler();
    if (rahmen == nullptr || teiler == nullptr) return;
    m_Anfang = rahmen->size();
    m_aAnfang = teiler->sizes();
}

void CUnterrForm::keyPressEvent(QKeyEvent* event)
{
    // F1 on a control of the form (the sheet's pages take their own).
    if (!ErfHilfeTaste(*this, *event, UntFormHilfeThema)) QWidget::keyPressEvent(event);
}

void CUnterrForm::contextMenuEvent(QContextMenuEvent* event)
{
    // The grid's menu at the mouse.
    if (m_pGrid) m_pGrid->OnContextMenu(event->globalPos());
    event->accept();
}

void CUnterrForm::Normalform(int modus)
{
    QMdiSubWindow* rahmen = ErfRahmen(*this);
    QSplitter* teiler = Teiler();
    if (rahmen == nullptr || teiler == nullptr || teiler->count() < 2) return;
    const QScopedValueRollback<bool> fest(m_bLayoutFest, false);
    const int schritt = UntNormalformSchritt(m_nNormalSchritt, modus, CProgModus::IsLightModus());
    m_nNormalSchritt = UntNormalformDanach(schritt);
    if (rahmen->isMaximized()) rahmen->showNormal();
    // The frame stays within the main window's room for windows.
    const int nutzbar = rahmen->mdiArea() != nullptr ? rahmen->mdiArea()->viewport()->height() - 2 : QWIDGETSIZE_MAX;
    QList<int> groessen = teiler->sizes();
    while (groessen.size() < 3) groessen.append(0);
    auto* lupe = qobject_cast<CUntLupe*>(teiler->widget(2));
    // The height that shows all rows of a grid, its scroll bar included.
    const auto gitterHoehe = [](const CVSFlexGrid& gitter) {
        const QScrollBar* leiste = gitter.Tabelle().horizontalScrollBar();
        return GridInhalt(gitter).height() + 4 + (leiste != nullptr && leiste->isVisible() ? leiste->height() : 0);
    };
    const auto lupenHoehe = [&] { return lupe != nullptr ? gitterHoehe(lupe->Gitter()) : 0; };
    // Sets the panes and lets the frame grow by their change; when it would
    // not fit, the pane `kuerzen` gives up the excess.
    const auto anwenden = [&](QList<int> neu, int kuerzen, int breite) {
        int hoehe = rahmen->height();
        for (int i = 0; i < 3; ++i) hoehe += neu[i] - groessen[i];
        if (hoehe > nutzbar) {
            const int zuviel = hoehe - nutzbar;
            if (neu[kuerzen] - zuviel > 0) neu[kuerzen] -= zuviel;
            hoehe = nutzbar;
        }
        rahmen->resize(std::max(100, breite), std::max(100, hoehe));
        teiler->setSizes(neu);
    };
    QList<int> neu = groessen;
    switch (schritt) {
    case 1: {
        if (!m_pGrid) return;
        neu[1] = gitterHoehe(m_pGrid->Gitter());
        if (TheDaten().m_bAutosizeLoupe != 0 && lupe != nullptr) neu[2] = lupenHoehe();
        anwenden(neu, 1, rahmen->width());
        break;
    }
    case 2: {
        // The form shows the sheet completely.
        const QSize form = sizeHint();
        neu[0] = form.height();
        anwenden(neu, 1, rahmen->width() + std::max(0, form.width() - width()));
        break;
    }
    case 3:
        if (!m_aAnfang.isEmpty()) neu[0] = m_aAnfang.value(0);
        if (lupe != nullptr) neu[2] = lupenHoehe();
        anwenden(neu, 2, rahmen->width());
        break;
    default:
        if (m_Anfang.isValid() && !m_aAnfang.isEmpty()) {
            rahmen->resize(m_Anfang);
            QList<int> alt = m_aAnfang;
            if (CProgModus::IsLightModus()) alt[0] = groessen[0];
            teiler->setSizes(alt);
        }
        break;
    }
}

void CUnterrForm::OnUnterrichtsvergleich()
{
    CMaskeUnt* maske = Maske();
    if (maske == nullptr || !m_pGrid) return;
    if (maske->IsVergleich()) {
        m_pGrid->OnUnterrichtsVergleich();
        VergleichAufklappen();
        return;
    }
    m_pGrid->OnUnterrichtsVergleich();
    if (!maske->IsVergleich()) return;
    m_bVergleich = true;
    QSplitter* teiler = Teiler();
    if (teiler == nullptr) return;
    // The grid takes the form's room while the comparison runs.
    m_aVglGroessen = teiler->sizes();
    QList<int> groessen = m_aVglGroessen;
    const int index = teiler->indexOf(this);
    if (index >= 0 && index + 1 < groessen.size()) {
        groessen[index + 1] += groessen[index];
        groessen[index] = 0;
    }
    teiler->setCollapsible(index, true);
    teiler->setSizes(groessen);
}

void CUnterrForm::VergleichAufklappen()
{
    if (!m_bVergleich) return;
    m_bVergleich = false;
    QSplitter* teiler = Teiler();
    if (teiler != nullptr && !m_aVglGroessen.isEmpty()) teiler->setSizes(m_aVglGroessen);
    m_aVglGroessen.clear();
}
