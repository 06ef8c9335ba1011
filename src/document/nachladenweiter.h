#pragma once
// CNachLadenWeiter: post-load services that stand in front of the services
// installed before them and pass every step on. A subsystem that owns a few
// steps derives from it, does its own part and passes the step on as well.

#include "document/nachladendienste.h"

class CNachLadenWeiter : public INachLadenDienste {
public:
    explicit CNachLadenWeiter(INachLadenDienste& weiter) : m_Weiter(weiter) {}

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
    void FensterNachLaden() override { m_Weiter.FensterNachLaden(); }
    void OptErgebnisseLeeren() override { m_Weiter.OptErgebnisseLeeren(); }
    void ToolbarsErneuern() override { m_Weiter.ToolbarsErneuern(); }
    void WebUploadEinstellungen() override { m_Weiter.WebUploadEinstellungen(); }
    void AutoInfoStarten() override { m_Weiter.AutoInfoStarten(); }
    bool MeldungenBeenden() override { return m_Weiter.MeldungenBeenden(); }
    void MeldungsFensterZeigen() override { m_Weiter.MeldungsFensterZeigen(); }
    void ZeigerWiederherstellen() override { m_Weiter.ZeigerWiederherstellen(); }

protected:
    [[nodiscard]] INachLadenDienste& Weiter() const { return m_Weiter; }

private:
    INachLadenDienste& m_Weiter;
};
