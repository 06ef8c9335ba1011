#pragma once
// What the salary window of an "HS" school would write and print: the
// salary file of the values subsystem (CMdvDatei) and its monthly list
// (CATMonatsListe), both over the window's monthly accounts. No description
// gives the file's records or the list's layout, so neither is built: they
// say so through IstVerfuegbar, and the window keeps its export and print
// buttons disabled for "HS".

#include <filesystem>

#include "report/bericht.h"
#include "values/monatskonto.h"

class CSchrift;

class CMdvDatei {
public:
    // Mode 'E' (export) on the file, over the accounts (the caller's).
    CMdvDatei(char modus, std::filesystem::path pfad, const CMonatsKonten& konten)
        : m_cModus(modus), m_Pfad(std::move(pfad)), m_pKonten(&konten)
    {
    }
    [[nodiscard]] static constexpr bool IstVerfuegbar() { return false; }
    [[nodiscard]] const std::filesystem::path& GetPfad() const { return m_Pfad; }
    [[nodiscard]] char GetModus() const { return m_cModus; }
    [[nodiscard]] const CMonatsKonten& GetKonten() const { return *m_pKonten; }

private:
    char m_cModus;
    std::filesystem::path m_Pfad;
    const CMonatsKonten* m_pKonten;
};

class CATMonatsListe final : public CBericht {
public:
    CATMonatsListe(const CMonatsKonten& konten, const CSchrift* schrift) : CBericht(nullptr, schrift), m_pKonten(&konten) {}
    [[nodiscard]] static constexpr bool IstVerfuegbar() { return false; }
    [[nodiscard]] const CMonatsKonten& GetKonten() const { return *m_pKonten; }

private:
    const CMonatsKonten* m_pKonten;
};
