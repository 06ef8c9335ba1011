#pragma once
// The Windows code pages of the program's files. Texts are UTF-8 in memory;
// the data file, the settings files and most interface files hold Windows
// code-page bytes on disk and are converted at the file boundary.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Iso8859_2 is only written: the HTML pages of the central European
// languages that name it as their charset.
enum class Codepage : std::uint8_t { Cp1252, Cp1250, Iso8859_2 };

// Code-page bytes as UTF-8. The few bytes a code page leaves undefined
// become the control characters of the same number, as Windows reads them.
std::string CodepageToUtf8(std::string_view bytes, Codepage cp);

// UTF-8 as code-page bytes. A character without a byte in the code page and
// every byte of invalid UTF-8 becomes '?'.
std::string Utf8ToCodepage(std::string_view utf8, Codepage cp);

// The two conversions of one code page for a writer or reader that
// converts many short texts: they look the bytes up in a table of the code
// page, read once from the system's converter (which is only opened and
// kept when the system has no converter of the code page). The results are
// those of the functions above.
class CCodepageWandler {
public:
    explicit CCodepageWandler(Codepage cp);
    ~CCodepageWandler();
    CCodepageWandler(const CCodepageWandler&) = delete;
    CCodepageWandler& operator=(const CCodepageWandler&) = delete;

    [[nodiscard]] Codepage GetCodepage() const { return m_Codepage; }
    [[nodiscard]] std::string NachUtf8(std::string_view bytes);
    [[nodiscard]] std::string NachCodepage(std::string_view utf8);

    // One system converter (defined with the conversions).
    class CIconv;

private:
    Codepage m_Codepage;
    std::unique_ptr<CIconv> m_pNachUtf8;
    std::unique_ptr<CIconv> m_pNachCodepage;
};
