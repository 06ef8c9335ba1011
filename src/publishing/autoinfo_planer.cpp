// The AutoInfo scheduler of the Info output context: loading the rules,
// starting and stopping the thread, and checking the events.

#include <chrono>
#include <thread>

#include "base/happ.h"
#include "publishing/autoinfo_faden.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "substitution/mail_konto.h"

namespace {

void AutoInfoBlockLaden(const CHApp& app, std::string_view abschnitt, CInfoAusgabe::CAutoInfoBlock& block)
{
    const auto flag = [&](std::string_view schluessel) {
        return app.GetSettingInt(abschnitt, schluessel, 0, 1) == 1 ? 1 : 0;
    };
    block[CInfoAusgabe::kBestaetigen] = flag("AIConfirmExport");
    block[CInfoAusgabe::kBeimSpeichern] = flag("AIOnSave");
    block[CInfoAusgabe::kBeimSchliessen] = flag("AIOnClose");
    block[CInfoAusgabe::kZurZeit] = flag("AIOnTime");
    block[CInfoAusgabe::kZeit] = AutoInfoZahlLesen(app, abschnitt, "AITime", -1);
    block[CInfoAusgabe::kImIntervall] = flag("AIOnInterval");
    block[CInfoAusgabe::kIntervall] = AutoInfoZahlLesen(app, abschnitt, "AIInterval", -1);
}

}  // namespace

void CInfoAusgabe::LadeAutoInfo()
{
    if (const CHApp* app = CHApp::Get()) {
        int methode = app->GetSettingInt(kMailSektion, "mailsystem", 0, 1);
        if (methode == 0) {
            // The mail layer's default client; an unbound layer answers 0,
            // which means SMTP.
            const int standard = m_pMail->GetDefaultMailClient();
            methode = standard == 2 ? 2 : (standard == 3 ? 4 : 1);
        }
        m_nMailMethode = methode;
        m_strMailLogDatei = MailLogPfad(app->GetSettingString(kMailSektion, "logfile", "", 1));
        m_bMailLog = app->GetSettingInt(kMailSektion, "logging", 1, 1);
        AutoInfoBlockLaden(*app, "InfoHtml", m_aAutoStatisch);
        AutoInfoBlockLaden(*app, "InfoMonitor", m_aAutoMonitor);
    }
    StartAutoInfoThread();
}

void CInfoAusgabe::StartAutoInfoThread()
{
    if (!AutoInfoBrauchtUhr(m_aAutoStatisch) && !AutoInfoBrauchtUhr(m_aAutoMonitor)) {
        StopAutoInfoThread();
        return;
    }
    const int minute = AutoInfoJetzt();
    AutoInfoFaelligkeitSetzen(m_aAutoStatisch, minute);
    AutoInfoFaelligkeitSetzen(m_aAutoMonitor, minute);
    if (AutoInfoThreadLaeuft()) return;
    m_pAutoFaden.reset();
    m_pAutoFaden = std::make_unique<CAutoInfoFaden>(m_nThreadZustand, m_AutoTakt,
                                                    [this] { AutoInfoCheck(kAutoInfoUhr); });
}

int CInfoAusgabe::StopAutoInfoThread()
{
    if (m_pAutoFaden) {
        m_pAutoFaden->Stop();
        m_pAutoFaden.reset();
        return 0;
    }
    int laeuft = kThreadLaeuft;
    if (!m_nThreadZustand.compare_exchange_strong(laeuft, kThreadStopp)) return 0;
    while (m_nThreadZustand.load() == kThreadStopp) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}

bool CInfoAusgabe::AutoInfoThreadLaeuft() const { return m_pAutoFaden && m_pAutoFaden->Laeuft(); }

int CInfoAusgabe::AutoInfoJetzt() const
{
    {
        const std::lock_guard<std::mutex> sperre(m_AutoMutex);
        if (m_fnAutoMinute) return m_fnAutoMinute();
    }
    return AutoInfoMinute(std::time(nullptr));
}

int CInfoAusgabe::AutoInfoCheck(int ereignis)
{
    const int minute = ereignis == kAutoInfoUhr ? AutoInfoJetzt() : -1;
    const bool statisch = AutoInfoBlockFaellig(m_aAutoStatisch, ereignis, minute);
    const bool monitor = AutoInfoBlockFaellig(m_aAutoMonitor, ereignis, minute);
    if (!statisch && !monitor) return 0;
    const std::lock_guard<std::mutex> sperre(m_AutoMutex);
    if (m_pAutoMelder == nullptr) return 0;
    if (statisch) m_pAutoMelder->AutoInfoMelden(kAutoInfoStatisch, m_aAutoStatisch[kBestaetigen] != 0);
    if (monitor) m_pAutoMelder->AutoInfoMelden(kAutoInfoMonitor, m_aAutoMonitor[kBestaetigen] != 0);
    return 0;
}

void CInfoAusgabe::SetAutoInfoMelder(IAutoInfoMelder* melder)
{
    const std::lock_guard<std::mutex> sperre(m_AutoMutex);
    m_pAutoMelder = melder;
}

void CInfoAusgabe::SetAutoInfoUhr(std::function<int()> minute)
{
    const std::lock_guard<std::mutex> sperre(m_AutoMutex);
    m_fnAutoMinute = std::move(minute);
}
