#include "calendar/ui/schuljkalender.h"

#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include "base/logfont.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "base/ui/zeichenfenster.h"
#include "calendar/kalendergruppe.h"
#include "calendar/ui/schuljkalwerte.h"
#include "document/hdoc.h"
#include "grid/farbtabelle.h"
#include "grid/ui/farbtabdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "views/maske.h"

namespace {

constexpr int kSjKalMeldKeineWochentypen = 61125;
constexpr std::uint32_t kSjKalHintNeuLaden = 0x2000 | 0x100000 | 4;
constexpr int kSjKalBildWochen = 5027;
constexpr int kSjKalBildFarben = 5033;
constexpr int kSjKalZeileOben = 18;   // bottom edge of the upper legend row
constexpr int kSjKalZeileUnten = 36;  // bottom edge of the lower legend row
constexpr int kSjKalLabelHoehe = 16;
constexpr int kSjKalKnopfBreite = 78;
constexpr int kSjKalKnopfHoehe = 24;

// A legend text after a blank, padded so that the coloured field shows.
QString SjKalLegendeText(const QString& text) { return QStringLiteral(" ") + text.leftJustified(18, QLatin1Char(' ')); }

QColor SjKalFarbe(std::uint32_t farbe)
{
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

void SjKalHintergrund(QWidget* w, std::optional<std::uint32_t> farbe)
{
    if (w == nullptr) return;
    w->setAutoFillBackground(farbe.has_value());
    QPalette p = w->palette();
    if (farbe) p.setColor(QPalette::Window, SjKalFarbe(*farbe));
    else p = QPalette();
    w->setPalette(p);
}

void SjKalUnten(QWidget* w, int x, int unten, int breite, int hoehe)
{
    if (w != nullptr) w->setGeometry(x, unten - hoehe, breite, hoehe);
}

}  // namespace

void CSchuljKalFarben::AusTabelle(const std::array<std::uint32_t, 20>& tabelle)
{
    m_nMarkiert = tabelle[0];
    m_nFerien = tabelle[1];
    m_nFeiertag = tabelle[2];
    m_nAndereWoche = tabelle[3];
    for (std::size_t i = 0; i < m_aWoche.size(); ++i) m_aWoche[i] = tabelle[i + 4];
}

// ---- construction -------------------------------------------------------------

CSchuljKalender::CSchuljKalender(QWidget* parent) : CReportView(parent)
{
    setObjectName(QStringLiteral("CSchuljKalender"));
    const CFarbTabelle tabelle = CFarbTabelle::Kalender();
    std::array<std::uint32_t, 20> farben{};
    for (int n = 0; n < CFarbTabelle::kMaxFarben; ++n) farben[static_cast<std::size_t>(n)] = tabelle.GetFarbe(n);
    m_Farben.AusTabelle(farben);
    m_nMalFarbe = m_Farben.m_nMarkiert;
    FerienKopieren();
    SteuerelementeAnlegen();
    DruckEinstellungenLesen();
    SpaltenLaden();
}

CSchuljKalender::~CSchuljKalender()
{
    DruckEinstellungenSchreiben();
    SpaltenSpeichern();
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CSchuljKalender::FerienKopieren()
{
    m_aFerienKopien.clear();
    m_aFerien.clear();
    m_aFeiertage.clear();
    for (const auto& element : TheFerienListe().Elemente()) {
        const auto* ferien = dynamic_cast<const CFerien*>(element.get());
        if (ferien == nullptr || ferien->IsGeloescht()) continue;
        auto kopie = std::make_unique<CFerien>();
        kopie->CopyFerien(*ferien);
        (kopie->m_nFlagF != 0 ? m_aFeiertage : m_aFerien).push_back(kopie.get());
        m_aFerienKopien.push_back(std::move(kopie));
    }
}

QPushButton* CSchuljKalender::Knopf(int id, const QString& text)
{
    auto* knopf = new QPushButton(text, this);
    knopf->setObjectName(QString::number(id));
    m_Steuerelemente[id] = knopf;
    connect(knopf, &QPushButton::clicked, this, [this, id] { BefehlAusfuehren(id); });
    return knopf;
}

void CSchuljKalender::SteuerelementeAnlegen()
{
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kIdGitter));
    m_pGrid->SetGroesseNachInhalt(true);  // the whole school year in sight
    m_Steuerelemente[kIdGitter] = m_pGrid;
    connect(m_pGrid, &CVSFlexGrid::vorMausDruck, this, &CSchuljKalender::VorMausDruck);
    connect(m_pGrid, &CVSFlexGrid::mausRunter, this, &CSchuljKalender::MausDruck);
    connect(m_pGrid, &CVSFlexGrid::mausBewegt, this, &CSchuljKalender::MausZug);
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, &CSchuljKalender::MausLos);
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, &CSchuljKalender::TasteDruck);
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, &CSchuljKalender::TasteLos);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { InfoZeileAktualisieren(); });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [](int, int, bool& abbrechen) { abbrechen = true; });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, &CSchuljKalender::SpalteGeaendert);

    for (const int id : {kIdUebernahme, kIdOk, kIdAbbrechen, kIdHilfe, kIdInvertieren, kIdWochenAnzeige, kIdFarben})
        Knopf(id, QString());
    for (const int id : {kIdLegende, kIdLegAndereWoche, kIdLegGruppe, kIdLegLeer, kIdDatum, kIdKalenderwoche}) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::number(id));
        m_Steuerelemente[id] = label;
    }
    for (const int id : {kIdLegFerien, kIdLegWochenende, kIdLegFeiertag}) {
        auto* label = new CTextLabel(this, false);
        label->setObjectName(QString::number(id));
        m_Steuerelemente[id] = label;
    }
    for (std::size_t k = 0; k < m_apWochenLabel.size(); ++k) {
        const int id = kIdWochenLabel + static_cast<int>(k);
        auto* label = new QLabel(this);
        label->setObjectName(QString::number(id));
        label->hide();
        m_apWochenLabel[k] = label;
        m_Steuerelemente[id] = label;
        auto* knopf = new CFarbButton(this);
        const int knopfId = kIdFokusKnopf + static_cast<int>(k);
        knopf->setObjectName(QString::number(knopfId));
        knopf->hide();
        m_apFokusKnoepfe[k] = knopf;
        m_Steuerelemente[knopfId] = knopf;
        connect(knopf, &QPushButton::clicked, this, [this, knopfId] { BefehlAusfuehren(knopfId); });
    }
    for (const int id : {kIdUnterrichtsfrei, kIdFeiertagBox}) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::number(id));
        box->setTristate(true);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        m_Steuerelemente[id] = box;
    }
    static_cast<QCheckBox*>(m_Steuerelemente[kIdUnterrichtsfrei])->setText(QStringLiteral("Unterrichtsfrei"));
    static_cast<QCheckBox*>(m_Steuerelemente[kIdFeiertagBox])->setText(QStringLiteral("Feiertag"));
}

QWidget* CSchuljKalender::Steuerelement(int id) const
{
    const auto it = m_Steuerelemente.find(id);
    return it == m_Steuerelemente.end() ? nullptr : it->second;
}

void CSchuljKalender::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CSchuljKalender::OnInitialUpdate(CGru* gru, CMaske* oeffner)
{
    setWindowTitle(QtLinguaText(61101, 1));
    static_cast<QPushButton*>(Steuerelement(kIdUebernahme))->setText(QtLinguaText(9000, 1));
    static_cast<QPushButton*>(Steuerelement(kIdAbbrechen))->setText(QtLinguaText(9001, 1));
    static_cast<QPushButton*>(Steuerelement(kIdOk))->setText(QtLinguaText(9002, 1));
    static_cast<QPushButton*>(Steuerelement(kIdHilfe))->setText(QtLinguaText(8083, 1));
    static_cast<QPushButton*>(Steuerelement(kIdInvertieren))->setText(QtLinguaText(61766, 1));
    KnopfBilderSetzen();
    GitterEinrichten();
    m_pOeffner = oeffner;
    m_OeffnerLebt = oeffner != nullptr ? oeffner->Lebenszeichen() : std::weak_ptr<const int>{};
    GruppeLaden(gru);
    Steuerelement(kIdHilfe)->setVisible(m_pGruppe == nullptr);
    Steuerelement(kIdInvertieren)->setVisible(m_pGruppe != nullptr);
    WerteBlattZeigen(nullptr, m_pGruppe, 1);
    KalenderAufbauen();
    Layout();
    if (m_Kal.m_AnsichtVon.GetTag() != 0)
        m_pGrid->Select(ZeileVonDatum(m_Kal.m_AnsichtVon), SpalteVonDatum(m_Kal.m_AnsichtVon));
    InfoZeileAktualisieren();
}

void CSchuljKalender::KnopfBilderSetzen()
{
    const std::array<std::pair<int, int>, 2> bilder{{{kIdWochenAnzeige, kSjKalBildWochen}, {kIdFarben, kSjKalBildFarben}}};
    for (const auto& [id, bild] : bilder) {
        auto* knopf = static_cast<QPushButton*>(Steuerelement(id));
        const QPixmap pixmap(QStringLiteral(":/bitmaps/%1.png").arg(bild));
        if (!pixmap.isNull()) {
            knopf->setIcon(QIcon(pixmap));
            knopf->setText(QString());
        } else {
            // Without the picture the button names what it does.
            knopf->setText(id == kIdWochenAnzeige ? QtLinguaText(6048, 1) : QtLinguaText(1008, 2));
        }
    }
}

void CSchuljKalender::GitterEinrichten()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.InitStandardStyle();
    g.SetEditable(0);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCols(CSchuljKalRaster::kSpalten);
    g.SetRows(2);
    g.SetFixedRows(CSchuljKalRaster::kFesteZeilen);
    g.SetFixedCols(CSchuljKalRaster::kFesteSpalten);
    for (int s = 0; s < CSchuljKalRaster::kSpalten; ++s) g.SetColWidth(s, Spaltenbreite(s));
    g.SetMergeCells(grid::kVerbindenFrei);
    g.SetMergeRow(0, true);
    g.SetHighLight(0);
    g.SetAllowSelection(false);
    g.SetAllowBigSelection(false);
    g.SetAllowUserResizing(1);
}

int CSchuljKalender::Spaltenbreite(int spalte) const
{
    if (spalte == 0) return m_nBreiteJahr;
    if (spalte == 1) return m_nBreiteMonat;
    return m_nBreiteTag;
}

void CSchuljKalender::SetBereich(const CDatum& von, const CDatum& bis)
{
    m_Kal.SetBereich(von, bis);
    m_Raster.SetBereich(von, bis);
}

// ---- the group ---------------------------------------------------------------------

void CSchuljKalender::BereicheLaden(CElement* element)
{
    auto* gru = dynamic_cast<CGru*>(element);
    if (gru != nullptr) SchuljKalGruppeLaden(m_Kal, *gru);
}

void CSchuljKalender::GruppeLaden(CGru* gru)
{
    if (m_Kal.m_AnsichtVon.GetTag() == 0) {
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        SetBereich(sj.m_Beginn, sj.m_Ende);
    }
    m_pGruppe = gru;
    if (gru != nullptr) BereicheLaden(gru);
    m_pGrid->Select(CSchuljKalRaster::kFesteZeilen, CSchuljKalRaster::kFesteSpalten);
}

void CSchuljKalender::NeuLaden()
{
    if (m_bWochenAnzeige) return;
    GruppeLaden(m_pGruppe);
    KalenderAufbauen();
}

CKalTagZustand CSchuljKalender::TagZustand(const CDatum& datum) const
{
    return SchuljKalTagZustand(m_Kal, m_pGruppe, m_aFerien, m_aFeiertage, datum);
}

void CSchuljKalender::Uebernahme()
{
    if (m_pGruppe == nullptr) return;
    SchuljKalUebernahme(m_Kal, *m_pGruppe, m_pDoc);
}

void CSchuljKalender::OkUebernahme()
{
    Uebernahme();
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
    Abbrechen();
}

void CSchuljKalender::Abbrechen()
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) {
            rahmen->close();
            return;
        }
    }
    if (parentWidget() != nullptr) parentWidget()->close();
    else close();
}

void CSchuljKalender::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kSjKalHintNeuLaden) == 0) return;
    CMaske* oeffner = m_OeffnerLebt.expired() ? nullptr : m_pOeffner;
    if (oeffner != nullptr) {
        auto* gru = dynamic_cast<CGru*>(oeffner->m_pAktElement);
        if (gru != nullptr) {
            GruppeLaden(gru);
            if (m_pBlatt) {
                m_pBlatt->SetGruppe(gru);
                if (m_Kal.m_bFokusModus) m_pBlatt->SetFokusIndex(m_Kal.m_nFokusIndex);
                else m_pBlatt->Compute();
            }
        }
    }
    NeuLaden();
}

CElement* CSchuljKalender::OeffnerElement() const
{
    const CMaske* oeffner = m_OeffnerLebt.expired() ? nullptr : m_pOeffner;
    return oeffner != nullptr ? oeffner->m_pAktElement : nullptr;
}

// ---- commands -------------------------------------------------------------------

bool CSchuljKalender::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdUebernahme: Uebernahme(); return true;
    case kIdOk: OkUebernahme(); return true;
    case kIdAbbrechen: Abbrechen(); return true;
    case kIdHilfe:
        // Gap: no rule describes the help file, so Help only records its topic.
        TheDaten().m_nHilfeKontext = kHilfeKontext;
        return true;
    case kIdWochenAnzeige: WochenAnzeigeUmschalten(); return true;
    case kIdFarben: FarbenEinstellen(); return true;
    case kIdInvertieren: Invertieren(); return true;
    case kIdKopieren: Kopieren(); return true;
    case kIdEinfuegen: Einfuegen(); return true;
    default: break;
    }
    if (id >= kIdErstesElement && id <= kIdVorigesElement) {
        CMaske* oeffner = m_OeffnerLebt.expired() ? nullptr : m_pOeffner;
        if (oeffner != nullptr) oeffner->Befehl(id);
        return true;
    }
    if (id >= kIdFokusKnopf && id < kIdFokusKnopf + 16) {
        FokusKnopf(id - kIdFokusKnopf);
        return true;
    }
    return CReportView::BefehlAusfuehren(id);
}

void CSchuljKalender::FokusKnopf(int index)
{
    if (!m_Kal.m_bFokusModus) return;
    m_Kal.m_nFokusIndex = index;
    if (m_pBlatt) m_pBlatt->SetFokusIndex(index);
}

void CSchuljKalender::WochenAnzeigeUmschalten()
{
    if (AktuellesSchuljahr().m_nWochenTypen < 2) {
        ShowMeldung(kSjKalMeldKeineWochentypen);
        m_bWochenAnzeige = false;
    } else {
        m_bWochenAnzeige = !m_bWochenAnzeige;
    }
    KalenderAufbauen();
    LegendeAufbauen();
}

void CSchuljKalender::FarbenEinstellen()
{
    CKalFarbDlg dlg(CFarbTabelle::kMaxFarben, CFarbTabelle::kKalenderAbschnitt, this);
    if (dlg.exec() != QDialog::Accepted) return;
    std::array<std::uint32_t, 20> farben{};
    for (int n = 0; n < CFarbTabelle::kMaxFarben; ++n) farben[static_cast<std::size_t>(n)] = dlg.GetFarbe(n);
    m_Farben.AusTabelle(farben);
    KalenderAufbauen();
    LegendeAufbauen();
}

void CSchuljKalender::Invertieren()
{
    if (m_Kal.Invertieren()) KalenderAufbauen();
}

void CSchuljKalender::Kopieren() { m_Kal.Kopieren(); }

void CSchuljKalender::Einfuegen()
{
    if (m_Kal.Einfuegen()) KalenderAufbauen();
}

// ---- value sheet, legend, info line, layout ---------------------------------------

void CSchuljKalender::WerteBlattZeigen(CUnt* unt, CGru* gru, int gruppe)
{
    if (m_pBlatt) return;
    if (m_Kal.m_bFokusModus) m_pBlatt = std::make_unique<CSchuljKalenderPropSheet>(m_Kal, this);
    else m_pBlatt = std::make_unique<CSchuljKalenderPropSheet>(unt, gru, gruppe, &m_Kal, this);
    m_pBlatt->show();
}

void CSchuljKalender::LegendeAufbauen()
{
    auto* legende = static_cast<QLabel*>(Steuerelement(kIdLegende));
    legende->setText(QtLinguaText(61103, 1));
    SLogFont lf;
    InitLogFontSansSerif(lf);
    SLogFont unterstrichen = lf;
    unterstrichen.unterstrichen = true;
    SLogFont fett = lf;
    fett.gewicht = 700;
    auto textLabel = [this](int id, const QString& text, const SLogFont& schrift, std::optional<std::uint32_t> farbe) {
        auto* label = static_cast<CTextLabel*>(Steuerelement(id));
        label->Create(id, text, schrift);
        label->SetTextRect(label->rect());
        if (farbe) label->SetBkColour(*farbe);
        label->update();
    };
    textLabel(kIdLegFerien, QtLinguaText(61104, 1), unterstrichen, m_Farben.m_nFerien);
    textLabel(kIdLegWochenende, QtLinguaText(61104, 3), fett, std::nullopt);
    textLabel(kIdLegFeiertag, QtLinguaText(61104, 2), fett, m_Farben.m_nFeiertag);
    static_cast<QLabel*>(Steuerelement(kIdLegAndereWoche))->setText(SjKalLegendeText(QtLinguaText(61104, 4)));
    static_cast<QLabel*>(Steuerelement(kIdLegGruppe))->setText(SjKalLegendeText(QtLinguaText(11062, 1)));
    // The white field names what a day outside the group is.
    bool gefunden = false;
    QString leer = QtText(LinguaText(61103, 4, &gefunden));
    if (!gefunden || leer.isEmpty()) leer = QtLinguaText(61103, 7);
    static_cast<QLabel*>(Steuerelement(kIdLegLeer))->setText(SjKalLegendeText(leer));

    const int wochenTypen = AktuellesSchuljahr().m_nWochenTypen;
    const int n = m_Kal.m_bFokusModus ? m_nAnzahlFokus : wochenTypen;
    for (int k = 0; k < 16; ++k) {
        const QString buchstabe(QChar('A' + k));
        QLabel* label = m_apWochenLabel[static_cast<std::size_t>(k)];
        label->setText(k < n ? QtLinguaText(6048, 1) + QLatin1Char(' ') + buchstabe : QString());
        SjKalHintergrund(label, wochenTypen >= 2 && k < wochenTypen
                                    ? std::optional<std::uint32_t>(m_Farben.m_aWoche[static_cast<std::size_t>(k)])
                                    : std::nullopt);
        label->setVisible(m_bWochenAnzeige);
        CFarbButton* knopf = m_apFokusKnoepfe[static_cast<std::size_t>(k)];
        knopf->SetText(QtLinguaText(61825, 2) + QLatin1Char(' ') + buchstabe, false);
        knopf->SetFarbe(m_Farben.m_aWoche[static_cast<std::size_t>(k)], true);
        knopf->setVisible(m_Kal.m_bFokusModus && k < n);
    }
    const bool normal = !m_bWochenAnzeige && !m_Kal.m_bFokusModus;
    Steuerelement(kIdLegFeiertag)->show();
    Steuerelement(kIdLegFerien)->show();
    for (const int id : {kIdLegAndereWoche, kIdLegWochenende, kIdLegGruppe, kIdLegLeer, kIdKalenderwoche})
        Steuerelement(id)->setVisible(normal);
    Steuerelement(kIdFeiertagBox)->setEnabled(false);
    const bool farbig = !m_bWochenAnzeige;
    SjKalHintergrund(Steuerelement(kIdLegGruppe), farbig ? std::optional(m_Farben.m_nMarkiert) : std::nullopt);
    SjKalHintergrund(Steuerelement(kIdLegAndereWoche), farbig ? std::optional(m_Farben.m_nAndereWoche) : std::nullopt);
    SjKalHintergrund(Steuerelement(kIdLegLeer), farbig ? std::optional(m_Farben.m_nLeer) : std::nullopt);
}

void CSchuljKalender::InfoZeileAktualisieren()
{
    auto* frei = static_cast<QCheckBox*>(Steuerelement(kIdUnterrichtsfrei));
    auto* feiertag = static_cast<QCheckBox*>(Steuerelement(kIdFeiertagBox));
    frei->setCheckState(Qt::Unchecked);
    feiertag->setCheckState(Qt::Unchecked);
    frei->setEnabled(false);
    QString datumText = QtLinguaText(6056, 1) + QStringLiteral(": ");
    QString wocheText = QtLinguaText(6048, 3) + QStringLiteral(": ");
    const CDatum datum = DatumVonZelle(m_pGrid->GetRow(), m_pGrid->GetCol());
    if (!datum.IsEmpty()) {
        const CTagInfo info(datum.GetTag());
        datumText += QtText(info.m_strWochentagKurz) + QLatin1Char(' ') +
                     QStringLiteral("%1.%2.%3").arg(info.m_nMonatsTag).arg(info.m_nMonat).arg(info.m_nJahr);
        wocheText = QStringLiteral("%1: %2").arg(QtLinguaText(6048, 3)).arg(info.m_nKW);
        if (AktuellesSchuljahr().m_nWochenTypen >= 2)
            wocheText += QStringLiteral(",       ") + QChar(info.m_cWochenTyp) + QLatin1Char('-') + QtLinguaText(6048, 1);
        auto enthaelt = [&datum](const std::vector<const CFerien*>& liste) {
            for (const CFerien* f : liste)
                if (f->m_Von.GetTag() <= datum.GetTag() && datum.GetTag() <= f->m_Bis.GetTag()) return true;
            return false;
        };
        const bool inB = enthaelt(m_aFeiertage);
        if (inB || enthaelt(m_aFerien)) frei->setCheckState(Qt::Checked);
        if (inB) feiertag->setCheckState(Qt::Checked);
    }
    static_cast<QLabel*>(Steuerelement(kIdDatum))->setText(datumText);
    static_cast<QLabel*>(Steuerelement(kIdKalenderwoche))->setText(wocheText);
}

void CSchuljKalender::SpalteGeaendert(int /*zeile*/, int spalte)
{
    const int breite = m_pGrid->GetColWidth(spalte);
    if (spalte == 0) {
        m_nBreiteJahr = breite;
    } else if (spalte == 1) {
        m_nBreiteMonat = breite;
    } else if (spalte >= CSchuljKalRaster::kFesteSpalten) {
        m_nBreiteTag = breite;
        for (int s = CSchuljKalRaster::kFesteSpalten; s < CSchuljKalRaster::kSpalten; ++s) m_pGrid->SetColWidth(s, breite);
    }
}

void CSchuljKalender::Layout()
{
    const int breite = width();
    // Legend: upper row Legende, holidays, public holidays, weekend, weeks
    // I..P; lower row other week, group, white, calendar week, weeks A..H.
    SjKalUnten(Steuerelement(kIdLegende), 4, kSjKalZeileOben, 60, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegFerien), 70, kSjKalZeileOben, 80, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegFeiertag), 155, kSjKalZeileOben, 80, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegWochenende), 240, kSjKalZeileOben, 90, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegAndereWoche), 70, kSjKalZeileUnten, 120, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegGruppe), 195, kSjKalZeileUnten, 140, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdLegLeer), 340, kSjKalZeileUnten, 120, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdKalenderwoche), 470, kSjKalZeileUnten, 260, kSjKalLabelHoehe);
    SjKalUnten(Steuerelement(kIdDatum), 470, kSjKalZeileOben, 260, kSjKalLabelHoehe);
    for (int k = 0; k < 16; ++k) {
        const int spalte = k % 8;
        const int unten = k < 8 ? kSjKalZeileUnten : kSjKalZeileOben;
        SjKalUnten(m_apWochenLabel[static_cast<std::size_t>(k)], 340 + spalte * 64, unten, 62, kSjKalLabelHoehe);
        SjKalUnten(m_apFokusKnoepfe[static_cast<std::size_t>(k)], 340 + spalte * 84, unten, 82, kSjKalLabelHoehe + 1);
    }
    SjKalUnten(Steuerelement(kIdWochenAnzeige), breite - 132, kSjKalZeileUnten, 62, 32);
    SjKalUnten(Steuerelement(kIdFarben), breite - 66, kSjKalZeileUnten, 62, 32);

    const int oben = kSjKalZeileUnten + 4;
    const int hoehe = m_pGrid->GetVisibleRowsHeight() + 10;
    m_pGrid->setGeometry(0, oben, breite, hoehe);
    const int gitterUnten = oben + hoehe;

    // The buttons 38 pixels below the grid, the help button's right edge 20
    // pixels from the right; Invertieren stands where help would.
    const int knopfUnten = gitterUnten + 38;
    int x = breite - 20 - kSjKalKnopfBreite;
    SjKalUnten(Steuerelement(kIdHilfe), x, knopfUnten, kSjKalKnopfBreite, kSjKalKnopfHoehe);
    SjKalUnten(Steuerelement(kIdInvertieren), x, knopfUnten, kSjKalKnopfBreite, kSjKalKnopfHoehe);
    for (const int id : {kIdAbbrechen, kIdOk, kIdUebernahme}) {
        x -= kSjKalKnopfBreite + 4;
        SjKalUnten(Steuerelement(id), x, knopfUnten, kSjKalKnopfBreite, kSjKalKnopfHoehe);
    }
    SjKalUnten(Steuerelement(kIdUnterrichtsfrei), breite - 340, knopfUnten + 24, 150, 20);
    SjKalUnten(Steuerelement(kIdFeiertagBox), breite - 180, knopfUnten + 24, 150, 20);
    if (m_pBlatt) m_pBlatt->SetPosition(gitterUnten);
    LegendeAufbauen();
}

QSize CSchuljKalender::sizeHint() const
{
    const int gitter = m_pGrid->GetVisibleRowsHeight() + 10;
    const int blatt = m_pBlatt ? std::max(87, m_pBlatt->sizeHint().height()) + 3 : 0;
    const int unten = std::max(blatt, 38 + kSjKalKnopfHoehe + 24 + 20);
    return {m_pGrid->sizeHint().width(), kSjKalZeileUnten + 4 + gitter + unten};
}

void CSchuljKalender::resizeEvent(QResizeEvent* event)
{
    CReportView::resizeEvent(event);
    Layout();
}

bool CSchuljKalender::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate || ereignis->type() == QEvent::FocusIn)
        TheDaten().m_nHilfeKontext = kHilfeKontext;
    return CReportView::event(ereignis);
}
