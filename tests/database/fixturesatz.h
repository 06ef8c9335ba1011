#pragma once
// The recordsets of the tests: CDbFixture on the table "Fixture" binds
// every column kind (all common columns, the day limits, its key and an id
// list); CDbNurKern binds no optional column at all.

#include <string>
#include <utility>

#include "database/dbelement0.h"
#include "database/dbelementklale.h"

class CDbFixture : public CDbElementKlaLe {
public:
    CDbFixture() { SpaltenSetzen(); }
    CDbFixture(std::string dsn, CDatabase* db) : CDbElementKlaLe(std::move(dsn), db) { SpaltenSetzen(); }

    [[nodiscard]] std::string GetDefaultSQL() const override { return "[Fixture]"; }
    void DoFieldExchange(CFeldAustausch& fx) override
    {
        CDbElementKlaLe::DoFieldExchange(fx);
        RFX_Long(fx, "FIXTURE_ID", m_Id);
        RFX_Text(fx, "Elements", m_Elements);
    }
    int CountFields() override
    {
        CDbElementKlaLe::CountFields();
        m_Elements.clear();
        return ++m_nFields;
    }

    std::string m_Elements;

private:
    void SpaltenSetzen()
    {
        for (bool* flag : {&m_bType, &m_bNumber, &m_bNumber1, &m_bSortId, &m_bOwner, &m_bBlankFlags})
            *flag = true;
        CountFields();
    }
};

class CDbNurKern : public CDbElement0 {
public:
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[NurKern]"; }
    void DoFieldExchange(CFeldAustausch& fx) override
    {
        CDbElement0::DoFieldExchange(fx);
        RFX_Long(fx, "ID", m_Id);
    }
};
