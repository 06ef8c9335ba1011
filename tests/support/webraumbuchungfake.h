#pragma once
// A web room booking for tests: registered while it lives, it answers with
// the free rooms and the refusal the test sets and records every booking
// and release.

#include <vector>

#include "planning/raumlehrerweb.h"

class CWebRaumBuchungFake final : public IWebRaumBuchung {
public:
    struct Aufruf {
        const CRaum* raum = nullptr;
        std::vector<int> stunden;
        int flag = 0;
        friend bool operator==(const Aufruf&, const Aufruf&) = default;
    };

    CWebRaumBuchungFake() : m_pVorher(SetWebRaumBuchung(this)) {}
    ~CWebRaumBuchungFake() override { SetWebRaumBuchung(m_pVorher); }
    CWebRaumBuchungFake(const CWebRaumBuchungFake&) = delete;
    CWebRaumBuchungFake& operator=(const CWebRaumBuchungFake&) = delete;

    bool GetWebFreeRooms(const CDatum& /*von*/, const CDatum& /*bis*/, const CUnt& /*unt*/, int /*flag*/,
                         const std::vector<int>& stunden, std::vector<CRaum*>& raeume) override
    {
        gefragt.push_back(stunden);
        if (!liefertListe) return false;
        raeume = freieRaeume;
        return true;
    }
    int SetWebRoom(const CDatum& /*von*/, const CDatum& /*bis*/, const CUnt& /*unt*/, const CUntRaumZeile* /*zeile*/,
                   const std::vector<int>& stunden, const CRaum& raum, int flag) override
    {
        aufrufe.push_back({&raum, stunden, flag});
        return flag == 1 && verweigert ? 1 : 0;
    }

    bool liefertListe = false;
    std::vector<CRaum*> freieRaeume;
    bool verweigert = false;
    std::vector<std::vector<int>> gefragt;
    std::vector<Aufruf> aufrufe;

private:
    IWebRaumBuchung* m_pVorher;
};
