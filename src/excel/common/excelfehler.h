#pragma once
// A failure inside a statistics library: the export's negative result and
// the description that GetExcelErrorText gives. The exports catch it; it
// never leaves a library.

#include <stdexcept>
#include <string>

class CExcelFehler : public std::runtime_error {
public:
    CExcelFehler(int ergebnis, const std::string& text) : std::runtime_error(text), m_nErgebnis(ergebnis) {}
    [[nodiscard]] int Ergebnis() const noexcept { return m_nErgebnis; }

private:
    int m_nErgebnis;
};
