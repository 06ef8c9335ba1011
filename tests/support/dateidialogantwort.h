#pragma once
// The file dialog of the document templates for tests: it keeps what each
// dialog would show and "chooses" the answer (none: cancelled); the Ctrl
// key is held as the test says.

#include <filesystem>
#include <optional>
#include <vector>

#include "document/vorlagen.h"

class CDateiDialogAntwort final : public IVorlagenUmgebung {
public:
    std::optional<std::filesystem::path> DateiDialog(const CDateiAuswahl& auswahl) override
    {
        gezeigt.push_back(auswahl);
        return antwort;
    }
    [[nodiscard]] bool IsStrgGehalten() const override { return strg; }

    std::optional<std::filesystem::path> antwort;
    std::vector<CDateiAuswahl> gezeigt;
    bool strg = false;  // the Ctrl key held
};
