#pragma once
// CFarbTabelle: a set of up to 20 category colours (0x00BBGGRR) kept in the
// views settings file under a section of the set's own, key "Color" + the
// colour number, value the colour in decimal. The stored colours are the
// ones in effect; the working colours are those being edited. The two sets
// of the program supply their presets: the time-request values (7 colours)
// and the school-year calendar (20 colours).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CFarbTabelle {
public:
    static constexpr int kMaxFarben = 20;
    static constexpr std::uint32_t kWeiss = 0xFFFFFF;
    using Farben = std::array<std::uint32_t, kMaxFarben>;

    enum class Satz { Zeitwunsch, Kalender };
    static constexpr std::string_view kZeitwunschAbschnitt = "FarbenDerZeitwuensche";
    static constexpr std::string_view kKalenderAbschnitt = "FarbenDesSjKalenders";

    // The count is limited to 20; the presets go into both tables, then the
    // stored colours over them.
    CFarbTabelle(int anzahl, std::string_view abschnitt, const Farben& vorgaben);
    static CFarbTabelle Zeitwunsch(int anzahl = 7, std::string_view abschnitt = kZeitwunschAbschnitt);
    static CFarbTabelle Kalender(int anzahl = kMaxFarben, std::string_view abschnitt = kKalenderAbschnitt);
    [[nodiscard]] static const Farben& Vorgaben(Satz satz);

    void Load();
    void Save() const;
    // The presets into the working colours.
    void SetDefaults() { m_Arbeit = m_Vorgaben; }
    void Uebernehmen() { m_Gespeichert = m_Arbeit; }
    void Verwerfen() { m_Arbeit = m_Gespeichert; }

    [[nodiscard]] std::uint32_t GetFarbe(int n) const { return m_Gespeichert.at(static_cast<std::size_t>(n)); }
    [[nodiscard]] std::uint32_t GetArbeitsFarbe(int n) const { return m_Arbeit.at(static_cast<std::size_t>(n)); }
    void SetArbeitsFarbe(int n, std::uint32_t farbe) { m_Arbeit.at(static_cast<std::size_t>(n)) = farbe; }
    [[nodiscard]] int GetAnzahl() const { return m_nAnzahl; }
    [[nodiscard]] const std::string& GetAbschnitt() const { return m_strAbschnitt; }

private:
    int m_nAnzahl;
    std::string m_strAbschnitt;
    Farben m_Vorgaben{};
    Farben m_Gespeichert{};
    Farben m_Arbeit{};
};
