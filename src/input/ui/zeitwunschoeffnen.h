#pragma once
// Command 32022 "Zeitwünsche zum Element bzw. Unterricht": the time-request
// window of a kind (classes, teachers, rooms, subjects and lessons 'U').

class CMaske;

// Opens the window; false for a kind without time requests. A lesson's
// window opened from a lesson mask (`herkunft`) steps that mask's lessons.
bool ZeitwunschFensterOeffnen(char art, CMaske* herkunft = nullptr);
