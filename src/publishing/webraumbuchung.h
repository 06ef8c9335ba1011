#pragma once
// CWebRaumBuchung: the room queries of the web timetable server as the
// planning's room window asks them: the free rooms for a lesson's periods
// between two dates, and reserving or releasing a room there. The queries
// run only with [database] "webquery" 1, with the program's global profile
// ("Borvalo"), loaded after each document opening.
// WebRaumBuchungAnmelden registers it at start-up.

#include <memory>
#include <string>
#include <vector>

#include "planning/raumlehrerweb.h"
#include "publishing/webserver_einstellungen.h"

class IWebFortschritt;

class CWebRaumBuchung final : public IWebRaumBuchung {
public:

    // After a document was opened: loads the global profile when
    // "webquery" is 1 (its base query keeps the school year of this moment).
    void ProfilNachLaden();
    void SetProfil(CWebServerSettings profil) { m_Profil = std::move(profil); }
    [[nodiscard]] const CWebServerSettings& Profil() const { return m_Profil; }
    // The progress window of the queries (the interface registers one).
    void SetFortschritt(std::shared_ptr<IWebFortschritt> fortschritt) { m_pFortschritt = std::move(fortschritt); }

    // True when the server answered 0; its rooms that the school knows are
    // appended.
    bool GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int flag,
                         const std::vector<int>& stunden, std::vector<CRaum*>& raeume) override;
    // The server's result code (1: the room is not free); -1 when no query
    // was sent or it failed.
    int SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
                   const std::vector<int>& stunden, const CRaum& raum, int flag) override;

private:
    CWebServerSettings m_Profil;
    std::shared_ptr<IWebFortschritt> m_pFortschritt;
};

// The time keys of the school slots (weekday, start, length) as the room
// queries send them.
std::vector<std::string> WebZeitSchluesselVonSlots(const std::vector<int>& stunden);
// The index of the lesson's coupling line that uses the room row: 0 without
// a row, -1 when no line uses it.
int WebKoppZeileZuRaumZeile(const CUnt& unt, const CUntRaumZeile* zeile);

// Registers the program's web room booking with the planning.
void WebRaumBuchungAnmelden();
