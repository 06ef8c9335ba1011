#include "exams/ui/klausurplan_rahmen.h"

#include <array>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/einzelfenster.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "exams/ui/klausurlistsicht_liste.h"
#include "exams/ui/klausurplan_form.h"
#include "courses/ui/kursfilter.h"
#include "document/rahmensicht.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/hdocansicht.h"
#include "exams/klausur.h"
#include "exams/klausurplan_kern.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"
#include "substitution/tavero.h"
#include "courses/coursesbefehle.h"

namespace {

// "Klausuren"
constexpr int kPlanTitel = 49570;
constexpr int kPlanHilfe = 0x2102A;

constexpr std::array<CToolBarEx::SKnopfText, 7> kPlanKnoepfe{{
    {34068, "Eine neue Klausur wird initialisiert.", "Neue Klausur"},
    {34076, "Die selektierte Klausur wird kopiert.", "Klausur kopieren"},
    {34069, "Die selektierten Klausuren werden gelöscht", "Klausur löschen"},
    {34077, "Klausur nach Kursen teilen", "Klausur teilen"},
    {34071, "Die Kurs-Klausur-Konflikte zu den selektierten Klausuren werden angezeigt.", "Kurskonflikte"},
    {34073, "Für die selektierten Klausuren werden Sondereinsätze (Vtr-Planung) erzeugt.", "Sondereinsätze anlegen"},
    {34070, "Einstellungen zur Klausurplanung", "Einstellungen"},
}};

}  // namespace

CChildFrameKlausurPlanung::CChildFrameKlausurPlanung(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CFilterRahmen(doc, vorlage, ELeiste::Selbst), m_Liste(TheKlausurListe())
{
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
}

CChildFrameKlausurPlanung::~CChildFrameKlausurPlanung()
{
    if (IHauptfenster* haupt = Hauptfenster()) {
        // Every dependent window hears it, not only the first that answers 0.
        NachrichtAnAlleFenster(haupt->Fenster(), kNachrichtZu, 0, 0, true);
    }
    m_pSicht.reset();
}

void CChildFrameKlausurPlanung::DokumentSchliesst()
{
    if (m_pSicht != nullptr) m_pSicht->Abmelden();
    if (m_pForm != nullptr) m_pForm->ListeLoslassen();
    m_Liste.SetBearbeitung(nullptr);
    m_Liste.m_pKopie = nullptr;
    m_pForm = nullptr;
    m_pListe = nullptr;
}

bool CChildFrameKlausurPlanung::OnCreateClient()
{
    if (CreateToolBar(kToolbar, std::string()) < 0 || GetToolBar() == nullptr) return false;
    CToolBarEx& leiste = *GetToolBar();
    leiste.KnopfTexteSetzen(kPlanKnoepfe);
    if (!FilterEinsetzen(kJahrgangCombo, kJahrgangBreite, kKlassenCombo, kKlassenBreite)) return false;
    CElementFilterCombo& jahrgang = *GetJahrgangCombo();
    CElementFilterCombo& klasse = *GetKlassenCombo();
    jahrgang.setToolTip(QStringLiteral("Jahrgangsstufenauswahl"));
    jahrgang.setStatusTip(QString::fromUtf8("Auswahl einer Jahrgangsstufe für die Anzeige"));
    klasse.setToolTip(QStringLiteral("Klassenauswahl"));
    klasse.setStatusTip(QString::fromUtf8("Auswahl einer Klasse für die Anzeige"));
    m_Liste.SetJahrgang(TheKursPlanung().GetJahrgang());
    m_Liste.SetKlasse(TheKursPlanung().GetKlasse());
    jahrgang.SetJahrgangFilter(static_cast<std::uint8_t>(m_Liste.GetJahrgang()));
    Filter().Fuellen(m_Liste.GetJahrgang(), m_Liste.GetKlasse());

    auto liste = std::make_unique<CKlausurListeView>(m_Liste);
    auto form = std::make_unique<CKlausurplanungView>(m_Liste);
    m_pListe = liste.get();
    m_pForm = form.get();
    m_pForm->SetZeileZeigen([this](const CKlausur& kopie) {
        if (m_pListe != nullptr) m_pListe->ZeileZeigen(kopie);
    });
    m_pForm->SetNeueKlausur([this] { BefehlAusfuehren(kNeu); });
    m_pListe->SetAuswahlGewechselt([] {
        if (IHauptfenster* haupt = Hauptfenster()) {
            BroadcastMsg(&haupt->Fenster(), CKlausurResultsWnd::kNachrichtNeu, 0, CKlausurResultsWnd::kAntwort);
        }
    });
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(liste));
    panes.push_back(std::move(form));
    if (!CreateSplitter(std::move(panes), false)) return false;
    setWindowTitle(QtText(LinguaText(kPlanTitel, 1)));
    m_pSicht = std::make_unique<CRahmenSicht>(GetDocument(), [this](std::uint32_t hint) {
        if (m_pListe != nullptr) m_pListe->OnUpdate(hint);
        if (m_pForm != nullptr) m_pForm->OnUpdate(hint);
        if (hint != CKlausurListeView::kHintNeu && hint != CKlausurListeView::kHintGeaendert) OnLayoutHint(hint);
    });
    m_pForm->OnInitialUpdate();
    m_pListe->OnInitialUpdate();
    TheDaten().m_nHilfeKontext = kPlanHilfe;
    connect(this, &QMdiSubWindow::windowStateChanged, this, [](Qt::WindowStates alt, Qt::WindowStates neu) {
        if (!alt.testFlag(Qt::WindowActive) && neu.testFlag(Qt::WindowActive)) TheDaten().m_nHilfeKontext = kPlanHilfe;
    });
    return true;
}

void CChildFrameKlausurPlanung::OnGradeSelected()
{
    const int alt = m_Liste.GetJahrgang();
    if (GetJahrgangCombo()->GetSelectedNumber() == alt) return;
    if (m_pForm != nullptr) m_pForm->Lesen(false);
    if (m_Liste.FrageSpeichern() == 2) {
        GetJahrgangCombo()->SelectNumber(alt);
        return;
    }
    int jahrgang = alt;
    CKla* klasse = m_Liste.GetKlasse();
    if (!Filter().JahrgangGewaehlt(jahrgang, klasse)) return;
    m_Liste.SetJahrgang(jahrgang);
    m_Liste.SetKlasse(klasse);
    if (m_pListe != nullptr) {
        m_pListe->Fuellen();
        m_pListe->ErsteZeileAktuell();
    }
}

void CChildFrameKlausurPlanung::OnClassSelected()
{
    CKla* klasse = m_Liste.GetKlasse();
    CKla* alt = klasse;
    if (!Filter().KlasseGewaehlt(klasse)) return;
    if (m_pForm != nullptr) m_pForm->Lesen(false);
    if (m_Liste.FrageSpeichern() == 2) {
        GetKlassenCombo()->SelectElement(alt);
        return;
    }
    m_Liste.SetKlasse(klasse);
    if (m_pListe != nullptr) m_pListe->Fuellen();
}

void CChildFrameKlausurPlanung::closeEvent(QCloseEvent* event)
{
    if (m_pForm != nullptr) m_pForm->Lesen(false);
    if (m_Liste.m_pKopie != nullptr && m_Liste.FrageSpeichern() == 2) {
        event->ignore();
        return;
    }
    CHorixMDIChildWnd::closeEvent(event);
}

bool CChildFrameKlausurPlanung::Beginnen(bool eingabe, bool frage)
{
    if (CDbTabUser::CheckRecht(kKlausurRecht, 0) == 0) return false;
    if (eingabe && m_pForm != nullptr) m_pForm->Lesen(false);
    return !frage || m_Liste.FrageSpeichern() != 2;
}

void CChildFrameKlausurPlanung::Aktualisieren(std::uint32_t hint) { GetDocument().UpdateAllViews(nullptr, hint); }

bool CChildFrameKlausurPlanung::BefehlAusfuehren(int id)
{
    switch (id) {
    case kNeu:
        if (Beginnen(true, true)) {
            m_Liste.m_pAktuell = nullptr;
            Aktualisieren(CKlausurListeView::kHintNeu);
        }
        return true;
    case kLoeschen:
        if (Beginnen(false, true) && m_pListe != nullptr) {
            m_pListe->SammleAuswahl();
            if (KlausurenLoeschen(m_Liste) > 0) {
                Aktualisieren(m_Liste.m_pAktuell != nullptr ? CKlausurListeView::kHintGeaendert : CKlausurListeView::kHintNeu);
            }
        }
        return true;
    case kKopieren:
        if (Beginnen(true, true) && KlausurKopieren(m_Liste) != nullptr) Aktualisieren(CKlausurListeView::kHintGeaendert);
        return true;
    case kTeilen:
        if (Beginnen(true, true) && KlausurTeilen(m_Liste) != nullptr) Aktualisieren(CKlausurListeView::kHintGeaendert);
        return true;
    case kKonflikte:
        if (Beginnen(true, true) && m_pListe != nullptr) {
            m_pListe->SammleAuswahl();
            OpenKlausurKonflikte(0);
        }
        return true;
    case kSondereinsaetze:
        if (Beginnen(true, true)) Sondereinsaetze();
        return true;
    case kEinstellungen:
        if (Beginnen(false, false)) Einstellungen();
        return true;
    case CKlausurListeView::kKopieren:
        return m_pListe != nullptr && m_pListe->BefehlAusfuehren(id);
    default: break;
    }
    if (id >= CKlausurListeView::kSpalteErste && id < CKlausurListeView::kSpalteErste + CKlausurListeView::kSpalten) {
        return m_pListe != nullptr && m_pListe->BefehlAusfuehren(id);
    }
    return CFilterRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKlausurPlanung::BefehlFrei(int id) const
{
    const bool recht = KlausurRechtVorhanden();
    const CKlausur* aktuell = m_Liste.m_pAktuell;
    switch (id) {
    case kNeu:
    case kEinstellungen: return recht;
    case kLoeschen:
    case kKonflikte:
    case kSondereinsaetze:
    case kKopieren: return recht && aktuell != nullptr;
    case kTeilen: return recht && aktuell != nullptr && aktuell->m_aKurse.size() > 1;
    case CKlausurListeView::kKopieren: return true;
    default: break;
    }
    return CFilterRahmen::BefehlFrei(id);
}

void CChildFrameKlausurPlanung::Sondereinsaetze()
{
    if (m_pListe == nullptr) return;
    m_pListe->SammleAuswahl();
    PlatzhalterEintragen(m_Liste);
    TheTavero().KlausurenUebernehmen();
    Aktualisieren(CKlausurListeView::kHintGeaendert);
}

void CChildFrameKlausurPlanung::Einstellungen()
{
    QDialog dialog(this);
    dialog.setObjectName("4223");
    dialog.setWindowTitle(QtText(LinguaText(40270, 1)));
    auto* layout = new QVBoxLayout(&dialog);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(40235, 1)), &dialog);
    label->setObjectName("16947");
    auto* wert = new QSpinBox(&dialog);
    wert->setObjectName("16946");
    wert->setRange(0, klausurplan::kWochenMaximumMax);
    wert->setValue(m_Liste.m_nWochenMaximum);
    zeile->addWidget(label);
    zeile->addWidget(wert);
    layout->addLayout(zeile);
    auto* knoepfe = new QDialogButtonBox(&dialog);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (m_fnDialog(dialog) != QDialog::Accepted || !WochenMaximumGueltig(wert->value())) return;
    if (wert->value() == m_Liste.m_nWochenMaximum) return;
    m_Liste.m_nWochenMaximum = wert->value();
    // The maximum travels with the data file.
    MarkDokumentGeaendert();
}

void KlausurPlanungAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKlausurPlanung>("KP");
    weg.Registrieren(befehl::kKlausurenBefehl, [](int) {
        if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("KP"))) fenster->Open(0);
    });
}
