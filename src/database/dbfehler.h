#pragma once
// CDbFehler: a failed database operation, as the ODBC driver reported it
// (SQLSTATE, the driver's native code and its text) or as this layer found
// it (a change that reached no row). The connection string never appears in
// it, so it may be shown and logged.

#include <cstdint>
#include <stdexcept>
#include <string>

class CDbFehler : public std::runtime_error {
public:
    enum class Art : std::uint8_t {
        Treiber,      // the driver refused; SQLSTATE and native code say why
        Beschaeftigt, // another connection holds the lock; try again later
        KeineZeile,   // an update or delete keyed on the row as read found no row
    };

    CDbFehler(Art art, std::string sqlState, std::int32_t nativ, std::string text);

    [[nodiscard]] Art GetArt() const { return m_Art; }
    [[nodiscard]] const std::string& SqlState() const { return m_SqlState; }
    [[nodiscard]] std::int32_t NativerCode() const { return m_Nativ; }
    [[nodiscard]] const std::string& Text() const { return m_Text; }
    // The database is busy: SQLite's busy and locked, PostgreSQL's
    // serialization failure, deadlock and lock timeout.
    [[nodiscard]] bool IstBeschaeftigt() const { return m_Art == Art::Beschaeftigt; }
    [[nodiscard]] bool IstKeineZeile() const { return m_Art == Art::KeineZeile; }
    // "State:<SQLSTATE>,Native:<code>,Origin:<text>" for messages and log
    // lines.
    [[nodiscard]] std::string StateNativeOrigin() const;

private:
    Art m_Art;
    std::string m_SqlState;
    std::int32_t m_Nativ;
    std::string m_Text;
};
