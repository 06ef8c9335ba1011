#include "planning/ui/meldrahmen.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/ui/hauptfenster.h"
#include "document/ui/rechteckrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/ui/broadcast.h"
#include "planning/meldungen.h"
#include "planning/ui/meldungendlg.h"

namespace {

constexpr std::string_view kMeldRahmenKlasse = "CMeldChildWnd";
constexpr std::string_view kMeldFormKlasse = "CMeldDlg";

}  // namespace

CMeldChildWnd::CMeldChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(350, 250);
    TheMeldungen().m_pFenster = this;
}

CMeldChildWnd::~CMeldChildWnd() { Vergessen(); }

void CMeldChildWnd::Vergessen()
{
    CMeldungen& meldungen = TheMeldungen();
    if (meldungen.m_pFenster == this) meldungen.m_pFenster = nullptr;
}

void CMeldChildWnd::VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage) { m_pVorlage = std::move(vorlage); }

CMeldDlg* CMeldChildWnd::Form() const { return findChild<CMeldDlg*>(); }

void CMeldChildWnd::Fuellen()
{
    if (CMeldDlg* form = Form()) form->Fuellen();
}

void CMeldChildWnd::Zerstoeren()
{
    Vergessen();
    hide();
    if (QMdiArea* bereich = mdiArea()) bereich->removeSubWindow(this);
    deleteLater();
}

void CMeldChildWnd::closeEvent(QCloseEvent* ereignis)
{
    CHorixMDIChildWnd::closeEvent(ereignis);
    if (ereignis->isAccepted()) Vergessen();
}

bool CMeldChildWnd::event(QEvent* ereignis)
{
    if (CFensterNachricht::Als(ereignis, kMeldFensterZu) != nullptr) {
        CMeldungen& meldungen = TheMeldungen();
        meldungen.Clear(meldungen.GetUeberschrift());
        Zerstoeren();
        return true;
    }
    return CHorixMDIChildWnd::event(ereignis);
}

CMeldChildWnd* OpenMeldWindow()
{
    QMdiArea* bereich = HauptfensterBereich();
    if (bereich == nullptr) return nullptr;
    for (QMdiSubWindow* fenster : bereich->subWindowList()) {
        if (qobject_cast<CMeldChildWnd*>(fenster) != nullptr) NachrichtSenden(*fenster, kMeldFensterZu, 0, 0);
    }
    std::unique_ptr<CHorixDocTemplate> vorlage;
    auto* rahmen = qobject_cast<CMeldChildWnd*>(
        RahmenMitEigenerVorlage(kMeldRahmenKlasse, kMeldFormKlasse, vorlage,
                                [](CHorixMDIChildWnd& neu) { return qobject_cast<CMeldChildWnd*>(&neu) != nullptr; }));
    if (rahmen == nullptr) return nullptr;
    rahmen->VorlageUebernehmen(std::move(vorlage));
    if (CMeldDlg* form = rahmen->Form()) form->OnInitialUpdate();
    rahmen->show();
    return rahmen;
}

void MeldFensterAnmelden()
{
    RegisterRahmenKlasse(kMeldRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CMeldChildWnd(doc, vorlage);
    });
    RegisterAnsichtKlasse(kMeldFormKlasse,
                          [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* { return new CMeldDlg(&rahmen); });
    SetMeldFensterOeffner([]() -> IMeldFenster* { return OpenMeldWindow(); });
}

void MeldFensterAbmelden()
{
    RegisterRahmenKlasse(kMeldRahmenKlasse, {});
    RegisterAnsichtKlasse(kMeldFormKlasse, {});
    SetMeldFensterOeffner({});
}
