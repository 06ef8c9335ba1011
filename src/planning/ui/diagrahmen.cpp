#include "planning/ui/diagrahmen.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/ui/hauptfenster.h"
#include "document/ui/rechteckrahmen.h"
#include "document/vorlagen.h"
#include "base/ui/broadcast.h"
#include "planning/ui/diagview.h"

namespace {

constexpr std::string_view kDiagRahmenKlasse = "CDiagWnd";

QWidget* DiagFensterMachen(const DiagAnsichtFabrik& ansicht, std::unique_ptr<CDiagItemList>& liste, int key)
{
    QMdiArea* bereich = HauptfensterBereich();
    if (bereich == nullptr) return nullptr;
    // Windows of the same key go first; they store their settings at once.
    for (QMdiSubWindow* fenster : bereich->subWindowList()) {
        if (qobject_cast<CDiagWnd*>(fenster) != nullptr) NachrichtSenden(*fenster, kDiagFensterZu, 0, key);
    }
    QCoreApplication::sendPostedEvents();
    std::unique_ptr<CHorixDocTemplate> vorlage;
    const auto istDiagWnd = [](CHorixMDIChildWnd& neu) { return qobject_cast<CDiagWnd*>(&neu) != nullptr; };
    auto* rahmen = qobject_cast<CDiagWnd*>(RahmenMitEigenerVorlage(kDiagRahmenKlasse, "", vorlage, istDiagWnd));
    if (rahmen == nullptr) return nullptr;
    rahmen->VorlageUebernehmen(std::move(vorlage));
    rahmen->SetKey(key);
    CDiagView* view = ansicht(rahmen);
    if (view == nullptr) {
        delete rahmen;
        return nullptr;
    }
    view->SetListe(std::move(liste));
    rahmen->SetAnsicht(view);
    QObject::connect(view, &CDiagView::schliessen, rahmen, [rahmen] { rahmen->close(); });
    view->OnInitialUpdate();
    rahmen->show();
    return rahmen;
}

}  // namespace

CDiagWnd::CDiagWnd(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CDiagWnd::~CDiagWnd() { Speichern(); }

void CDiagWnd::VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage) { m_pVorlage = std::move(vorlage); }

CDiagView* CDiagWnd::GetAnsicht() const { return m_pAnsicht.data(); }

void CDiagWnd::SetAnsicht(CDiagView* ansicht)
{
    m_pAnsicht = ansicht;
    setWidget(ansicht);
}

void CDiagWnd::Speichern()
{
    if (m_bGespeichert || m_pAnsicht == nullptr) return;
    m_bGespeichert = true;
    m_pAnsicht->RechteckSpeichern(m_Normal);
}

bool CDiagWnd::BefehlAusfuehren(int id)
{
    if (id == CDiagView::kKopieren && m_pAnsicht != nullptr) {
        m_pAnsicht->Kopieren();
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CDiagWnd::BefehlFrei(int id) const
{
    if (id == CDiagView::kKopieren) return m_pAnsicht != nullptr;
    return CHorixMDIChildWnd::BefehlFrei(id);
}

bool CDiagWnd::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, kDiagFensterZu)) {
        if (nachricht->LParam() == m_nKey) {
            Speichern();
            // the view writes its column order as it goes
            delete m_pAnsicht.data();
            hide();
            if (QMdiArea* bereich = mdiArea()) bereich->removeSubWindow(this);
            deleteLater();
        }
        return true;
    }
    return CHorixMDIChildWnd::event(ereignis);
}

void CDiagWnd::moveEvent(QMoveEvent* ereignis)
{
    CHorixMDIChildWnd::moveEvent(ereignis);
    if (!isMinimized() && !isMaximized()) m_Normal = geometry();
}

void CDiagWnd::resizeEvent(QResizeEvent* ereignis)
{
    CHorixMDIChildWnd::resizeEvent(ereignis);
    if (!isMinimized() && !isMaximized()) m_Normal = geometry();
}

void DiagFensterAnmelden()
{
    RegisterRahmenKlasse(kDiagRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CDiagWnd(doc, vorlage);
    });
    SetDiagFensterMacher(&DiagFensterMachen);
}

void DiagFensterAbmelden()
{
    RegisterRahmenKlasse(kDiagRahmenKlasse, {});
    SetDiagFensterMacher({});
}
