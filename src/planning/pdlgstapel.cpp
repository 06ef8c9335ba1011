#include "planning/pdlgstapel.h"

#include <string>

#include "base/logdatei.h"

bool CPDlgStapel::Push(int wert)
{
    if (m_nTiefe >= kMaxTiefe) {
        WriteLogLine("Planning grid: " + std::string(m_Name) + " stack full, push refused");
        return false;
    }
    m_aWerte[static_cast<std::size_t>(m_nTiefe++)] = wert;
    return true;
}

bool CPDlgStapel::Pop()
{
    if (m_nTiefe == 0) {
        WriteLogLine("Planning grid: " + std::string(m_Name) + " stack empty, pop refused");
        return false;
    }
    --m_nTiefe;
    return true;
}
