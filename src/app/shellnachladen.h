#pragma once
// The shell's share of the post-load processing: it stands in front of the
// services registered before it (the planning's) and passes every step on;
// after the step that sets the main window's update flags it lets the
// windows take the loaded state (the window-groups window lists the groups
// of the loaded file, the status bar names the current group).

#include <functional>

#include "document/nachladendienste.h"

class CShellNachLaden final : public INachLadenDienste {
public:
    CShellNachLaden(INachLadenDienste& weiter, std::function<void()> fensterNachLaden)
        : m_Weiter(weiter), m_FensterNachLaden(std::move(fensterNachLaden))
    {
    }

    void MeldungenStarten() override { m_Weiter.MeldungenStarten(); }
    void UnterrichtsEingabeVergessen() override { m_Weiter.UnterrichtsEingabeVergessen(); }
    void PausenaufsichtAltdatei() override { m_Weiter.PausenaufsichtAltdatei(); }
    void StandardFormateAnlegen() override { m_Weiter.StandardFormateAnlegen(); }
    void OptimierungVorbereiten() override { m_Weiter.OptimierungVorbereiten(); }
    void PruefungenNachLaden() override { m_Weiter.PruefungenNachLaden(); }
    void KursKlasseAufloesen() override { m_Weiter.KursKlasseAufloesen(); }
    void VertretungVorbereiten() override { m_Weiter.VertretungVorbereiten(); }
    void PartnerDateiGeladen() override { m_Weiter.PartnerDateiGeladen(); }
    void InfoModusEinrichten() override { m_Weiter.InfoModusEinrichten(); }
    void FormatNutzungenSetzen() override { m_Weiter.FormatNutzungenSetzen(); }
    void FensterNachLaden() override
    {
        m_Weiter.FensterNachLaden();
        if (m_FensterNachLaden) m_FensterNachLaden();
    }
    void OptErgebnisseLeeren() override { m_Weiter.OptErgebnisseLeeren(); }
    void ToolbarsErneuern() override { m_Weiter.ToolbarsErneuern(); }
    void WebUploadEinstellungen() override { m_Weiter.WebUploadEinstellungen(); }
    void AutoInfoStarten() override { m_Weiter.AutoInfoStarten(); }
    bool MeldungenBeenden() override { return m_Weiter.MeldungenBeenden(); }
    void MeldungsFensterZeigen() override { m_Weiter.MeldungsFensterZeigen(); }
    void ZeigerWiederherstellen() override { m_Weiter.ZeigerWiederherstellen(); }

private:
    INachLadenDienste& m_Weiter;
    std::function<void()> m_FensterNachLaden;
};
