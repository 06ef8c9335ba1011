#include "database/dbcommondata.h"

#include <utility>

namespace {

constexpr const char* kBoolNamen[] = {"FieldBool1", "FieldBool2", "FieldBool3", "FieldBool4",
                                      "FieldBool5", "FieldBool6", "FieldBool7", "FieldBool8"};
constexpr const char* kByteNamen[] = {"FieldByte1", "FieldByte2", "FieldByte3", "FieldByte4",
                                      "FieldByte5", "FieldByte6", "FieldByte7", "FieldByte8"};
constexpr const char* kIntNamen[] = {"FieldInt1", "FieldInt2", "FieldInt3", "FieldInt4",
                                     "FieldInt5", "FieldInt6", "FieldInt7", "FieldInt8"};
constexpr const char* kLongNamen[] = {"FieldLong1", "FieldLong2", "FieldLong3", "FieldLong4"};
constexpr const char* kTextNamen[] = {"FieldText10A",  "FieldText10B",  "FieldText10C",  "FieldText10D",
                                      "FieldText20A",  "FieldText20B",  "FieldText20C",  "FieldText20D",
                                      "FieldText50A",  "FieldText50B",  "FieldText50C",  "FieldText50D",
                                      "FieldText100A", "FieldText100B", "FieldText100C", "FieldText100D"};

}  // namespace

CDbCommonData::CDbCommonData() { CountFields(); }

CDbCommonData::CDbCommonData(std::string dsn, CDatabase* db) : CDbElement0(std::move(dsn), db) { CountFields(); }

CDbCommonData::CDbCommonData(const CDbCommonData& andere) : CDbElement0()
{
    CountFields();
    CopyFrom(andere);
}

void CDbCommonData::DoFieldExchange(CFeldAustausch& fx)
{
    RFX_Long(fx, "SCHOOL_ID", m_SCHOOL_ID);
    RFX_Long(fx, "SCHOOLYEAR_ID", m_SCHOOLYEAR_ID);
    RFX_Byte(fx, "VERSION_ID", m_VERSION_ID);
    RFX_Long(fx, "ID", m_Id);
    RFX_Int(fx, "Owner", m_Owner);
    RFX_Int(fx, "Number", m_Number);
    RFX_Int(fx, "Number1", m_Number1);
    RFX_Long(fx, "Counter", m_Counter);
    RFX_Bool(fx, "Deleted", m_Deleted);
    for (std::size_t i = 0; i < m_aBool.size(); ++i) RFX_Bool(fx, kBoolNamen[i], m_aBool[i]);
    for (std::size_t i = 0; i < m_aByte.size(); ++i) RFX_Byte(fx, kByteNamen[i], m_aByte[i]);
    for (std::size_t i = 0; i < m_aInt.size(); ++i) RFX_Int(fx, kIntNamen[i], m_aInt[i]);
    for (std::size_t i = 0; i < m_aLong.size(); ++i) RFX_Long(fx, kLongNamen[i], m_aLong[i]);
    for (std::size_t i = 0; i < m_aText.size(); ++i) RFX_Text(fx, kTextNamen[i], m_aText[i]);
}

int CDbCommonData::CountFields()
{
    m_SCHOOL_ID = m_SCHOOLYEAR_ID = m_Id = m_Owner = m_Number = m_Number1 = m_Counter = 0;
    m_VERSION_ID = 0;
    m_Deleted = false;
    m_aBool.fill(false);
    m_aByte.fill(0);
    m_aInt.fill(0);
    m_aLong.fill(0);
    for (std::string& text : m_aText) text.clear();
    m_nFields = kSpalten;
    return m_nFields;
}

CDbElement0& CDbCommonData::CopyFrom(const CDbElement0& anderer)
{
    m_SCHOOL_ID = anderer.m_SCHOOL_ID;
    m_SCHOOLYEAR_ID = anderer.m_SCHOOLYEAR_ID;
    m_VERSION_ID = anderer.m_VERSION_ID;
    m_Id = anderer.m_Id;
    m_Owner = anderer.m_Owner;
    m_Number = anderer.m_Number;
    m_Number1 = anderer.m_Number1;
    m_Counter = anderer.m_Counter;
    m_Deleted = anderer.m_Deleted;
    if (const auto* daten = dynamic_cast<const CDbCommonData*>(&anderer)) {
        m_aBool = daten->m_aBool;
        m_aByte = daten->m_aByte;
        m_aInt = daten->m_aInt;
        m_aLong = daten->m_aLong;
        m_aText = daten->m_aText;
    }
    return *this;
}

bool CDbCommonData::IsEqualRow(const CDbCommonData& andere) const
{
    return m_SCHOOL_ID == andere.m_SCHOOL_ID && m_SCHOOLYEAR_ID == andere.m_SCHOOLYEAR_ID &&
           m_VERSION_ID == andere.m_VERSION_ID && m_Id == andere.m_Id && m_Owner == andere.m_Owner &&
           m_Number == andere.m_Number && m_Number1 == andere.m_Number1 && m_Deleted == andere.m_Deleted &&
           m_aBool == andere.m_aBool && m_aByte == andere.m_aByte && m_aInt == andere.m_aInt &&
           m_aLong == andere.m_aLong && m_aText == andere.m_aText;
}
