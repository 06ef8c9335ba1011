#pragma once
// Registers with the report catalogue the reports of the values subsystem
// (break supervisions, substitution accounting, annual work, weekly values,
// absences, weekly statistics, educators) and the teacher-subject and
// subject-teacher lists, each with its print choice dialog.

void KatalogWerteAnmelden();
