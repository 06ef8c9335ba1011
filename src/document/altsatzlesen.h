#pragma once
// Reading one 30-column record of the old data file and of the files in its
// style (the kv-Lekt course file): the first 30 bytes in the DOS code page
// are converted to the Windows code page, padded with blanks, a ';' in the
// last column becomes a blank; the fields are cut from those bytes and only
// the cut texts are converted to UTF-8.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/fixfeld.h"
#include "base/oemzeichensatz.h"

class CElement;

// One record as the file's code page (30 columns, blank-padded), and its
// fields.
class CAltSatz {
public:
    CAltSatz(const CAsciZeilen& doc, std::string_view bytes) : m_Doc(doc), m_strZeile(bytes.substr(0, std::min<std::size_t>(bytes.size(), 30)))
    {
        m_strZeile.resize(30, ' ');
        FromOldCharset(std::span<char>(m_strZeile));
        if (m_strZeile[29] == ';') m_strZeile[29] = ' ';
    }
    [[nodiscard]] const std::string& Bytes() const { return m_strZeile; }
    [[nodiscard]] char At(int spalte) const { return m_strZeile[static_cast<std::size_t>(spalte)]; }
    [[nodiscard]] std::string_view Roh(int spalte, int breite) const
    {
        return std::string_view(m_strZeile).substr(static_cast<std::size_t>(spalte), static_cast<std::size_t>(breite));
    }
    // The columns' text, blanks removed at both ends, as UTF-8.
    [[nodiscard]] std::string Text(int spalte, int breite) const
    {
        std::string_view teil = Roh(spalte, breite);
        while (!teil.empty() && teil.front() == ' ') teil.remove_prefix(1);
        while (!teil.empty() && teil.back() == ' ') teil.remove_suffix(1);
        return m_Doc.Dekodieren(teil);
    }
    [[nodiscard]] bool Leer(int spalte, int breite) const
    {
        return Roh(spalte, breite).find_first_not_of(' ') == std::string_view::npos;
    }
    // A number; `standard` when blank, clamped to von..bis otherwise.
    [[nodiscard]] int Zahl(int spalte, int breite, int von, int bis, int standard) const
    {
        if (Leer(spalte, breite)) return standard;
        return std::clamp(TextToInt(Text(spalte, breite)), von, bis);
    }

private:
    const CAsciZeilen& m_Doc;
    std::string m_strZeile;
};

// Colour from the colour-letter table; a blank or unknown code clears the
// element's own colours.
void AltFarbeLesen(CElement& element, char code);
