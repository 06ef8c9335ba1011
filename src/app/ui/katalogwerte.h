#pragma once
// Registers with the report catalogue the value reports whose print choice
// lies above the values folder (substitution accounting, annual work, weekly
// values, absences and educators over a date range) and the teacher-subject
// and subject-teacher lists, each with its print choice dialog; values/ui's
// module registers the rest.

void KatalogWerteAnmelden();
