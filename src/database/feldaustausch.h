#pragma once
// Record field exchange: a recordset's DoFieldExchange names its columns in
// their order, each with its kind and the member that holds its value; the
// exchange object either lists them (name and kind), fills the members from
// a row read, or collects the members' values for a row to write.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "database/dbwert.h"

// The kinds of column. Long and Int hold 32-bit integers (Int the small
// numbers: users, periods, positions, element numbers); Byte 0 to 255; Bool
// 0 or 1; Text a whole UTF-8 text.
enum class DbArt : std::uint8_t { Long, Int, Byte, Bool, Text };

struct CDbSpaltenInfo {
    std::string name;
    DbArt art = DbArt::Long;
};

class CFeldAustausch {
public:
    enum class Modus : std::uint8_t { Beschreiben, Laden, Speichern };
    using FeldRef = std::variant<std::int32_t*, std::uint8_t*, bool*, std::string*>;

    // Lists the columns.
    explicit CFeldAustausch(std::vector<CDbSpaltenInfo>& spalten) : m_Modus(Modus::Beschreiben), m_pSpalten(&spalten) {}
    // Fills the members from `werte` (Laden) or appends their values to it
    // (Speichern).
    CFeldAustausch(Modus modus, std::vector<CDbWert>& werte) : m_Modus(modus), m_pWerte(&werte) {}

    void Feld(const char* name, DbArt art, FeldRef feld);

private:
    Modus m_Modus;
    std::vector<CDbSpaltenInfo>* m_pSpalten = nullptr;
    std::vector<CDbWert>* m_pWerte = nullptr;
    std::size_t m_Naechste = 0;
};

inline void RFX_Long(CFeldAustausch& fx, const char* name, std::int32_t& wert) { fx.Feld(name, DbArt::Long, &wert); }
inline void RFX_Int(CFeldAustausch& fx, const char* name, std::int32_t& wert) { fx.Feld(name, DbArt::Int, &wert); }
inline void RFX_Byte(CFeldAustausch& fx, const char* name, std::uint8_t& wert) { fx.Feld(name, DbArt::Byte, &wert); }
inline void RFX_Bool(CFeldAustausch& fx, const char* name, bool& wert) { fx.Feld(name, DbArt::Bool, &wert); }
inline void RFX_Text(CFeldAustausch& fx, const char* name, std::string& wert) { fx.Feld(name, DbArt::Text, &wert); }
