#include "input/ui/stammdatgrid.h"
#include "input/ui/zeitwunschoeffnen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QResizeEvent>

#include "base/logfont.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "base/ui/schriftqt.h"
#include "base/ui/titeltip.h"
#include "base/ui/zeichenfenster.h"
#include "base/ziehinfo.h"
#include "input/fenster_stammdat.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/einstellungsliste.h"
#include "grid/gridcodes.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "input/stammdatspalten.h"
#include "input/stammkatalog.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/untdatenbank.h"
#include "views/maskeoeffnen.h"

namespace {

constexpr std::uint32_t kHinweisAktElement = 0x04;
constexpr std::uint32_t kHinweisLayout = 0x40;
constexpr std::uint32_t kHinweisNeuAufbau = 0x4000000;
constexpr std::uint32_t kMarkierFarbe = 0xFFFFFF;
constexpr int kVtrRasterMaske = 22130;
constexpr int kTitelText = 8090;
constexpr short kTasteZ = 90;

struct ArtKnopf {
    int id;
    char art;
    int knopfText;    // the button's caption (line 1)
    int titelText;    // the kind's name in the title
    int titelZeile;
};

// In the order the buttons stand.
constexpr std::array<ArtKnopf, 5> kKnoepfe{{
    {CStammdatGrid::kIdKlasse, 'K', 6020, 6020, 1},
    {CStammdatGrid::kIdLehrer, 'L', 6021, 1052, 2},
    {CStammdatGrid::kIdRaum, 'R', 6022, 1054, 2},
    {CStammdatGrid::kIdFach, 'F', 6023, 1053, 2},
    {CStammdatGrid::kIdStudent, 'T', 6019, 6019, 1},
}};

const ArtKnopf* KnopfVon(char art)
{
    for (const ArtKnopf& knopf : kKnoepfe) {
        if (knopf.art == art) return &knopf;
    }
    return nullptr;
}

std::string ArtTitel(char art)
{
    const ArtKnopf* knopf = KnopfVon(art);
    if (knopf == nullptr) return LinguaText(kTitelText, 1);
    return LinguaText(kTitelText, 1) + " - " + LinguaText(knopf->titelText, knopf->titelZeile);
}

std::uint32_t Rgb(const QColor& farbe)
{
    return static_cast<std::uint32_t>(farbe.red()) | (static_cast<std::uint32_t>(farbe.green()) << 8) |
           (static_cast<std::uint32_t>(farbe.blue()) << 16);
}

}  // namespace

CStammdatGrid::CStammdatGrid(CHDoc* doc, QWidget* parent)
    : CSpaltenGrid(parent), m_pDoc(doc != nullptr ? doc : CHDoc::GetAktuell())
{
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    SLogFont lf;
    InitLogFontArial(lf);
    lf.hoehe = 14;
    lf.charset = 1;
    for (std::size_t i = 0; i < kKnoepfe.size(); ++i) {
        auto* knopf = new CFarbButton(this);  // owned by the view
        knopf->setObjectName(QString::number(kKnoepfe[i].id));
        knopf->SetFont(lf, false);
        knopf->SetText(QtText(LinguaText(kKnoepfe[i].knopfText, 1)), false);
        knopf->setFixedHeight(kKnopfHoehe - 2);
        const char art = kKnoepfe[i].art;
        connect(knopf, &QPushButton::clicked, this, [this, art] { ArtWaehlen(art); });
        m_apKnoepfe[i] = knopf;
    }
    m_Kern.m_Hinweis = [this](std::uint32_t hint, CElement* objekt) { Melden(hint, objekt); };
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Verbinden();
    KopfTippsAnbinden(GetGrid(), [this](int zeile, int spalte) { return zeile == 0 ? KopfTipp(spalte) : std::string(); });
}

CStammdatGrid::~CStammdatGrid()
{
    if (!m_strAbschnitt.empty()) AnsichtSchreiben(m_strAbschnitt, "DruckFont", TheStammdatFenster().DruckSchrift().ToString());
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CStammdatGrid::Verbinden()
{
    CVSFlexGridEx& g = GetGrid();
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (m_Kern.KatalogSpalte(spalte) == 1 && zeile != GetGrid().GetRows() - 1) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        // A name picked from a column's list comes with its long name.
        std::string text = GetGrid().GetEditText();
        text = text.substr(0, text.find('\t'));
        if (m_Kern.EigenerAusweichraum(zeile, spalte, text)) {
            abbrechen = true;
            return;
        }
        const CElement* element = m_Kern.ZeilenElement(zeile);
        if (text != GetGrid().GetTextMatrix(zeile, spalte) &&
            CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) == 0)
            abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (m_bBeschaeftigt) return;
        const std::string text = GetGrid().GetTextMatrix(zeile, spalte);
        if (const std::size_t tab = text.find('\t'); tab != std::string::npos)
            GetGrid().SetTextMatrix(zeile, spalte, text.substr(0, tab));
        OnCellChanged(zeile, spalte);
    });
    connect(&g, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        if (m_bSortiert == 0) return;
        ShowMeldung(-(61651 * 100 + 1));
        position = zeile;
    });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int, int& position) {
        if (m_bSortiert == 0) m_Kern.ZeileVerschoben(position);
    });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this,
            [this](int alteZeile, int, int neueZeile, int) { ZellWechsel(alteZeile, neueZeile); });
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] { OnDoppelklick(); });
    connect(&g, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short shift) {
        if (taste == kTasteZ && shift == grid::kStrg) m_Kern.Undo();
    });
}

// ---- opening and kinds ----

void CStammdatGrid::InitFields()
{
    m_strAbschnitt = "STAMM_EINGABE_GRID";
    // The short-name column stays in view and is edited in the new-entry
    // row only.
    m_nErsteZeile = 1;
    m_nErsteSpalte = 1;
    m_nGefroren = 1;
    m_bMarker = 1;
    m_nErsteMenueId = kErsteSonderId;
    StammGridEinrichten(*this, m_Kern.GetArt(), CStammBedingungen::Aktuell());
    m_strTitel = ArtTitel(m_Kern.GetArt());
    m_nOptionen = static_cast<int>(TheStammdatFenster().m_nOption);
    if (GetRahmen() != nullptr) GetRahmen()->setWindowTitle(QtText(m_strTitel));
}

void CStammdatGrid::OnInitialUpdate()
{
    CSpaltenGrid::OnInitialUpdate();
    if (CProgModus::IsLightModus()) Knopf('T')->hide();
    const std::string druck = AnsichtText(m_strAbschnitt, "DruckFont");
    if (!druck.empty()) TheStammdatFenster().DruckSchrift().FromString(druck);
    m_bBeschaeftigt = true;
    m_Kern.ShowArt(m_Kern.GetArt());
    m_bBeschaeftigt = false;
    GetGrid().SetRow(m_nErsteZeile);
    SetMarkColumn(m_nErsteZeile, true);
    KnoepfeFaerben();
    resizeEvent(nullptr);
}

void CStammdatGrid::ArtWaehlen(char art)
{
    if (KnopfVon(art) == nullptr) return;
    m_strTitel = ArtTitel(art);
    if (GetRahmen() != nullptr) GetRahmen()->setWindowTitle(QtText(m_strTitel));
    m_bBeschaeftigt = true;
    m_Kern.ArtWechseln(art);
    m_bBeschaeftigt = false;
    FillSettingsCombo();
    KnoepfeFaerben();
}

void CStammdatGrid::SetEinstellungsCombo(QComboBox* combo)
{
    m_pCombo = combo;
    if (m_pCombo == nullptr) return;
    connect(m_pCombo, &QComboBox::activated, this, [this](int index) {
        if (m_pCombo == nullptr || index < 0) return;
        SelectSetting(m_pCombo->itemData(index).toInt(), m_pCombo->itemText(index).toStdString());
        m_bBeschaeftigt = true;
        m_Kern.ShowArt(m_Kern.GetArt());
        m_bBeschaeftigt = false;
    });
    FillSettingsCombo();
}

void CStammdatGrid::FillSettingsCombo()
{
    if (m_pCombo == nullptr) return;
    const QSignalBlocker sperre(m_pCombo);
    m_pCombo->clear();
    // The names stored in the section, each with its setting number.
    CEinstellungsListe liste;
    liste.LoadList(m_strAbschnitt, Speicher().m_nAnzahl);
    for (const EinstellungEintrag& eintrag : liste.m_aEintraege) m_pCombo->addItem(QtText(eintrag.strName), eintrag.nNummer);
    m_pCombo->setCurrentText(QtText(Speicher().m_strAktName));
}

CFarbButton* CStammdatGrid::Knopf(char art) const
{
    for (std::size_t i = 0; i < kKnoepfe.size(); ++i) {
        if (kKnoepfe[i].art == art) return m_apKnoepfe[i];
    }
    return nullptr;
}

void CStammdatGrid::KnoepfeFaerben()
{
    const std::uint32_t flaeche = Rgb(QApplication::palette().color(QPalette::Button));
    for (std::size_t i = 0; i < kKnoepfe.size(); ++i)
        m_apKnoepfe[i]->SetFarbe(kKnoepfe[i].art == m_Kern.GetArt() ? kMarkierFarbe : flaeche, true);
}

void CStammdatGrid::resizeEvent(QResizeEvent* ereignis)
{
    if (ereignis != nullptr) CSpaltenGrid::resizeEvent(ereignis);
    GetGrid().setGeometry(rect().adjusted(0, kKnopfHoehe, 0, 0));
    int x = 0;
    for (CFarbButton* knopf : m_apKnoepfe) {
        if (knopf->isHidden()) continue;
        const int breite = std::max(knopf->sizeHint().width(), 70);
        knopf->setGeometry(x, 1, breite, kKnopfHoehe - 2);
        x += breite + 2;
    }
}

std::string CStammdatGrid::KopfTipp(int spalte) const
{
    if (TheDaten().m_nToolTips == 0) return {};
    const int feld = FieldOfColumn(spalte);
    if (feld < ErstesListenFeld() || feld >= m_nFelder) return {};
    int nr = 0;
    int zeile = 0;
    StatusTextNr(feld, nr, zeile);
    return nr > 0 ? LinguaText(nr, 1) : std::string();
}

QMenu& CStammdatGrid::EinstellungsMenue()
{
    if (m_pEinstellungsMenue == nullptr) {
        m_pEinstellungsMenue = std::make_unique<CFarbMenu>();
        m_pEinstellungsMenue->Create({kIdEinstellungen, kIdSpeichernUnter}, {61812, 8035}, {});
        QMenu& menue = m_pEinstellungsMenue->Menu();
        const QList<QAction*> eintraege = menue.actions();
        eintraege.at(1)->setText(QtText(LinguaText(8035, 3)));
        connect(eintraege.at(0), &QAction::triggered, this, [this] { OnViewSettings(); });
        connect(eintraege.at(1), &QAction::triggered, this, [this] { OnSaveSettingAs(m_fnDialog); });
    }
    return m_pEinstellungsMenue->Menu();
}

void CStammdatGrid::FilePrint()
{
    CFensterStammdat& fenster = TheStammdatFenster();
    Print(&fenster.m_Layout, &fenster.DruckSchrift(), m_Kern.GetArt());
}

void CStammdatGrid::FilePrintPreview()
{
    CFensterStammdat& fenster = TheStammdatFenster();
    Preview(&fenster.m_Layout, &fenster.DruckSchrift(), m_Kern.GetArt());
}

// ---- the grid base's part ----

char CStammdatGrid::GetColumnKind(int spalte) const
{
    const int c = m_Kern.KatalogSpalte(spalte);
    return c > 0 ? StammSpaltenArt(m_Kern.GetArt(), c) : ' ';
}

bool CStammdatGrid::DeleteRecord(int satz)
{
    m_bBeschaeftigt = true;
    const bool erledigt = m_Kern.DeleteRowElement(satz);
    m_bBeschaeftigt = false;
    return erledigt;
}

void CStammdatGrid::AssignElements(int zeile, int spalte)
{
    const CDragInfo* ziehen = GetCurrentDrag();
    if (ziehen == nullptr || ziehen->GetObjects().empty()) return;
    const auto* element = static_cast<const CElement*>(ziehen->GetObjects().front().first);
    if (element == nullptr) return;
    m_bBeschaeftigt = true;
    m_Kern.ElementAblegen(zeile, spalte, *element);
    m_bBeschaeftigt = false;
}

int CStammdatGrid::GetKindColumn(char art) const
{
    const int c = StammAblageSpalte(m_Kern.GetArt(), art);
    return c > 0 ? m_aSpalte[static_cast<std::size_t>(c)] : -1;
}

void CStammdatGrid::OnCellChanged(int zeile, int spalte)
{
    m_bBeschaeftigt = true;
    m_Kern.StoreCell(zeile, spalte);
    m_bBeschaeftigt = false;
}

// ---- commands ----

bool CStammdatGrid::BefehlAusfuehren(int id)
{
    for (const ArtKnopf& knopf : kKnoepfe) {
        if (knopf.id == id) {
            ArtWaehlen(knopf.art);
            return true;
        }
    }
    const char art = m_Kern.GetArt();
    switch (id) {
    case kIdZeitwuensche:
        ZeitwunschFensterOeffnen(art);
        return true;
    case kIdVtrRaster:
        if (art == 'K') MaskeOeffnen('K', kVtrRasterMaske);
        return true;
    case kIdFarbe: OnFarbe(); return true;
    case kIdRueckgaengig: m_Kern.Undo(); return true;
    case kIdSonderfunktionen: OnSpaltenAnpassen(); return true;
    case kIdSchrift: OnSchrift(); return true;
    // The button itself and the menu's entry save under a name.
    case kIdEinstellungen:
    case kIdSpeichernUnter: OnSaveSettingAs(m_fnDialog); return true;
    case kIdEinfuegen: {
        const int zeile = GetGrid().GetRow();
        const int spalte = GetGrid().GetCol();
        PasteCell();
        m_Kern.ShowArt(art);
        GetGrid().SetRow(std::min(zeile, GetGrid().GetRows() - 1));
        GetGrid().SetCol(spalte);
        return true;
    }
    case kIdAusschneiden: {
        const CElement* element = m_Kern.ZeilenElement(GetGrid().GetRow());
        if (element != nullptr && CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) == 0) return true;
        CutCell();
        return true;
    }
    default: break;
    }
    return CSpaltenGrid::BefehlAusfuehren(id);
}

std::optional<bool> CStammdatGrid::BefehlFrei(int id) const
{
    const char art = m_Kern.GetArt();
    for (const ArtKnopf& knopf : kKnoepfe) {
        if (knopf.id == id) return true;
    }
    switch (id) {
    case kIdNeu:
    case kIdLoeschen:
    case kIdFarbe:
    case kIdAusschneiden:
    case kIdEinfuegen: return m_Kern.HatRecht();
    case kIdRueckgaengig: return !const_cast<CStammdatKern&>(m_Kern).GetUndo().IsEmpty();
    case kIdZeitwuensche: return art == 'F' || art == 'K' || art == 'L' || art == 'R';
    case kIdVtrRaster: return art == 'K';
    case kIdSonderfunktionen:
    case kIdSchrift:
    case kIdEinstellungen:
    case kIdSpeichernUnter: return true;
    default: return CSpaltenGrid::BefehlFrei(id);
    }
}

void CStammdatGrid::OnFarbe()
{
    const std::vector<CElement*> elemente = m_Kern.AuswahlElemente();
    if (elemente.empty()) return;
    const CElement& erstes = *elemente.front();
    const bool eigene = (erstes.m_nFlags1 & CElement::kEigeneFarben) != 0;
    CSonderfarbeDlg dialog(this);
    dialog.m_bKeineFarbe = !eigene;
    dialog.m_nVordergrund = erstes.m_nVordergrund;
    dialog.m_nHintergrund = eigene ? erstes.m_nHintergrund : 0xFFFFFF;
    if (m_fnDialog(dialog) != QDialog::Accepted) return;
    m_bBeschaeftigt = true;
    m_Kern.FarbenSetzen(elemente, dialog.m_bKeineFarbe, dialog.m_nVordergrund, dialog.m_nHintergrund);
    m_bBeschaeftigt = false;
}

QMenu& CStammdatGrid::SonderMenue()
{
    if (m_pSonderMenue == nullptr) {
        m_pSonderMenue = new QMenu(this);
        connect(m_pSonderMenue, &QMenu::aboutToShow, this, &CStammdatGrid::SonderMenueFuellen);
        SonderMenueFuellen();
    }
    return *m_pSonderMenue;
}

void CStammdatGrid::SonderMenueFuellen()
{
    m_pSonderMenue->clear();
    const char art = m_Kern.GetArt();
    int id = kErsteSonderId;
    if (art == 'K' || art == 'L') {
        const std::array funktionen{CStammdatKern::Stammraum::Eintragen, CStammdatKern::Stammraum::Ersetzen,
                                    CStammdatKern::Stammraum::Ueberschreiben};
        for (std::size_t i = 0; i < funktionen.size(); ++i) {
            QAction* aktion = m_pSonderMenue->addAction(QtText(LinguaText(61490, static_cast<int>(i) + 1)));
            aktion->setData(id++);
            const auto funktion = funktionen[i];
            connect(aktion, &QAction::triggered, this, [this, funktion] {
                m_bBeschaeftigt = true;
                m_Kern.StammraumFunktion(funktion);
                m_bBeschaeftigt = false;
            });
        }
    }
    QAction* anpassen = m_pSonderMenue->addAction(QtText(LinguaText(41112, 1)));
    anpassen->setData(id);
    connect(anpassen, &QAction::triggered, this, &CStammdatGrid::OnSpaltenAnpassen);
}

void CStammdatGrid::OnSpaltenAnpassen() { OnColumnMenuBefehl(m_nErsteMenueId + m_nFelder + 3); }

void CStammdatGrid::OnSchrift()
{
    CSchrift schrift;
    schrift.FromString(Speicher().m_strGridFont);
    CQtSchriftKontext kontext(*this);
    if (!schrift.ChooseFont(kontext)) return;
    Speicher().m_strGridFont = schrift.ToString();
    Speicher().SaveGridFont();
    GetGrid().SetFontName(schrift.m_sFaceName);
    if (schrift.m_nGroesse > 0) GetGrid().SetFontSize(static_cast<float>(schrift.m_nGroesse / 10.0));
    GetGrid().SetFontBold(schrift.IsBold());
}

// ---- grid events ----

void CStammdatGrid::ZellWechsel(int alteZeile, int neueZeile)
{
    if (m_bBeschaeftigt) return;
    CVSFlexGridEx& g = GetGrid();
    if (neueZeile != alteZeile) {
        if (CElement* element = m_Kern.ZeilenElement(neueZeile)) {
            TheDaten().SetAktElement(element);
            Melden(kHinweisAktElement, m_Kern.ZeilenElement(alteZeile));
        }
    }
    if (neueZeile == g.GetRows() - 1 && neueZeile >= m_nErsteZeile && g.GetCol() != m_aSpalte[1]) {
        m_bBeschaeftigt = true;
        g.SetCol(m_aSpalte[1]);
        m_bBeschaeftigt = false;
        if (isVisible()) g.EditCell();
    }
}

void CStammdatGrid::OnDoppelklick()
{
    CVSFlexGridEx& g = GetGrid();
    const int zeile = g.GetMouseRow();
    const int spalte = g.GetMouseCol();
    if (zeile == 0) {
        FitColumn(spalte, false);
        return;
    }
    CElement* element = m_Kern.ZeilenElement(zeile);
    if (element == nullptr || m_Kern.KatalogSpalte(spalte) != 1) return;
    CKurznameDlg dialog(this, {});
    dialog.m_strKurzname = element->m_strName;
    dialog.m_strLangname = element->m_strLangname;
    if (m_fnDialog(dialog) != QDialog::Accepted) return;
    m_bBeschaeftigt = true;
    m_Kern.Umbenennen(zeile, dialog.m_strKurzname, dialog.m_strLangname);
    m_bBeschaeftigt = false;
}

// ---- views ----

void CStammdatGrid::Melden(std::uint32_t hint, CElement* objekt)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, hint, objekt);
}

void CStammdatGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || m_bBeschaeftigt) return;
    if ((hint & kHinweisNeuAufbau) != 0) {
        m_bBeschaeftigt = true;
        m_Kern.ShowArt(m_Kern.GetArt());
        m_bBeschaeftigt = false;
    }
    if ((hint & (kHinweisAktElement | kHinweisNeuAufbau)) != 0) {
        const int zeile = m_Kern.ZeileVon(TheDaten().GetAktElement(m_Kern.GetArt()));
        if (zeile > 0) {
            m_bBeschaeftigt = true;
            GetGrid().SetRow(zeile);
            SetMarkColumn(zeile, true);
            m_bBeschaeftigt = false;
        }
    }
    if ((hint & kHinweisLayout) != 0 && m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}
