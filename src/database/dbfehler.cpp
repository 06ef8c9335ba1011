#include "database/dbfehler.h"

#include <utility>

namespace {

std::string DbFehlerMeldung(const std::string& state, std::int32_t nativ, const std::string& text)
{
    return "State:" + state + ",Native:" + std::to_string(nativ) + ",Origin:" + text;
}

}  // namespace

CDbFehler::CDbFehler(Art art, std::string sqlState, std::int32_t nativ, std::string text)
    : std::runtime_error(DbFehlerMeldung(sqlState, nativ, text)),
      m_Art(art),
      m_SqlState(std::move(sqlState)),
      m_Nativ(nativ),
      m_Text(std::move(text))
{
}

std::string CDbFehler::StateNativeOrigin() const { return what(); }
