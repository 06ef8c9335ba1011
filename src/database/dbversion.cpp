#include "database/dbversion.h"

#include <array>

namespace {

using V = CDbVersion;

constexpr std::array kVersionSpalten{
    CDbSpalte<V>{"SCHOOL_ID", DbArt::Long, &V::m_SCHOOL_ID},
    CDbSpalte<V>{"SCHOOLYEAR_ID", DbArt::Long, &V::m_SCHOOLYEAR_ID},
    CDbSpalte<V>{"VERSION_ID", DbArt::Byte, &V::m_VERSION_ID},
    CDbSpalte<V>{"CounterLast", DbArt::Long, &V::m_CounterLast},
    CDbSpalte<V>{"UserCounterLast", DbArt::Long, &V::m_UserCounterLast},
    CDbSpalte<V>{"USER_IDLast", DbArt::Int, &V::m_USER_IDLast},
    CDbSpalte<V>{"USER_ID", DbArt::Int, &V::m_USER_ID},
    CDbSpalte<V>{"Mode", DbArt::Byte, &V::m_Mode},
    CDbSpalte<V>{"Process", DbArt::Byte, &V::m_Process},
    CDbSpalte<V>{"Date", DbArt::Long, &V::m_Date},
    CDbSpalte<V>{"Time", DbArt::Int, &V::m_Time},
    CDbSpalte<V>{"ProgDate", DbArt::Text, &V::m_ProgDate},
    CDbSpalte<V>{"Text", DbArt::Text, &V::m_Text},
    CDbSpalte<V>{"Only1User", DbArt::Bool, &V::m_Only1User},
    CDbSpalte<V>{"Action", DbArt::Bool, &V::m_Action},
    CDbSpalte<V>{"UpdateDb", DbArt::Bool, &V::m_UpdateDb},
    CDbSpalte<V>{"ReadDb", DbArt::Bool, &V::m_ReadDb},
};

}  // namespace

std::span<const CDbSpalte<CDbVersion>> CDbVersion::Spalten() { return kVersionSpalten; }
