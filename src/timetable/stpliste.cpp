#include "timetable/stpliste.h"

#include <memory>
#include <utility>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "timetable/stp.h"

namespace {

// The format list as the data file reaches it; the formats themselves
// belong to the settings object.
class CStpDatei final : public IStpDatei {
public:
    void ReadFormatStart(std::string_view line) override { m_pAktuell = NewStpFromRecord(line); }

    void ReadFormatRecord(std::string_view line) override
    {
        if (m_pAktuell == nullptr || line.size() < 2) return;
        const std::string_view tag = line.substr(0, 2);
        if (tag == "ST") {
            CStp::ReadST(m_pAktuell, line);
        } else if (tag == "SU") {
            CStp::ReadSU(m_pAktuell, line);
        } else if (tag == "St") {
            CStp::ReadSt(m_pAktuell, line);
        } else if (tag == "Fr") {
            CStp::ReadFr(m_pAktuell, line);
        } else if (tag == "DR") {
            m_pAktuell->m_SeitenLayout.ReadRecord(line);
        } else if (tag == "Ft") {
            m_pAktuell->m_aSchriften[CStp::kBasisSchrift].ReadRecord(line);
        }
    }

    void EndFormatGroup() override { m_pAktuell = nullptr; }

    [[nodiscard]] int GetFormate() const override { return static_cast<int>(TheDaten().m_apStpFenster.size()); }

    void WriteFormat(int index, CAsciZeilen& zeilen) override
    {
        const auto& liste = TheDaten().m_apStpFenster;
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return;
        if (auto* stp = dynamic_cast<CStp*>(liste[static_cast<std::size_t>(index)].get())) stp->WriteFormat(zeilen);
    }

    [[nodiscard]] const std::vector<CFenster*>& FensterListe() override
    {
        m_apFenster.clear();
        for (CStp* stp : GetStpListe()) m_apFenster.push_back(stp);
        return m_apFenster;
    }

    void Aktuell(CStp* stp) { m_pAktuell = stp; }

private:
    CStp* m_pAktuell = nullptr;
    std::vector<CFenster*> m_apFenster;
};

StpOeffnerFn& RegistrierterStpOeffner()
{
    static StpOeffnerFn fn = nullptr;
    return fn;
}

CStpDatei& TheStpDatei()
{
    static CStpDatei datei;
    return datei;
}

}  // namespace

CStp& AddStp(std::unique_ptr<CStp> stp)
{
    CStp& neu = *stp;
    TheDaten().m_apStpFenster.push_back(std::move(stp));
    return neu;
}

CStp* NewStpFromRecord(std::string_view line)
{
    auto stp = std::make_unique<CStp>();
    CStp::ReadName(stp.get(), line, 0);
    CStp& neu = AddStp(std::move(stp));
    TheStpDatei().Aktuell(&neu);
    return &neu;
}

CStp* FindStp(std::string_view name)
{
    for (CStp* stp : GetStpListe()) {
        if (stp->m_strName == name) return stp;
    }
    return nullptr;
}

std::vector<CStp*> GetStpListe()
{
    std::vector<CStp*> liste;
    for (const auto& objekt : TheDaten().m_apStpFenster) {
        if (auto* stp = dynamic_cast<CStp*>(objekt.get())) liste.push_back(stp);
    }
    return liste;
}

StpOeffnerFn SetStpOeffner(StpOeffnerFn fn) { return std::exchange(RegistrierterStpOeffner(), fn); }

StpOeffnerFn GetStpOeffner() { return RegistrierterStpOeffner(); }

void StpDateiAnmelden() { SetStpDatei(&TheStpDatei()); }
