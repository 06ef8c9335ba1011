#pragma once
// CDbSpaltenSatz: the base of the recordsets whose columns are all their
// own (the administration tables School, SchoolYear, Version and User): the
// class K lists its columns once (K::Spalten()), and field exchange, the
// column count and the plain copy walk that list.
//
// A copy is a scratch record holding the values only: the accessors keep
// such copies of all rows of their table in arrays.

#include <span>
#include <string>
#include <utility>

#include "database/dbspalten.h"
#include "database/recordset.h"

template <class K>
class CDbSpaltenSatz : public CRecordset {
public:
    CDbSpaltenSatz() { m_nFields = Anzahl(); }
    CDbSpaltenSatz(std::string dsn, CDatabase* db) : CRecordset(std::move(dsn), db)
    {
        m_nDefaultType = dynaset;
        m_nFields = Anzahl();
    }
    // The copy holds the values only, never the connection.
    CDbSpaltenSatz(const CDbSpaltenSatz&) : CRecordset() { m_nFields = Anzahl(); }
    CDbSpaltenSatz& operator=(const CDbSpaltenSatz&) { return *this; }

    void DoFieldExchange(CFeldAustausch& fx) override { dbspalten::Austauschen(fx, Selbst(), K::Spalten()); }

    // Copies every column of `anderer`.
    K& CopyFrom(const K& anderer)
    {
        dbspalten::Kopieren(Selbst(), anderer, K::Spalten());
        return Selbst();
    }

private:
    static int Anzahl() { return static_cast<int>(K::Spalten().size()); }
    K& Selbst() { return static_cast<K&>(*this); }
};
