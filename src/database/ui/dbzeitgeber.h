#pragma once
// CDbZeitgeber: the main frame's timers of the database session (the
// one-second sync, id 5) as Qt timers, and the Shift key's state at logout.
// Registered for the session while it lives.

#include <cstdint>
#include <functional>
#include <map>

#include "database/dbsitzungdienste.h"

class QObject;
class QTimer;

class CDbZeitgeber final : public IDbZeitgeber {
public:
    // The timers are children of `besitzer` (the main frame).
    explicit CDbZeitgeber(QObject& besitzer);
    CDbZeitgeber(const CDbZeitgeber&) = delete;
    CDbZeitgeber& operator=(const CDbZeitgeber&) = delete;
    ~CDbZeitgeber() override;

    std::uint32_t Start(std::uint32_t id, int millisekunden, std::function<void()> tick) override;
    void Kill(std::uint32_t id) override;
    void HauptfensterSchliessen() override;

    // The Shift key is held now.
    static bool IsShiftGedrueckt();

private:
    QObject& m_Besitzer;
    std::map<std::uint32_t, QTimer*> m_Timer;  // children of m_Besitzer
    IDbZeitgeber* m_pVorher = nullptr;
};
