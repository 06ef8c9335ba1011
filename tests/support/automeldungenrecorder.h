#pragma once
// Records the automatic messages while it lives (the collection registered
// before comes back afterwards).

#include <string>
#include <string_view>
#include <vector>

#include "model/automeldungen.h"

class AutoMeldungenRecorder final : public IAutoMeldungen {
public:
    struct Eintrag {
        int nr = 0;
        std::string text;
        int flags = 0;
        std::string text2;
        CUnt* unt = nullptr;
        std::vector<CElement*> elemente;
        CFa* fach = nullptr;
    };

    AutoMeldungenRecorder() : m_pVorher(SetAutoMeldungen(this)) {}
    ~AutoMeldungenRecorder() override { SetAutoMeldungen(m_pVorher); }
    AutoMeldungenRecorder(const AutoMeldungenRecorder&) = delete;
    AutoMeldungenRecorder& operator=(const AutoMeldungenRecorder&) = delete;

    void AddById(int nr, int flags) override { Add(nr, {}, flags); }
    void AddIdText(int nr, std::string_view text, int flags) override { Add(nr, text, flags); }
    void AddIdTexts(int nr, std::string_view text1, std::string_view text2, int flags) override
    {
        Add(nr, text1, flags).text2 = text2;
    }
    void AddUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags) override
    {
        Eintrag& eintrag = Add(nr, {}, flags);
        eintrag.unt = unt;
        eintrag.elemente.assign(elemente.begin(), elemente.end());
    }
    void AddPlanung(int nr, CUnt& unt, CFa* fach) override
    {
        Eintrag& eintrag = Add(nr, {}, kPlanungFlags);
        eintrag.unt = &unt;
        eintrag.fach = fach;
    }

    std::vector<Eintrag> eintraege;

private:
    Eintrag& Add(int nr, std::string_view text, int flags)
    {
        Eintrag& eintrag = eintraege.emplace_back();
        eintrag.nr = nr;
        eintrag.text = text;
        eintrag.flags = flags;
        return eintrag;
    }

    IAutoMeldungen* m_pVorher;
};
