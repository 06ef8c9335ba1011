#include "database/dbbloecke.h"

std::uint8_t& CDbBloecke::Block(int i)
{
    switch (i) {
    case 0: return m_Block1;
    case 1: return m_Block2;
    case 2: return m_Block3;
    case 3: return m_Block4;
    default: return m_Block5;
    }
}
