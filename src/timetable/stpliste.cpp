#include "timetable/stpliste.h"

#include "base/stundenumnummerung.h"
#include "model/daten.h"
#include "timetable/stp.h"

namespace {

// A format in the settings object's timetable window list.
class CStpListenEintrag final : public CDatenObjekt {
public:
    explicit CStpListenEintrag(std::unique_ptr<CStp> stp) : m_pStp(std::move(stp)) {}

    void ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle) override { m_pStp->ZeitrasterUmnummerieren(tabelle); }
    void SchuljahrGewechselt() override { m_pStp->SchuljahrGewechselt(); }
    void KalenderNeuGezaehlt() override { m_pStp->KalenderNeuGezaehlt(); }

    [[nodiscard]] CStp& Stp() const { return *m_pStp; }

private:
    std::unique_ptr<CStp> m_pStp;
};

}  // namespace

void CStp::ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle)
{
    tabelle.BereichUmnummerieren(m_nErsteWochenStunde, m_nLetzteWochenStunde);
}

void CStp::SchuljahrGewechselt()
{
    m_Zeitbereich.SetDefaultDates();
    m_Zeitbereich.Recount();
    m_DatumVon = m_Zeitbereich.m_Von;
    m_DatumBis = m_Zeitbereich.m_Bis;
}

void CStp::KalenderNeuGezaehlt() { m_Zeitbereich.Recount(); }

CStp* FindStp(std::string_view name)
{
    for (const auto& objekt : TheDaten().m_apStpFenster) {
        const auto* eintrag = dynamic_cast<const CStpListenEintrag*>(objekt.get());
        if (eintrag != nullptr && eintrag->Stp().m_strName == name) return &eintrag->Stp();
    }
    return nullptr;
}

CStp& AddStp(std::unique_ptr<CStp> stp)
{
    auto eintrag = std::make_unique<CStpListenEintrag>(std::move(stp));
    CStp& ergebnis = eintrag->Stp();
    TheDaten().m_apStpFenster.push_back(std::move(eintrag));
    return ergebnis;
}

std::vector<CStp*> GetStpListe()
{
    std::vector<CStp*> formate;
    for (const auto& objekt : TheDaten().m_apStpFenster) {
        if (const auto* eintrag = dynamic_cast<const CStpListenEintrag*>(objekt.get())) formate.push_back(&eintrag->Stp());
    }
    return formate;
}
