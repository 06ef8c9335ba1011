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
        int nr;
        std::string text;
        int flags;
    };

    AutoMeldungenRecorder() : m_pVorher(SetAutoMeldungen(this)) {}
    ~AutoMeldungenRecorder() override { SetAutoMeldungen(m_pVorher); }
    AutoMeldungenRecorder(const AutoMeldungenRecorder&) = delete;
    AutoMeldungenRecorder& operator=(const AutoMeldungenRecorder&) = delete;

    void AddIdText(int nr, std::string_view text, int flags) override
    {
        eintraege.push_back({nr, std::string(text), flags});
    }

    std::vector<Eintrag> eintraege;

private:
    IAutoMeldungen* m_pVorher;
};
