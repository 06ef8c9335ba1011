#pragma once
// The intermediate recordset bases of the element tables: CDbElement with
// short and long name, CDbElement1 with the columns of a full element (text,
// statistics, flags, room, description, colours, factor, foreign data and
// key). Both constructors switch the columns on.

#include <string>

#include "database/dbelement0.h"

class CDbElement : public CDbElement0 {
public:
    CDbElement();
    CDbElement(std::string dsn, CDatabase* db);

private:
    void SpaltenSetzen();
};

class CDbElement1 : public CDbElement {
public:
    CDbElement1();
    CDbElement1(std::string dsn, CDatabase* db);

private:
    void SpaltenSetzen();
};
