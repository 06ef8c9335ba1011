#pragma once
// CDruckKopfFuss: the print header and footer of the school: four header
// texts (school name, a second school line, the title line, the validity
// line), the timetable version, the footer text and the footer's options.
// The data file carries them in its header; the reports print them.
//
// A new object has the options F, S, U, T, D, P and W on (K and s off).

#include <cstdint>
#include <string>
#include <string_view>

class CDruckKopfFuss {
public:
    // The footer options, each stored as one letter in this order.
    static constexpr std::string_view kOptionsBuchstaben = "DFKPSsUTW";
    // The timetable version's range.
    static constexpr int kMaxNummer = 9999;

    [[nodiscard]] const std::string& GetFusszeile() const { return m_strFusszeile; }
    void SetFusszeile(std::string_view text) { m_strFusszeile = text; }

    // The letters of the set options, in the order of kOptionsBuchstaben.
    [[nodiscard]] std::string GetOptionsText() const;
    // Sets every option exactly when its letter is in the text.
    void SetOptionsText(std::string_view text);
    // Option i (index into kOptionsBuchstaben).
    [[nodiscard]] bool GetOption(int i) const { return (m_nOptionen >> i & 1U) != 0; }
    void SetOption(int i, bool an);

    // The timetable version, clamped to 0..kMaxNummer.
    void SetNummer(int nummer);

    std::string m_strSchule;   // the school's name
    std::string m_strSchule2;  // a second school line
    std::string m_strTitel;    // the title line
    std::string m_strGueltig;  // the validity line
    int m_nNummer = 1;         // the timetable version (SetNummer clamps it)

private:
    std::string m_strFusszeile;
    // Bit i: option i; D, F, P, S, U, T and W on.
    std::uint16_t m_nOptionen = 0x1DB;
};

// The one print header of the program.
CDruckKopfFuss& TheDruckKopfFuss();
