#pragma once
// The shell's share of the post-load processing: it stands in front of the
// services registered before it (the planning's and the timetable
// display's) and passes every step on; after the step that sets the main
// window's update flags it lets the windows take the loaded state (the
// window-groups window lists the groups of the loaded file, the status bar
// names the current group). The web room queries load their profile. The
// partner program's link hears that a file was loaded. The AutoInfo
// scheduler loads its rules at the end.

#include <functional>

#include "app/synchro.h"
#include "document/nachladenweiter.h"
#include "base/programm.h"
#include "publishing/infoausgabe.h"
#include "publishing/webraumbuchung.h"

class CShellNachLaden final : public CNachLadenWeiter {
public:
    CShellNachLaden(INachLadenDienste& weiter, std::function<void()> fensterNachLaden,
                    std::function<void()> infoModus = {})
        : CNachLadenWeiter(weiter), m_FensterNachLaden(std::move(fensterNachLaden)), m_InfoModus(std::move(infoModus))
    {
    }

    // The Info display shows its screen set for the loaded file.
    void InfoModusEinrichten() override
    {
        CNachLadenWeiter::InfoModusEinrichten();
        if (m_InfoModus) m_InfoModus();
    }

    void FensterNachLaden() override
    {
        CNachLadenWeiter::FensterNachLaden();
        if (m_FensterNachLaden) m_FensterNachLaden();
    }

    void PartnerDateiGeladen() override
    {
        CNachLadenWeiter::PartnerDateiGeladen();
        TheSynchro().NachLaden();
    }

    // The room queries' profile of the web timetable server.
    void WebUploadEinstellungen() override
    {
        CNachLadenWeiter::WebUploadEinstellungen();
        TheDienste().Objekt<CWebRaumBuchung>().ProfilNachLaden();
    }

    // The AutoInfo rules of the program settings; the scheduler starts when
    // a clock rule needs it.
    void AutoInfoStarten() override
    {
        CNachLadenWeiter::AutoInfoStarten();
        TheInfoAusgabe().LadeAutoInfo();
    }

private:
    std::function<void()> m_FensterNachLaden;
    std::function<void()> m_InfoModus;
};
