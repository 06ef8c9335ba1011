#pragma once
// One user action of the database mode for the lifetime of an object.

#include "model/untdatenbank.h"

// The action begins when the object is made (CDb::BeginAktion) and ends
// when the object goes (CDb::EndAktion), on every way out of the caller, so
// that no begin stays without its end and no end comes without its begin.
// The end of the action writes the tables the action names as a whole, so
// that the changes made inside it reach the database even where no single
// change was queued. A refused action (another user works in the version
// and the action needs exclusive use) is not ended: the caller asks
// Erlaubt() and does not start the work. Outside database mode every action
// is granted and nothing is recorded.
class CDbAktionsKlammer {
public:
    explicit CDbAktionsKlammer(int aktion, int unter = 0)
        : m_nAktion(aktion), m_nEndUnter(unter), m_bErlaubt(CDb::BeginAktion(aktion, unter, 0) != 0)
    {
    }
    ~CDbAktionsKlammer()
    {
        if (m_bErlaubt) CDb::EndAktion(m_nAktion, m_nEndUnter, m_nEndOptionen);
    }
    CDbAktionsKlammer(const CDbAktionsKlammer&) = delete;
    CDbAktionsKlammer& operator=(const CDbAktionsKlammer&) = delete;

    [[nodiscard]] bool Erlaubt() const { return m_bErlaubt; }
    // The sub-item and the options the end reports (a run kept or dropped;
    // option 1 keeps the user's current right).
    void SetEnde(int unter, int optionen)
    {
        m_nEndUnter = unter;
        m_nEndOptionen = optionen;
    }

private:
    int m_nAktion = 0;
    int m_nEndUnter = 0;
    int m_nEndOptionen = 0;
    bool m_bErlaubt = false;
};
