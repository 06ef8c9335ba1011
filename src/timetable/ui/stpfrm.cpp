#include "timetable/ui/stpfrm.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "base/elementbefehle.h"
#include "base/progmodus.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/spinbuttonex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/modellglobale.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/vertretungsdienste.h"
#include "optimiser/optimierung.h"
#include "timetable/stp.h"
#include "timetable/stpfrmtexte.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpelementedit.h"

namespace {

// "Stundenplan - Detaildaten" in the status bar.
constexpr int kFrmStatusText = 19021;
// The frame's command that shows the first element of the kind.
constexpr int kErstesElementBefehl = befehl::kErstesElement;
template <class W>
W* FrmControl(QWidget* eltern, int id)
{
    auto* w = new W(eltern);
    w->setObjectName(QStringLiteral("c%1").arg(id));
    return w;
}

}  // namespace

CStpFrm::CStpFrm(CStpDisView& sicht, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_Sicht(sicht), m_pSichtLebt(&sicht), m_pDoc(doc)
{
    StpFrmBauen();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Layout().m_fnAuswahl = [this] {
        if (m_bInitialisiert && m_pSlot != nullptr) m_pSlot->setText(QtText(Layout().GetSelectedDayText()));
    };
    VergleichAnmelden();
}

void CStpFrm::VergleichAnmelden()
{
    m_Vergleich.fnAktualisieren = [this] {
        if (m_pVergleich->isChecked() != m_Vergleich.bVergleich) m_pVergleich->setChecked(m_Vergleich.bVergleich);
        if (m_pFilter->isChecked() != m_Vergleich.bNurGeaenderte) m_pFilter->setChecked(m_Vergleich.bNurGeaenderte);
        Refresh();
    };
    m_Vergleich.fnNeuZeichnen = [this](bool /*loeschen*/) { m_Sicht.update(); };
    m_Vergleich.fnErstesElement = [this] {
        if (m_fnRahmenBefehl) m_fnRahmenBefehl(kErstesElementBefehl);
    };
    // This program is in front while one of its windows is active.
    m_Vergleich.fnHauptfensterVorn = [] { return QApplication::activeWindow() != nullptr; };
    Layout().m_pVergleichsRahmen = &m_Vergleich;
}

CStpFrm::~CStpFrm()
{
    DokumentAbmelden();
    if (m_pSichtLebt && !m_Sicht.IsFormatWeg()) {
        CStpLayout& layout = Layout();
        layout.m_fnAuswahl = nullptr;
        layout.m_pVergleichsRahmen = nullptr;
        CStpVergleich::Starten(CStpVergleich::kBeenden, layout);
    }
}

void CStpFrm::DokumentAbmelden()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
}

CStpLayout& CStpFrm::Layout() const { return m_Sicht.GetLayout(); }
CStp& CStpFrm::Stp() const { return m_Sicht.GetStp(); }

void CStpFrm::StpFrmBauen()
{
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(4, 2, 4, 2);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(1);
    m_pElement = FrmControl<CStpElementEdit>(this, kElement);
    m_pElement->setMaximumWidth(110);
    m_pElementSpin = new CStpElementSpin(*m_pElement, this);
    m_pElementSpin->setObjectName(QStringLiteral("c%1").arg(kElementSpin));
    m_pArt = FrmControl<CElementArtCombo>(this, kArt);
    m_pDatum = FrmControl<CDatumEdit>(this, kDatum);
    m_pDatum->setMaximumWidth(100);
    m_pWochenSpin = FrmControl<CSpinButtonEx>(this, kWochenSpin);
    m_pBereich = FrmControl<QLabel>(this, kBereich);
    m_pWoche = FrmControl<QLabel>(this, kWoche);
    m_pSlot = FrmControl<QLabel>(this, kSlot);
    m_pStunden = FrmControl<QLabel>(this, kStunden);
    m_pOffen = FrmControl<QLabel>(this, kOffen);
    const std::array<int, 3> ids{kBeschreibung1, kBeschreibung2, kBeschreibung3};
    for (std::size_t i = 0; i < ids.size(); ++i) m_apBeschreibung[i] = FrmControl<QLabel>(this, ids[i]);
    m_pVergleich = FrmControl<QCheckBox>(this, kVergleich);
    m_pFilter = FrmControl<QCheckBox>(this, kFilter);
    m_pBild = FrmControl<QLabel>(this, kBild);

    auto* elementZeile = new QHBoxLayout;
    elementZeile->setSpacing(0);
    elementZeile->addWidget(m_pElement);
    elementZeile->addWidget(m_pElementSpin);
    raster->addLayout(elementZeile, 0, 0);
    raster->addWidget(m_pArt, 1, 0);
    auto* datumZeile = new QHBoxLayout;
    datumZeile->setSpacing(0);
    datumZeile->addWidget(m_pDatum);
    datumZeile->addWidget(m_pWochenSpin);
    raster->addLayout(datumZeile, 0, 1);
    raster->addWidget(m_pWoche, 1, 1);
    raster->addWidget(m_pBereich, 2, 1);
    raster->addWidget(m_pSlot, 2, 0);
    raster->addWidget(m_pStunden, 0, 2);
    raster->addWidget(m_pOffen, 1, 2);
    for (std::size_t i = 0; i < m_apBeschreibung.size(); ++i) raster->addWidget(m_apBeschreibung[i], static_cast<int>(i), 3);
    raster->addWidget(m_pVergleich, 0, 4);
    raster->addWidget(m_pFilter, 1, 4);
    raster->addWidget(m_pBild, 0, 5, 2, 1);
    raster->setColumnStretch(3, 1);

    m_pElement->m_fnZeigen = [this](CStpEl* element) { ElementZeigen(element); };
    m_pElement->m_fnBefehl = [this](int befehl) {
        if (m_fnRahmenBefehl) m_fnRahmenBefehl(befehl);
    };
    connect(m_pArt, &CElementArtCombo::benachrichtigt, this, [this](int, int code) {
        if (code == kComboArtGewaehlt) ArtGewaehlt(m_pArt->GetArt());
    });
    connect(m_pVergleich, &QCheckBox::clicked, this, [this] { VergleichGedrueckt(); });
    connect(m_pFilter, &QCheckBox::clicked, this, [this] { FilterGedrueckt(); });
    connect(m_pDatum, &QLineEdit::editingFinished, this, [this] {
        m_pDatum->Parse(1);
        SetDate(m_pDatum->GetDatum());
    });
    connect(m_pWochenSpin->Hoch(), &QToolButton::clicked, this, [this] { WochenSchritt(1); });
    connect(m_pWochenSpin->Runter(), &QToolButton::clicked, this, [this] { WochenSchritt(-1); });
    // Every control activates the form and answers F1 with its topic.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QWidget* CStpFrm::Control(int id) const { return findChild<QWidget*>(QStringLiteral("c%1").arg(id)); }

void CStpFrm::OnInitialUpdate()
{
    m_pElement->SetLayout(&Layout());
    m_bInitialisiert = true;
    // The date field keeps its dates inside the school year itself.
    m_pVergleich->setText(QtText(LinguaText(10511, 1) + " "));
    Stp().SetFlag(CStp::kVergleichsMarke, false);
    m_Vergleich.bVergleich = false;
    m_pVergleich->setChecked(false);
    m_pFilter->setText(QtText(LinguaText(10511, 2)));
    m_pFilter->setChecked(false);
    Layout().SetVergleichsFilter(false);
    const bool light = CProgModus::IsLightModus();
    for (QWidget* w : {static_cast<QWidget*>(m_pFilter), static_cast<QWidget*>(m_apBeschreibung[0]),
                       static_cast<QWidget*>(m_pBild)}) {
        w->setVisible(!light);
    }
    const bool vertretung = StpFrmVertretung();
    for (QLabel* l : {m_pWoche, m_pBereich, m_pSlot}) l->setVisible(vertretung);
    if (!vertretung) m_pWoche->setVisible(true);  // the week text stands below the date field
    if (!vertretung && Layout().StandardZeitraum()) Layout().Fill();
    if (Stp().m_cArt == 'F') Layout().m_nFixierung = 1;
    m_pArt->Reset();
    for (const char art : {'K', 'L', 'R'}) m_pArt->AddArt(art);
    if (!light) {
        m_pArt->AddArt('F');
        if (CElListe* studenten = TheDaten().GetListe('T'); studenten != nullptr && studenten->GetSize() > 0) {
            m_pArt->AddArt('T');
        }
    }
    Refresh();
}

void CStpFrm::Refresh()
{
    CStpLayout& layout = Layout();
    if (m_bRefresh || !m_bInitialisiert || m_Sicht.IsFormatWeg()) return;
    if ((layout.m_nFlags & (CStpLayout::kDrucken | CStpLayout::kHtml)) != 0) return;
    m_bRefresh = true;
    CStpEl* element = layout.m_pElement;
    if (element != nullptr) m_pArt->SelectArt(element->m_cArt);
    DateTexts();
    m_pSlot->setText(QtText(layout.GetSelectedDayText()));
    m_pElement->SetElement(element);
    CStp& stp = Stp();
    if (CProgModus::IsLightModus() || HDocUmgebung().IsInfoModus()) {
        layout.SetComparison(false);
        m_Vergleich.bVergleich = false;
        m_pVergleich->setChecked(false);
        layout.SetVergleichsFilter(false);
        m_pVergleich->setVisible(false);
    }
    const bool daten = m_Vergleich.bDaten;
    if (!daten) {
        layout.SetVergleichsFilter(false);
        m_pFilter->setChecked(false);
    }
    m_pFilter->setEnabled(daten);
    m_pBild->setProperty("bitmap", daten ? kBildDaten : kBildOhne);
    m_pFilter->setText(
        QtText(StpFrmFilterText(layout, daten || stp.HatFlag(CStp::kVergleichsMarke), m_bVertretungsFilter)));
    if (m_bVertretungsFilter) {
        m_pFilter->setChecked(stp.HatFlag(CStp::kNurVertretung));
        m_pFilter->setEnabled(true);
    }
    m_pStunden->setText(QtText(StpFrmWochenstunden(layout)));
    m_pOffen->setText(QtText(StpFrmOffeneStunden(layout)));
    const auto zeilen = StpFrmBeschreibung(element);
    for (std::size_t i = 0; i < zeilen.size(); ++i) m_apBeschreibung[i]->setText(QtText(zeilen[i]));
    m_strTitel = StpFrmFensterTitel(layout);
    if (m_fnTitel) m_fnTitel(m_strTitel);
    // A running comparison is told the shown element while the layout is active.
    if (element != nullptr && stp.HatFlag(CStp::kVergleichsMarke) && layout.m_bFrmAktiv) {
        CStpVergleich::VergleicheElement(element->m_strName, 0);
    }
    m_bRefresh = false;
}

void CStpFrm::DateTexts()
{
    const CStpFrmDatum d = StpFrmDatumTexte(Layout());
    m_pBereich->setText(QtText(d.strBereich));
    m_pWoche->setText(QtText(d.strWoche));
    m_pDatum->setVisible(d.bWahlZeigen);
    m_pWochenSpin->setVisible(d.bWahlZeigen);
    if (d.bWahlZeigen) {
        m_pDatum->SetDatum(d.erster);
        m_pDatum->UpdateText();
    }
}

void CStpFrm::SetDate(CDatum datum)
{
    if (datum.IsEmpty()) return;
    if (Stp().m_nOption2 == 0) datum.ToWochenAnfang();
    m_pDatum->SetDatum(datum);
    m_pDatum->UpdateText();
    CStpLayout& layout = Layout();
    if (layout.GoToDate(datum.GetTag()) != 0) layout.Fill();
    if (IstVertretungAktiv()) {
        // Substitution planning's day follows the shown week: a current day
        // outside it becomes the week's first day (not before the school
        // year), and the calendar tells the other windows.
        CKalender& kalender = TheKalender();
        const int akt = kalender.m_AktDatum.IsEmpty() ? 0 : kalender.m_AktDatum.GetTag();
        if (akt < layout.m_nVonTag || akt > layout.m_nBisTag) {
            kalender.SetAktTag(std::max(datum.GetTag(), TheSchuljahr().m_Beginn.GetTag()), this, true);
        }
    } else {
        layout.m_nRundrufHints |= CStpDisView::kHintDatum;
    }
    Refresh();
    if (Layout().GetLayoutCode() != 11 || hasFocus()) m_Sicht.update();
}

void CStpFrm::WochenSchritt(int delta)
{
    const CDatum tag = StpFrmSchritt(Layout(), delta);
    if (!tag.IsEmpty()) SetDate(tag);
}

void CStpFrm::ElementZeigen(CStpEl* element)
{
    CStpLayout& layout = Layout();
    if (element == nullptr || m_Sicht.IsFormatWeg()) return;
    // An element of another kind brings its kind's list; an overview is
    // rebuilt over that list's elements.
    if (layout.m_pListe == nullptr || layout.m_pListe->m_cArt != element->m_cArt) {
        layout.m_pListe = TheDaten().GetListe(element->m_cArt);
        if (layout.GetLayoutCode() >= 20) {
            layout.BuildElementList(0);
            layout.CreateCells();
        }
    }
    layout.m_pElement = element;
    layout.m_pLetztesElement = nullptr;
    TheDaten().SetAktElement(element);
    layout.Fill();
    m_Sicht.update();
    Refresh();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintElement);
}

void CStpFrm::ArtGewaehlt(char art)
{
    CStpLayout& layout = Layout();
    if (layout.m_pElement != nullptr && layout.m_pElement->m_cArt == art) return;
    CDaten& daten = TheDaten();
    CElListe* liste = daten.GetListe(art);
    auto* element = dynamic_cast<CStpEl*>(daten.GetAktElement(art));
    if (element == nullptr && liste != nullptr && liste->GetSize() > 0) element = dynamic_cast<CStpEl*>(liste->GetAt(0));
    if (element == nullptr) {
        if (layout.m_pElement != nullptr) m_pArt->SelectArt(layout.m_pElement->m_cArt);
        return;
    }
    ElementZeigen(element);
}

void CStpFrm::VergleichGedrueckt()
{
    m_Vergleich.bVergleich = m_pVergleich->isChecked();
    Layout().SetComparison(m_Vergleich.bVergleich);
    m_Sicht.update();
    Refresh();
}

void CStpFrm::FilterGedrueckt()
{
    CStpLayout& layout = Layout();
    const bool an = m_pFilter->isChecked();
    if (!m_Vergleich.bDaten && !Stp().HatFlag(CStp::kVergleichsMarke)) {
        const int code = layout.GetLayoutCode();
        const char art = layout.m_cUebersichtArt;
        if (code < 20 || code > 30 || (art != 'K' && art != 'L')) m_pFilter->setChecked(false);
        if (!StpFrmVertretung()) return;
        Stp().SetFlag(CStp::kNurVertretung, m_pFilter->isChecked());
        layout.SetVergleichsFilter(false);
        layout.Build(Stp());
        layout.m_nErsteZeile = layout.m_nErsteSpalte = 1;
        layout.Fill();
        layout.SetSelection(1, 1);
        m_Sicht.update();
        Refresh();
        return;
    }
    // On, every timetable of the kind is compared with the partner instance
    // and only the changed ones stay; off shows all again.
    layout.SetVergleichsFilter(an);
    if (an) {
        layout.CompareAll();
    } else {
        layout.ShowAllCompared();
    }
    m_Sicht.update();
}

void CStpFrm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (!m_bInitialisiert || m_Sicht.IsFormatWeg()) return;
    if (hint == 0) {
        Refresh();
        update();
        return;
    }
    const CStpEl* element = Layout().m_pElement;
    const bool gleich = element != nullptr && m_pElement->text() == QtText(element->m_strName);
    if (gleich && COptimierung::GetPlanung() == 0) {
        if (hint == kHintElement) {
            CElement* akt = Layout().m_pListe != nullptr ? TheDaten().GetAktElement(Layout().m_pListe->m_cArt) : nullptr;
            if (akt != nullptr && akt != element && Stp().m_nFixierung < 2) Refresh();
        }
        return;
    }
    Refresh();
}

void CStpFrm::OnActivateView(bool aktiv)
{
    Layout().m_bFrmAktiv = aktiv;
    if (!aktiv) return;
    Layout().m_nRundrufHints |= CStpDisView::kHintStpAktiv;
    TheDaten().m_nHilfeKontext = kHilfe;
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(kFrmStatusText, 1, 0);
}

bool CStpFrm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) OnActivateView(true);
    if (ereignis->type() == QEvent::FocusOut) OnActivateView(false);
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1) {
        const QString name = objekt->objectName();
        TheDaten().m_nHilfeKontext = StpFrmHilfeThema(name.startsWith('c') ? name.mid(1).toInt() : 0);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void CStpFrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        TheDaten().m_nHilfeKontext = kHilfe;
        return;
    }
    QWidget::keyPressEvent(event);
}

void CStpFrm::contextMenuEvent(QContextMenuEvent* event)
{
    // The view's popup menu; its commands act on the same layout.
    if (m_Sicht.IsFormatWeg()) return;
    m_Sicht.ShowContextMenu(event->globalPos());
    event->accept();
}
