#include "timetable/stpliste.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/programm.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "model/schule.h"
#include "timetable/stp.h"

namespace {

// The format read last and the window list handed out last, of the school
// being read or written.
struct CStpDateiStand {
    CStp* m_pAktuell = nullptr;
    std::vector<CFenster*> m_apFenster;
};

CStpDateiStand& Stand() { return TheSchule().Teil<CStpDateiStand>(); }

// The format list as the data file reaches it; the formats themselves
// belong to the settings object, what a read keeps to the school.
class CStpDatei final : public IStpDatei {
public:
    void ReadFormatStart(std::string_view line) override { Stand().m_pAktuell = NewStpFromRecord(line); }

    void ReadFormatRecord(std::string_view line) override { ReadStpRecord(Stand().m_pAktuell, line); }

    void EndFormatGroup() override { Stand().m_pAktuell = nullptr; }

    [[nodiscard]] int GetFormate() const override { return static_cast<int>(TheDaten().m_apStpFenster.size()); }

    void WriteFormat(int index, CAsciZeilen& zeilen) override
    {
        const auto& liste = TheDaten().m_apStpFenster;
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return;
        if (auto* stp = dynamic_cast<CStp*>(liste[static_cast<std::size_t>(index)].get())) stp->WriteFormat(zeilen);
    }

    [[nodiscard]] const std::vector<CFenster*>& FensterListe() override
    {
        std::vector<CFenster*>& fenster = Stand().m_apFenster;
        fenster.clear();
        for (CStp* stp : GetStpListe()) fenster.push_back(stp);
        return fenster;
    }

    void EnsureDefaultFormat(char art) override { ::EnsureDefaultFormat(art); }

    static void Aktuell(CStp* stp) { Stand().m_pAktuell = stp; }
};

struct CStpOeffnerHaken {
    using Typ = StpOeffnerFn;
};

StpOeffnerFn& RegistrierterStpOeffner()
{
    return TheDienste().Wert<CStpOeffnerHaken>();
}

CStpDatei& TheStpDatei() { return TheDienste().Objekt<CStpDatei>(); }

}  // namespace

CStp& AddStp(std::unique_ptr<CStp> stp)
{
    CStp& neu = *stp;
    TheDaten().m_apStpFenster.push_back(std::move(stp));
    return neu;
}

int StpIndex(const CStp* stp)
{
    const auto& liste = TheDaten().m_apStpFenster;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (stp != nullptr && liste[i].get() == static_cast<const CDatenObjekt*>(stp)) return static_cast<int>(i);
    }
    return -1;
}

CStp& InsertStp(std::unique_ptr<CStp> stp, const CStp* vor)
{
    auto& liste = TheDaten().m_apStpFenster;
    const int nach = StpIndex(vor);
    CStp& neu = *stp;
    liste.insert(nach >= 0 ? liste.begin() + nach : liste.end(), std::move(stp));
    return neu;
}

std::unique_ptr<CStp> RemoveStp(const CStp* stp)
{
    const int position = StpIndex(stp);
    if (position < 0) return nullptr;
    auto& liste = TheDaten().m_apStpFenster;
    std::unique_ptr<CDatenObjekt> objekt = std::move(liste[static_cast<std::size_t>(position)]);
    liste.erase(liste.begin() + position);
    if (TheDaten().m_pAktStp == objekt.get()) TheDaten().m_pAktStp = nullptr;
    return std::unique_ptr<CStp>(static_cast<CStp*>(objekt.release()));
}

void SetStpReihenfolge(const std::vector<CStp*>& reihenfolge)
{
    auto& liste = TheDaten().m_apStpFenster;
    std::vector<std::size_t> plaetze;
    for (CStp* stp : reihenfolge) {
        const int position = StpIndex(stp);
        if (position < 0) return;
        plaetze.push_back(static_cast<std::size_t>(position));
    }
    std::sort(plaetze.begin(), plaetze.end());
    if (std::adjacent_find(plaetze.begin(), plaetze.end()) != plaetze.end()) return;
    std::vector<std::unique_ptr<CDatenObjekt>> genommen;
    for (CStp* stp : reihenfolge) genommen.push_back(std::move(liste[static_cast<std::size_t>(StpIndex(stp))]));
    for (std::size_t i = 0; i < plaetze.size(); ++i) liste[plaetze[i]] = std::move(genommen[i]);
}

void MoveStp(const CStp* stp, const CStp* vor)
{
    if (stp == vor || StpIndex(stp) < 0) return;
    const bool warAktuell = TheDaten().m_pAktStp == static_cast<const CDatenObjekt*>(stp);
    std::unique_ptr<CStp> eintrag = RemoveStp(stp);
    CStp& verschoben = InsertStp(std::move(eintrag), vor);
    if (warAktuell) TheDaten().m_pAktStp = &verschoben;
}

void EnsureDefaultFormat(char art)
{
    CStp* erstes = nullptr;
    bool gefunden = false;
    for (CStp* stp : GetStpListe()) {
        if (stp->m_cArt != art) continue;
        if (erstes == nullptr) erstes = stp;
        if (!stp->HatFlag(CStp::kStandard)) continue;
        if (gefunden) stp->SetFlag(CStp::kStandard, false);
        gefunden = true;
    }
    if (!gefunden && erstes != nullptr) erstes->SetFlag(CStp::kStandard, true);
}

CStp* NewStpFromRecord(std::string_view line)
{
    auto stp = std::make_unique<CStp>();
    CStp::ReadName(stp.get(), line, 0);
    CStp& neu = AddStp(std::move(stp));
    CStpDatei::Aktuell(&neu);
    return &neu;
}

void ReadStpRecord(CStp* stp, std::string_view line)
{
    if (stp == nullptr || line.size() < 2) return;
    const std::string_view tag = line.substr(0, 2);
    if (tag == "ST") {
        CStp::ReadST(stp, line);
    } else if (tag == "SU") {
        CStp::ReadSU(stp, line);
    } else if (tag == "St") {
        CStp::ReadSt(stp, line);
    } else if (tag == "Fr") {
        CStp::ReadFr(stp, line);
    } else if (tag == "DR") {
        stp->m_SeitenLayout.ReadRecord(line);
    } else if (tag == "Ft") {
        stp->m_aSchriften[CStp::kBasisSchrift].ReadRecord(line);
    }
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
