#include "app/ui/autoinfo_rahmen.h"

#include <memory>
#include <string>

#include <QThread>
#include <QWidget>

#include "app/ui/autoinfo_fortschritt.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "publishing/autoinfo_ausgabe.h"
#include "publishing/infoausgabe.h"

CAutoInfoRahmen::CAutoInfoRahmen(QObject* parent, std::function<bool()> gesperrt)
    : QObject(parent), m_fnGesperrt(std::move(gesperrt))
{
    TheInfoAusgabe().SetAutoInfoMelder(this);
}

CAutoInfoRahmen::~CAutoInfoRahmen() { TheInfoAusgabe().SetAutoInfoMelder(nullptr); }

void CAutoInfoRahmen::AutoInfoMelden(int art, bool fragen)
{
    if (m_bSofort && QThread::currentThread() == thread()) {
        Ausfuehren(art, fragen);
        return;
    }
    QMetaObject::invokeMethod(this, [this, art, fragen] { Ausfuehren(art, fragen); }, Qt::QueuedConnection);
}

void CAutoInfoRahmen::Ausfuehren(int art, bool fragen)
{
    if (fragen && ShowMeldungText(std::string(AutoInfoFrage(art)), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    OnAutoInfo(art, 0);
}

int CAutoInfoRahmen::OnAutoInfo(int wParam, int /*lParam*/)
{
    SAutoInfoLauf lauf;
    lauf.gesperrt = m_fnGesperrt && m_fnGesperrt();
    lauf.heute = AktuellesSchuljahr().m_Heute;
    QWidget* owner = qobject_cast<QWidget*>(parent());
    lauf.fortschrittOeffnen = [owner]() -> std::unique_ptr<IAutoInfoFortschritt> {
        return std::make_unique<CAutoInfoFortschritt>(owner);
    };
    return AutoInfoAusgabe(TheInfoAusgabe(), wParam == kAutoInfoStatisch ? kAutoInfoStatisch : kAutoInfoMonitor, lauf);
}

void CAutoInfoRahmen::BeimSchliessen()
{
    m_bSofort = true;
    TheInfoAusgabe().AutoInfoCheck(kAutoInfoSchliessen);
    m_bSofort = false;
}
