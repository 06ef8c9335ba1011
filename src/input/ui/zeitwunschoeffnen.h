#pragma once
// Command 32022 "Zeitwünsche zum Element bzw. Unterricht": the time-request
// window of a kind (classes, teachers, rooms, subjects and lessons 'U').

// Opens the window; false for a kind without time requests.
bool ZeitwunschFensterOeffnen(char art);
