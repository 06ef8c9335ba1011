#include "exams/ui/klausurkonflikt_rahmen.h"

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMdiArea>

#include "document/toolbarressourcen.h"
#include "exams/ui/klausurkonflikt_ansicht.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "exams/klausur.h"

namespace {

constexpr std::string_view kKonfliktRahmenKlasse = "CKlausurResultsWnd";
constexpr const char* kKonfliktSection = "Klausurkonflikte";
constexpr int kKonfliktAnsichten = 3;  // the views file
// "Kurskonflikte"
constexpr int kKonfliktTitel = 40224;
// The default rectangle: left, top, right, bottom 200, 200, 600, 600.
constexpr int kKonfliktStandardLinks = 200;
constexpr int kKonfliktStandardGroesse = 400;

}  // namespace

CKlausurResultsWnd::CKlausurResultsWnd(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CRechteckRahmen(doc, vorlage, kKonfliktSection)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetLeiste(ELeiste::Selbst);
}

CKlausurResultsWnd::~CKlausurResultsWnd()
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && m_pListe != nullptr) {
        app->WriteSettingInt(kKonfliktSection, "MainWidth", m_pListe->width(), kKonfliktAnsichten);
    }
}

bool CKlausurResultsWnd::OnCreateClient(CKlausurListe& liste)
{
    m_pKlausurListe = &liste;
    setWindowTitle(QtText(LinguaText(kKonfliktTitel, 1)));
    if (CreateToolBar(kToolbar, std::string("TB_Kr")) < 0 || GetToolBar() == nullptr) return false;
    CToolBarEx& leiste = *GetToolBar();
    leiste.DeleteButton(kEinstellungen);
    if (QAction* aktion = leiste.ButtonAktion(CKlausurResultsView::kEntfaelle)) {
        aktion->setText(QString::fromUtf8("Kursentfälle erzeugen"));
        aktion->setToolTip(aktion->text());
        aktion->setStatusTip(QString::fromUtf8("Für die selektierten Kurse werden Entfälle (Vtr-Planung) erzeugt."));
    }
    auto details = std::make_unique<CKlausurResultsDetails>();
    auto liste1 = std::make_unique<CKlausurResultsView>(liste, *details);
    m_pListe = liste1.get();
    m_pDetails = details.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(liste1));
    panes.push_back(std::move(details));
    if (!CreateSplitter(std::move(panes), false, 1)) {
        m_pListe = nullptr;
        m_pDetails = nullptr;
        return false;
    }
    const CHApp* app = CHApp::Get();
    const int breite = app != nullptr ? app->GetSettingInt(kKonfliktSection, "MainWidth", kStandardBreiteListe, kKonfliktAnsichten)
                                      : kStandardBreiteListe;
    SetPaneGroesse(0, breite);
    m_pDetails->OnInitialUpdate();
    m_pListe->OnInitialUpdate();
    return true;
}

void CKlausurResultsWnd::DokumentSchliesst()
{
    if (m_pListe != nullptr) m_pListe->Leeren();
}

CReportView* CKlausurResultsWnd::AktivePane() const
{
    // The student pane takes the commands while it has the focus.
    if (m_pDetails != nullptr && m_pDetails->isAncestorOf(QApplication::focusWidget())) return m_pDetails;
    return m_pListe;
}

bool CKlausurResultsWnd::BefehlAusfuehren(int id)
{
    if (id == CKlausurResultsView::kEntfaelle) return m_pListe != nullptr && m_pListe->BefehlAusfuehren(id);
    if (CReportView* pane = AktivePane(); pane != nullptr && pane->BefehlAusfuehren(id)) return true;
    return CRechteckRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CKlausurResultsWnd::BefehlFrei(int id) const
{
    if (id == CKlausurResultsView::kEntfaelle) return m_pListe != nullptr && m_pListe->EntfaelleMoeglich();
    const std::optional<bool> rahmen = CRechteckRahmen::BefehlFrei(id);
    if (rahmen.has_value() && !*rahmen) return rahmen;
    if (const CReportView* pane = AktivePane()) {
        if (const std::optional<bool> frei = pane->BefehlFrei(id)) return frei;
    }
    return rahmen;
}

bool CKlausurResultsWnd::event(QEvent* ereignis)
{
    if (CFensterNachricht* n = CFensterNachricht::Als(ereignis, kNachrichtOeffnen)) {
        if (n->LParam() == kAntwort) {
            RahmenNachVorne(*this);
            // The opener set the mode and the chosen exams.
            if (m_pListe != nullptr) m_pListe->Uebernehmen();
            n->SetErgebnis(kAntwort);
        }
        return true;
    }
    if (CFensterNachricht* n = CFensterNachricht::Als(ereignis, kNachrichtNeu)) {
        if (n->LParam() == kAntwort) {
            n->SetErgebnis(kAntwort);
            if (m_pListe != nullptr) m_pListe->BefehlAusfuehren(CKlausurResultsView::kAktualisieren);
        }
        return true;
    }
    if (CFensterNachricht::Als(ereignis, kNachrichtSchliessen) != nullptr) {
        close();
        return true;
    }
    return CRechteckRahmen::event(ereignis);
}

CKlausurResultsWnd* OpenKlausurKonflikte(int modus)
{
    CKlausurListe& liste = TheKlausurListe();
    liste.SetKonfliktModus(modus);
    IHauptfenster* haupt = Hauptfenster();
    if (haupt == nullptr) return nullptr;
    if (BroadcastMsg(&haupt->Fenster(), CKlausurResultsWnd::kNachrichtOeffnen, 0, CKlausurResultsWnd::kAntwort) ==
        CKlausurResultsWnd::kAntwort) {
        return nullptr;
    }
    auto* rahmen = qobject_cast<CKlausurResultsWnd*>(EigenenRahmenErzeugen(kKonfliktRahmenKlasse, ""));
    if (rahmen == nullptr) return nullptr;
    if (!rahmen->OnCreateClient(liste)) {
        if (QMdiArea* bereich = rahmen->mdiArea()) bereich->removeSubWindow(rahmen);
        delete rahmen;
        return nullptr;
    }
    QRect platz = rahmen->GespeichertesRechteck();
    if (!platz.isValid()) {
        platz = QRect(kKonfliktStandardLinks, kKonfliktStandardLinks, kKonfliktStandardGroesse, kKonfliktStandardGroesse);
    }
    rahmen->SetNormalLage(platz);
    rahmen->show();
    RahmenNachVorne(*rahmen);
    return rahmen;
}

void KlausurKonflikteAnmelden()
{
    RegisterRahmenKlasse(kKonfliktRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CKlausurResultsWnd(doc, vorlage);
    });
}
