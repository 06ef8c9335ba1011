#pragma once
// The partner program's link for tests: registered with the planning while
// it lives, it records what the planning window hands it, with whether the
// lesson's hour (or the room at it) was still there at that moment.

#include <string>
#include <utility>
#include <vector>

#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "planning/synchroplanung.h"

class CSynchroLinkFake final : public ISynchroVerbindung {
public:
    struct Satz {
        std::string art;  // "ankuendigen", "senden", "pdlgunt", "unt", "raum+", "raum-"
        CUnt* unt = nullptr;
        int stunde = 0;
        int flags = 0;
        std::string raum;
        bool platziert = false;
    };
    static Satz NurArt(std::string art, CUnt* unt = nullptr)
    {
        Satz satz;
        satz.art = std::move(art);
        satz.unt = unt;
        return satz;
    }

    CSynchroLinkFake() : m_pVorher(GetSynchroVerbindung()) { SetSynchroVerbindung(this); }
    ~CSynchroLinkFake() override { SetSynchroVerbindung(m_pVorher); }
    CSynchroLinkFake(const CSynchroLinkFake&) = delete;
    CSynchroLinkFake& operator=(const CSynchroLinkFake&) = delete;

    void Ankuendigen() override { saetze.push_back(NurArt("ankuendigen")); }
    void Senden() override { saetze.push_back(NurArt("senden")); }
    void SendPDlgUnt() override
    {
        ISynchroPlanung* planung = GetSynchroPlanung();
        saetze.push_back(NurArt("pdlgunt", planung != nullptr ? planung->GetFirstUnt() : nullptr));
    }
    void AddUnt(CUnt& unt, int stunde, int flags) override
    {
        saetze.push_back({"unt", &unt, stunde, flags, {}, unt.GetStd(stunde) != nullptr});
    }
    void SendRaumGesetzt(CUnt& unt, const CRaum& raum, const CUntStd& std) override
    {
        saetze.push_back({"raum+", &unt, std.m_nStunde, 0, raum.m_strName, true});
    }
    void SendRaumEntfernt(CUnt& unt, const CRaum& raum, int stunde) override
    {
        const CUntStd* std = unt.GetStd(stunde);
        bool drin = false;
        if (std != nullptr) {
            for (const CRaum* r : std->m_apRaeume) drin = drin || r == &raum;
        }
        saetze.push_back({"raum-", &unt, stunde, 0, raum.m_strName, drin});
    }
    void AddMeldungen() override {}
    [[nodiscard]] bool IsVerbunden() const override { return true; }

    // How many records of the kind arrived.
    [[nodiscard]] int Anzahl(const std::string& art) const
    {
        int n = 0;
        for (const Satz& satz : saetze) n += satz.art == art ? 1 : 0;
        return n;
    }

    std::vector<Satz> saetze;

private:
    ISynchroVerbindung* m_pVorher;
};
