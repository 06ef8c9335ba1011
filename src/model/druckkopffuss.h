#pragma once
// CDruckKopfFuss: the print header and footer of the school: four header
// texts (school name, a second school line, the title line, the validity
// line), a number kept with them, the footer text and the footer's options.
// The data file carries them in its header; the reports print them.

#include <cstdint>
#include <string>
#include <string_view>

class CDruckKopfFuss {
public:
    // The footer options, each stored as one letter in this order.
    static constexpr std::string_view kOptionsBuchstaben = "DFKPSsUTW";

    [[nodiscard]] const std::string& GetFusszeile() const { return m_strFusszeile; }
    void SetFusszeile(std::string_view text) { m_strFusszeile = text; }

    // The letters of the set options, in the order of kOptionsBuchstaben.
    [[nodiscard]] std::string GetOptionsText() const;
    // Sets every option exactly when its letter is in the text.
    void SetOptionsText(std::string_view text);
    // Option i (index into kOptionsBuchstaben).
    [[nodiscard]] bool GetOption(int i) const { return (m_nOptionen >> i & 1U) != 0; }
    void SetOption(int i, bool an);

    std::string m_strSchule;   // the school's name
    std::string m_strSchule2;  // a second school line
    std::string m_strTitel;    // the title line
    std::string m_strGueltig;  // the validity line
    int m_nNummer = 0;         // a 3-digit number kept with the texts

private:
    std::string m_strFusszeile;
    std::uint16_t m_nOptionen = 0;  // bit i: option i
};

// The one print header of the program.
CDruckKopfFuss& TheDruckKopfFuss();
