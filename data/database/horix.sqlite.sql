-- The tables of the database mode for SQLite (scripts/db-schema applies it).
-- Column types: INTEGER for 32-bit numbers and flags (0/1), SMALLINT for
-- byte values, TEXT unbounded; every column NOT NULL with default 0 or ''.
-- Each table's primary key is its row identity: the scope columns and the
-- table's key columns in the order the program sorts by.
--
-- Several programs share the file: the write-ahead log lets readers go on
-- while one writes (the setting stays with the file); the wait for a lock
-- is the data source's busy timeout (attribute Timeout of the driver, in
-- milliseconds).
PRAGMA journal_mode = WAL;

-- School: one row per school.
CREATE TABLE "School" (
  "SCHOOL_ID"   INTEGER  NOT NULL DEFAULT 0,
  "SchoolNo"    TEXT     NOT NULL DEFAULT '',
  "USER_ID"     INTEGER  NOT NULL DEFAULT 0,
  "Date"        INTEGER  NOT NULL DEFAULT 0,
  "Time"        INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"  SMALLINT NOT NULL DEFAULT 0,
  "LightModus"  INTEGER  NOT NULL DEFAULT 0,
  "Text"        TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID")
);

-- SchoolYear: one row per school year of a school.
CREATE TABLE "SchoolYear" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "CounterLast"      INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Date"             INTEGER  NOT NULL DEFAULT 0,
  "Time"             INTEGER  NOT NULL DEFAULT 0,
  "SchoolYearZoned"  TEXT     NOT NULL DEFAULT '',
  "Text"             TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID")
);

-- Version: one row per version of a school year: its change counters and signals.
CREATE TABLE "Version" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "CounterLast"      INTEGER  NOT NULL DEFAULT 0,
  "UserCounterLast"  INTEGER  NOT NULL DEFAULT 0,
  "USER_IDLast"      INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Mode"             SMALLINT NOT NULL DEFAULT 0,
  "Process"          SMALLINT NOT NULL DEFAULT 0,
  "Date"             INTEGER  NOT NULL DEFAULT 0,
  "Time"             INTEGER  NOT NULL DEFAULT 0,
  "ProgDate"         TEXT     NOT NULL DEFAULT '',
  "Text"             TEXT     NOT NULL DEFAULT '',
  "Only1User"        INTEGER  NOT NULL DEFAULT 0,
  "Action"           INTEGER  NOT NULL DEFAULT 0,
  "UpdateDb"         INTEGER  NOT NULL DEFAULT 0,
  "ReadDb"           INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID")
);

-- User: one row per user.
CREATE TABLE "User" (
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "USER_GROUP_ID"    INTEGER  NOT NULL DEFAULT 0,
  "Name"             TEXT     NOT NULL DEFAULT '',
  "USER_ID2"         INTEGER  NOT NULL DEFAULT 0,
  "User2Text"        TEXT     NOT NULL DEFAULT '',
  "Password"         INTEGER  NOT NULL DEFAULT 0,
  "LoggedIn"         INTEGER  NOT NULL DEFAULT 0,
  "UserCounterLast"  INTEGER  NOT NULL DEFAULT 0,
  "LogInDate"        INTEGER  NOT NULL DEFAULT 0,
  "LogInTime"        INTEGER  NOT NULL DEFAULT 0,
  "LogOutDate"       INTEGER  NOT NULL DEFAULT 0,
  "LogOutTime"       INTEGER  NOT NULL DEFAULT 0,
  "RefreshDate"      INTEGER  NOT NULL DEFAULT 0,
  "RefreshTime"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "TERM_ID"          INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"    INTEGER  NOT NULL DEFAULT 0,
  "Mode"             SMALLINT NOT NULL DEFAULT 0,
  "Process"          SMALLINT NOT NULL DEFAULT 0,
  "Type"             SMALLINT NOT NULL DEFAULT 0,
  "HorixName"        TEXT     NOT NULL DEFAULT '',
  "PasswordHash"     TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("USER_ID")
);

-- UserGroup: one row per user group (rights and scope; the groups serve every school).
CREATE TABLE "UserGroup" (
  "USER_GROUP_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Name"                   TEXT     NOT NULL DEFAULT '',
  "Schools"                TEXT     NOT NULL DEFAULT '',
  "SchoolYears"            TEXT     NOT NULL DEFAULT '',
  "Versions"               TEXT     NOT NULL DEFAULT '',
  "Department"             TEXT     NOT NULL DEFAULT '',
  "TermNames"              TEXT     NOT NULL DEFAULT '',
  "OpenSchool"             INTEGER  NOT NULL DEFAULT 0,
  "OpenSchoolYear"         INTEGER  NOT NULL DEFAULT 0,
  "OpenVersion"            INTEGER  NOT NULL DEFAULT 0,
  "UserAdministration"     INTEGER  NOT NULL DEFAULT 0,
  "Administration"         INTEGER  NOT NULL DEFAULT 0,
  "TimetableOptimisation"  INTEGER  NOT NULL DEFAULT 0,
  "Print"                  INTEGER  NOT NULL DEFAULT 0,
  "Timetable"              SMALLINT NOT NULL DEFAULT 0,
  "MasterData"             SMALLINT NOT NULL DEFAULT 0,
  "SpecialData"            SMALLINT NOT NULL DEFAULT 0,
  "Lesson"                 SMALLINT NOT NULL DEFAULT 0,
  "Terms"                  SMALLINT NOT NULL DEFAULT 0,
  "Substitution"           SMALLINT NOT NULL DEFAULT 0,
  "Absences"               SMALLINT NOT NULL DEFAULT 0,
  "Coursplaning"           SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("USER_GROUP_ID")
);

-- TableInfo: one row per table code of a version: reserved maxima and last change.
CREATE TABLE "TableInfo" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "Date"           INTEGER  NOT NULL DEFAULT 0,
  "Time"           INTEGER  NOT NULL DEFAULT 0,
  "IdMax"          INTEGER  NOT NULL DEFAULT 0,
  "SortIdMax"      INTEGER  NOT NULL DEFAULT 0,
  "LessonNrMax"    INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID")
);

-- CommonData: the school's general data and the settings, in generic rows
-- addressed by block (ID), owner and position (Number, Number1).
CREATE TABLE "CommonData" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "Owner"          INTEGER  NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "Number1"        INTEGER  NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "FieldBool1"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool2"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool3"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool4"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool5"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool6"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool7"     INTEGER  NOT NULL DEFAULT 0,
  "FieldBool8"     INTEGER  NOT NULL DEFAULT 0,
  "FieldByte1"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte2"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte3"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte4"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte5"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte6"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte7"     SMALLINT NOT NULL DEFAULT 0,
  "FieldByte8"     SMALLINT NOT NULL DEFAULT 0,
  "FieldInt1"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt2"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt3"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt4"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt5"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt6"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt7"      INTEGER  NOT NULL DEFAULT 0,
  "FieldInt8"      INTEGER  NOT NULL DEFAULT 0,
  "FieldLong1"     INTEGER  NOT NULL DEFAULT 0,
  "FieldLong2"     INTEGER  NOT NULL DEFAULT 0,
  "FieldLong3"     INTEGER  NOT NULL DEFAULT 0,
  "FieldLong4"     INTEGER  NOT NULL DEFAULT 0,
  "FieldText10A"   TEXT     NOT NULL DEFAULT '',
  "FieldText10B"   TEXT     NOT NULL DEFAULT '',
  "FieldText10C"   TEXT     NOT NULL DEFAULT '',
  "FieldText10D"   TEXT     NOT NULL DEFAULT '',
  "FieldText20A"   TEXT     NOT NULL DEFAULT '',
  "FieldText20B"   TEXT     NOT NULL DEFAULT '',
  "FieldText20C"   TEXT     NOT NULL DEFAULT '',
  "FieldText20D"   TEXT     NOT NULL DEFAULT '',
  "FieldText50A"   TEXT     NOT NULL DEFAULT '',
  "FieldText50B"   TEXT     NOT NULL DEFAULT '',
  "FieldText50C"   TEXT     NOT NULL DEFAULT '',
  "FieldText50D"   TEXT     NOT NULL DEFAULT '',
  "FieldText100A"  TEXT     NOT NULL DEFAULT '',
  "FieldText100B"  TEXT     NOT NULL DEFAULT '',
  "FieldText100C"  TEXT     NOT NULL DEFAULT '',
  "FieldText100D"  TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ID", "Owner", "Number", "Number1")
);

-- Class: one row per class and term.
CREATE TABLE "Class" (
  "SCHOOL_ID"                INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"            INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"               SMALLINT NOT NULL DEFAULT 0,
  "Counter"                  INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "Deleted"                  INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "SortId"                   INTEGER  NOT NULL DEFAULT 0,
  "Name"                     TEXT     NOT NULL DEFAULT '',
  "Text"                     TEXT     NOT NULL DEFAULT '',
  "Statistics"               TEXT     NOT NULL DEFAULT '',
  "Longname"                 TEXT     NOT NULL DEFAULT '',
  "Flags"                    TEXT     NOT NULL DEFAULT '',
  "BlankFlags"               TEXT     NOT NULL DEFAULT '',
  "ROOM_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"           INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"                INTEGER  NOT NULL DEFAULT 0,
  "BackColor"                INTEGER  NOT NULL DEFAULT 0,
  "Factor"                   TEXT     NOT NULL DEFAULT '',
  "ForeignData"              TEXT     NOT NULL DEFAULT '',
  "ForeignKey"               TEXT     NOT NULL DEFAULT '',
  "MinutBreakMin"            INTEGER  NOT NULL DEFAULT 0,
  "LunchBreakMin"            SMALLINT NOT NULL DEFAULT 0,
  "LunchBreakMax"            SMALLINT NOT NULL DEFAULT 0,
  "LssnPerDayMin"            SMALLINT NOT NULL DEFAULT 0,
  "LssnPerDayMax"            SMALLINT NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMin"    INTEGER  NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMax"    INTEGER  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMin" INTEGER  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMax" INTEGER  NOT NULL DEFAULT 0,
  "BlocksNoDays"             SMALLINT NOT NULL DEFAULT 0,
  "BlocksLssnFrom"           SMALLINT NOT NULL DEFAULT 0,
  "BlocksLssnTo"             SMALLINT NOT NULL DEFAULT 0,
  "CLASS_ID"                 INTEGER  NOT NULL DEFAULT 0,
  "NameYearBefore"           TEXT     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID"         INTEGER  NOT NULL DEFAULT 0,
  "MainClass"                TEXT     NOT NULL DEFAULT '',
  "TEACHER_ID"               INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"            INTEGER  NOT NULL DEFAULT 0,
  "OwnSchool"                TEXT     NOT NULL DEFAULT '',
  "DateFrom"                 INTEGER  NOT NULL DEFAULT 0,
  "DateTo"                   INTEGER  NOT NULL DEFAULT 0,
  "MSubjSuccMax"             SMALLINT NOT NULL DEFAULT 0,
  "MSubjDayMax"              SMALLINT NOT NULL DEFAULT 0,
  "ClassGroup"               TEXT     NOT NULL DEFAULT '',
  "Level"                    SMALLINT NOT NULL DEFAULT 0,
  "NoStudentMale"            INTEGER  NOT NULL DEFAULT 0,
  "NoStudentFemale"          INTEGER  NOT NULL DEFAULT 0,
  "MinutMSubjDayMax"         INTEGER  NOT NULL DEFAULT 0,
  "MinutBreakMax"            INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CLASS_ID", "TERM_ID")
);

-- Teacher: one row per teacher and term.
CREATE TABLE "Teacher" (
  "SCHOOL_ID"                INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"            INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"               SMALLINT NOT NULL DEFAULT 0,
  "Counter"                  INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "Deleted"                  INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "SortId"                   INTEGER  NOT NULL DEFAULT 0,
  "Name"                     TEXT     NOT NULL DEFAULT '',
  "Text"                     TEXT     NOT NULL DEFAULT '',
  "Statistics"               TEXT     NOT NULL DEFAULT '',
  "Longname"                 TEXT     NOT NULL DEFAULT '',
  "Flags"                    TEXT     NOT NULL DEFAULT '',
  "BlankFlags"               TEXT     NOT NULL DEFAULT '',
  "ROOM_ID"                  INTEGER  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"           INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"                INTEGER  NOT NULL DEFAULT 0,
  "BackColor"                INTEGER  NOT NULL DEFAULT 0,
  "Factor"                   TEXT     NOT NULL DEFAULT '',
  "ForeignData"              TEXT     NOT NULL DEFAULT '',
  "ForeignKey"               TEXT     NOT NULL DEFAULT '',
  "MinutBreakMin"            INTEGER  NOT NULL DEFAULT 0,
  "LunchBreakMin"            SMALLINT NOT NULL DEFAULT 0,
  "LunchBreakMax"            SMALLINT NOT NULL DEFAULT 0,
  "LssnPerDayMin"            SMALLINT NOT NULL DEFAULT 0,
  "LssnPerDayMax"            SMALLINT NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMin"    INTEGER  NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMax"    INTEGER  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMin" INTEGER  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMax" INTEGER  NOT NULL DEFAULT 0,
  "BlocksNoDays"             SMALLINT NOT NULL DEFAULT 0,
  "BlocksLssnFrom"           SMALLINT NOT NULL DEFAULT 0,
  "BlocksLssnTo"             SMALLINT NOT NULL DEFAULT 0,
  "TEACHER_ID"               INTEGER  NOT NULL DEFAULT 0,
  "PNumber"                  TEXT     NOT NULL DEFAULT '',
  "Status"                   TEXT     NOT NULL DEFAULT '',
  "FirstName"                TEXT     NOT NULL DEFAULT '',
  "Title"                    TEXT     NOT NULL DEFAULT '',
  "OwnSchool"                TEXT     NOT NULL DEFAULT '',
  "IgnoreReason"             TEXT     NOT NULL DEFAULT '',
  "DEPARTMENT_ID1"           INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID2"           INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID3"           INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID4"           INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID5"           INTEGER  NOT NULL DEFAULT 0,
  "Email"                    TEXT     NOT NULL DEFAULT '',
  "Tel"                      TEXT     NOT NULL DEFAULT '',
  "Handy"                    TEXT     NOT NULL DEFAULT '',
  "ExternId"                 TEXT     NOT NULL DEFAULT '',
  "NoLessnSucc"              SMALLINT NOT NULL DEFAULT 0,
  "CavityMin"                SMALLINT NOT NULL DEFAULT 0,
  "CavityMax"                SMALLINT NOT NULL DEFAULT 0,
  "AvailMax"                 SMALLINT NOT NULL DEFAULT 0,
  "DayBreak"                 SMALLINT NOT NULL DEFAULT 0,
  "SubstBlock"               SMALLINT NOT NULL DEFAULT 0,
  "MinutBreaksWeekMin"       INTEGER  NOT NULL DEFAULT 0,
  "MinutBreaksWeekMax"       INTEGER  NOT NULL DEFAULT 0,
  "MinutSucessMax"           INTEGER  NOT NULL DEFAULT 0,
  "PointBreaksupMax"         INTEGER  NOT NULL DEFAULT 0,
  "BirthDate"                INTEGER  NOT NULL DEFAULT 0,
  "ArrivalDate"              INTEGER  NOT NULL DEFAULT 0,
  "DepartureDate"            INTEGER  NOT NULL DEFAULT 0,
  "PlannedWeek"              INTEGER  NOT NULL DEFAULT 0,
  "PlannedWeekMax"           INTEGER  NOT NULL DEFAULT 0,
  "PlannedYear"              INTEGER  NOT NULL DEFAULT 0,
  "PlannedYearMax"           INTEGER  NOT NULL DEFAULT 0,
  "SalaryPeHour"             INTEGER  NOT NULL DEFAULT 0,
  "OptVarTeacher"            TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "TERM_ID")
);

-- Room: one row per room and term.
CREATE TABLE "Room" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"           INTEGER  NOT NULL DEFAULT 0,
  "SortId"            INTEGER  NOT NULL DEFAULT 0,
  "Name"              TEXT     NOT NULL DEFAULT '',
  "Text"              TEXT     NOT NULL DEFAULT '',
  "Statistics"        TEXT     NOT NULL DEFAULT '',
  "Longname"          TEXT     NOT NULL DEFAULT '',
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "BlankFlags"        TEXT     NOT NULL DEFAULT '',
  "DESCRIPTION_ID"    INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"         INTEGER  NOT NULL DEFAULT 0,
  "BackColor"         INTEGER  NOT NULL DEFAULT 0,
  "Factor"            TEXT     NOT NULL DEFAULT '',
  "ForeignData"       TEXT     NOT NULL DEFAULT '',
  "ForeignKey"        TEXT     NOT NULL DEFAULT '',
  "ROOM_ID"           INTEGER  NOT NULL DEFAULT 0,
  "ALTERNATE_ROOM_ID" INTEGER  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"     INTEGER  NOT NULL DEFAULT 0,
  "Corridor1"         TEXT     NOT NULL DEFAULT '',
  "Corridor2"         TEXT     NOT NULL DEFAULT '',
  "Dislocation"       TEXT     NOT NULL DEFAULT '',
  "Capacity"          INTEGER  NOT NULL DEFAULT 0,
  "Weighting"         SMALLINT NOT NULL DEFAULT 0,
  "MinutBreakMin"     INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ROOM_ID", "TERM_ID")
);

-- Subjects: one row per subject (the subject-group column is spelled SujectGroup).
CREATE TABLE "Subjects" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "Counter"          INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Deleted"          INTEGER  NOT NULL DEFAULT 0,
  "SortId"           INTEGER  NOT NULL DEFAULT 0,
  "Name"             TEXT     NOT NULL DEFAULT '',
  "Text"             TEXT     NOT NULL DEFAULT '',
  "Statistics"       TEXT     NOT NULL DEFAULT '',
  "Longname"         TEXT     NOT NULL DEFAULT '',
  "Flags"            TEXT     NOT NULL DEFAULT '',
  "BlankFlags"       TEXT     NOT NULL DEFAULT '',
  "ROOM_ID"          INTEGER  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"   INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"        INTEGER  NOT NULL DEFAULT 0,
  "BackColor"        INTEGER  NOT NULL DEFAULT 0,
  "Factor"           TEXT     NOT NULL DEFAULT '',
  "ForeignData"      TEXT     NOT NULL DEFAULT '',
  "ForeignKey"       TEXT     NOT NULL DEFAULT '',
  "SUBJECT_ID"       INTEGER  NOT NULL DEFAULT 0,
  "SujectGroup"      TEXT     NOT NULL DEFAULT '',
  "SubjectSeqCla"    TEXT     NOT NULL DEFAULT '',
  "SubjectSeqTea"    TEXT     NOT NULL DEFAULT '',
  "LssnPMmin"        SMALLINT NOT NULL DEFAULT 0,
  "LssnPMmax"        SMALLINT NOT NULL DEFAULT 0,
  "LssnWeekMin"      SMALLINT NOT NULL DEFAULT 0,
  "LssnWeekMax"      SMALLINT NOT NULL DEFAULT 0,
  "MinutPMmin"       INTEGER  NOT NULL DEFAULT 0,
  "MinutPMmax"       INTEGER  NOT NULL DEFAULT 0,
  "MinutBreak1"      INTEGER  NOT NULL DEFAULT 0,
  "MinutBreak2"      INTEGER  NOT NULL DEFAULT 0,
  "MinutLssn"        INTEGER  NOT NULL DEFAULT 0,
  "MinutLssnWeekMin" INTEGER  NOT NULL DEFAULT 0,
  "MinutLssnWeekMax" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "SUBJECT_ID")
);

-- Corridor: one row per corridor of the break supervision.
CREATE TABLE "Corridor" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "SortId"        INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Longname"      TEXT     NOT NULL DEFAULT '',
  "CORRIDOR_ID"   INTEGER  NOT NULL DEFAULT 0,
  "Dislocation"   TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CORRIDOR_ID")
);

-- Department: one row per department.
CREATE TABLE "Department" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "SortId"        INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Longname"      TEXT     NOT NULL DEFAULT '',
  "DEPARTMENT_ID" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "DEPARTMENT_ID")
);

-- Description: one row per description.
CREATE TABLE "Description" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "SortId"         INTEGER  NOT NULL DEFAULT 0,
  "Name"           TEXT     NOT NULL DEFAULT '',
  "Statistics"     TEXT     NOT NULL DEFAULT '',
  "Longname"       TEXT     NOT NULL DEFAULT '',
  "DESCRIPTION_ID" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "DESCRIPTION_ID")
);

-- AbsenceReason: one row per absence reason.
CREATE TABLE "AbsenceReason" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "SortId"            INTEGER  NOT NULL DEFAULT 0,
  "Name"              TEXT     NOT NULL DEFAULT '',
  "Statistics"        TEXT     NOT NULL DEFAULT '',
  "Longname"          TEXT     NOT NULL DEFAULT '',
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "ABSENCE_REASON_ID" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ABSENCE_REASON_ID")
);

-- CV_Reason: one row per reduction reason.
CREATE TABLE "CV_Reason" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "SortId"        INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Longname"      TEXT     NOT NULL DEFAULT '',
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "CV_REASON_ID"  INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CV_REASON_ID")
);

-- Holiday: one row per holiday.
CREATE TABLE "Holiday" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Longname"      TEXT     NOT NULL DEFAULT '',
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "HOLIDAY_ID"    INTEGER  NOT NULL DEFAULT 0,
  "NextWeek"      SMALLINT NOT NULL DEFAULT 0,
  "DateFrom"      INTEGER  NOT NULL DEFAULT 0,
  "DateTo"        INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "HOLIDAY_ID")
);

-- PeriodsTable: one row per curriculum.
CREATE TABLE "PeriodsTable" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "Counter"          INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Deleted"          INTEGER  NOT NULL DEFAULT 0,
  "SortId"           INTEGER  NOT NULL DEFAULT 0,
  "Name"             TEXT     NOT NULL DEFAULT '',
  "Longname"         TEXT     NOT NULL DEFAULT '',
  "ForeignData"      TEXT     NOT NULL DEFAULT '',
  "ForeignKey"       TEXT     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "PERIODS_TABLE_ID")
);

-- PerTabElement: one row per subject line of a curriculum.
CREATE TABLE "PerTabElement" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "Counter"          INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Deleted"          INTEGER  NOT NULL DEFAULT 0,
  "Number"           INTEGER  NOT NULL DEFAULT 0,
  "SortId"           INTEGER  NOT NULL DEFAULT 0,
  "Flags"            TEXT     NOT NULL DEFAULT '',
  "BlankFlags"       TEXT     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID" INTEGER  NOT NULL DEFAULT 0,
  "SubjectName"      TEXT     NOT NULL DEFAULT '',
  "Block1"           SMALLINT NOT NULL DEFAULT 0,
  "Block2"           SMALLINT NOT NULL DEFAULT 0,
  "Block3"           SMALLINT NOT NULL DEFAULT 0,
  "Block4"           SMALLINT NOT NULL DEFAULT 0,
  "Block5"           SMALLINT NOT NULL DEFAULT 0,
  "StudentsMin"      SMALLINT NOT NULL DEFAULT 0,
  "StudentsMax"      SMALLINT NOT NULL DEFAULT 0,
  "LssnWeekMin"      SMALLINT NOT NULL DEFAULT 0,
  "LssnWeekMax"      SMALLINT NOT NULL DEFAULT 0,
  "DoubleMin"        SMALLINT NOT NULL DEFAULT 0,
  "DoubleMax"        SMALLINT NOT NULL DEFAULT 0,
  "ForeignId"        INTEGER  NOT NULL DEFAULT 0,
  "Lehrbereich"      INTEGER  NOT NULL DEFAULT 0,
  "UntKategorie"     INTEGER  NOT NULL DEFAULT 0,
  "UntForm"          INTEGER  NOT NULL DEFAULT 0,
  "UntKatTyp"        TEXT     NOT NULL DEFAULT '',
  "TypeF"            TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "PERIODS_TABLE_ID", "Number")
);

-- Address: one row per teacher and term that has an address.
CREATE TABLE "Address" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Type"          SMALLINT NOT NULL DEFAULT 0,
  "TERM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "ID"            INTEGER  NOT NULL DEFAULT 0,
  "PostCode"      TEXT     NOT NULL DEFAULT '',
  "Street"        TEXT     NOT NULL DEFAULT '',
  "StreetNumber"  TEXT     NOT NULL DEFAULT '',
  "Location"      TEXT     NOT NULL DEFAULT '',
  "State"         TEXT     NOT NULL DEFAULT '',
  "Id1"           INTEGER  NOT NULL DEFAULT 0,
  "Id2"           INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID")
);

-- TeachQuali: one row per teaching qualification of a teacher and term.
CREATE TABLE "TeachQuali" (
  "SCHOOL_ID"       INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"      SMALLINT NOT NULL DEFAULT 0,
  "Counter"         INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"         INTEGER  NOT NULL DEFAULT 0,
  "Deleted"         INTEGER  NOT NULL DEFAULT 0,
  "Number"          INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"         INTEGER  NOT NULL DEFAULT 0,
  "BlankFlags"      TEXT     NOT NULL DEFAULT '',
  "ForeignData"     TEXT     NOT NULL DEFAULT '',
  "TEACHER_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SubjectName"     TEXT     NOT NULL DEFAULT '',
  "SchoolLevelFrom" SMALLINT NOT NULL DEFAULT 0,
  "SchoolLevelTo"   SMALLINT NOT NULL DEFAULT 0,
  "ForeignId"       INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "TERM_ID", "Number")
);

-- TimeRequest: one rectangle of equal time-request values of an element or a lesson.
CREATE TABLE "TimeRequest" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "TimeRequest"    SMALLINT NOT NULL DEFAULT 0,
  "LessonFrom"     SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"       SMALLINT NOT NULL DEFAULT 0,
  "DayFrom"        SMALLINT NOT NULL DEFAULT 0,
  "DayTo"          SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- SubstPlGrid: one rectangle of set grid flags of a class.
CREATE TABLE "SubstPlGrid" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "TimeRequest"    SMALLINT NOT NULL DEFAULT 0,
  "LessonFrom"     SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"       SMALLINT NOT NULL DEFAULT 0,
  "DayFrom"        SMALLINT NOT NULL DEFAULT 0,
  "DayTo"          SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- BreakSVRequest: one rectangle of break-supervision slots of a teacher.
CREATE TABLE "BreakSVRequest" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "TimeRequest"    SMALLINT NOT NULL DEFAULT 0,
  "LessonFrom"     SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"       SMALLINT NOT NULL DEFAULT 0,
  "DayFrom"        SMALLINT NOT NULL DEFAULT 0,
  "DayTo"          SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- TimeRequestMinut: one span by minute of an element over a run of days.
CREATE TABLE "TimeRequestMinut" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "TimeRequest"    SMALLINT NOT NULL DEFAULT 0,
  "TimeFrom"       INTEGER  NOT NULL DEFAULT 0,
  "TimeTo"         INTEGER  NOT NULL DEFAULT 0,
  "DayFrom"        SMALLINT NOT NULL DEFAULT 0,
  "DayTo"          SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- DayRequest: one field of the per-day values of a class or teacher.
CREATE TABLE "DayRequest" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Type"           SMALLINT NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "ID"             INTEGER  NOT NULL DEFAULT 0,
  "TimeRequest"    SMALLINT NOT NULL DEFAULT 0,
  "TypeDay"        SMALLINT NOT NULL DEFAULT 0,
  "NumberDays"     SMALLINT NOT NULL DEFAULT 0,
  "Day"            SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- CountValue: one reduction.
CREATE TABLE "CountValue" (
  "SCHOOL_ID"       INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"      SMALLINT NOT NULL DEFAULT 0,
  "Counter"         INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"         INTEGER  NOT NULL DEFAULT 0,
  "Deleted"         INTEGER  NOT NULL DEFAULT 0,
  "SortId"          INTEGER  NOT NULL DEFAULT 0,
  "Text"            TEXT     NOT NULL DEFAULT '',
  "Statistics"      TEXT     NOT NULL DEFAULT '',
  "Flags"           TEXT     NOT NULL DEFAULT '',
  "COUNT_VALUE_ID"  INTEGER  NOT NULL DEFAULT 0,
  "LESSON_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Value"           INTEGER  NOT NULL DEFAULT 0,
  "CV_REASON_ID"    INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"      INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"        INTEGER  NOT NULL DEFAULT 0,
  "DateTo"          INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "COUNT_VALUE_ID")
);

-- ValueCorrection: one value correction of a teacher.
CREATE TABLE "ValueCorrection" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "Text"           TEXT     NOT NULL DEFAULT '',
  "Flags"          TEXT     NOT NULL DEFAULT '',
  "TEACHER_ID"     INTEGER  NOT NULL DEFAULT 0,
  "Date"           INTEGER  NOT NULL DEFAULT 0,
  "Type1"          TEXT     NOT NULL DEFAULT '',
  "Value"          INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "Number")
);

-- Glaettung: one smoothing entry of a teacher.
CREATE TABLE "Glaettung" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Number"         INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"     INTEGER  NOT NULL DEFAULT 0,
  "WeekFrom"       SMALLINT NOT NULL DEFAULT 0,
  "WeekTo"         SMALLINT NOT NULL DEFAULT 0,
  "Glaettung"      INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "Number")
);

-- Student: one row per student of course planning.
CREATE TABLE "Student" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "SortId"         INTEGER  NOT NULL DEFAULT 0,
  "Name"           TEXT     NOT NULL DEFAULT '',
  "Text"           TEXT     NOT NULL DEFAULT '',
  "Statistics"     TEXT     NOT NULL DEFAULT '',
  "Longname"       TEXT     NOT NULL DEFAULT '',
  "Flags"          TEXT     NOT NULL DEFAULT '',
  "BlankFlags"     TEXT     NOT NULL DEFAULT '',
  "DESCRIPTION_ID" INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"      INTEGER  NOT NULL DEFAULT 0,
  "BackColor"      INTEGER  NOT NULL DEFAULT 0,
  "Factor"         TEXT     NOT NULL DEFAULT '',
  "ForeignData"    TEXT     NOT NULL DEFAULT '',
  "ForeignKey"     TEXT     NOT NULL DEFAULT '',
  "STUDENT_ID"     INTEGER  NOT NULL DEFAULT 0,
  "FirstName"      TEXT     NOT NULL DEFAULT '',
  "StudNumber"     TEXT     NOT NULL DEFAULT '',
  "Email"          TEXT     NOT NULL DEFAULT '',
  "BirthDate"      INTEGER  NOT NULL DEFAULT 0,
  "OptSign"        TEXT     NOT NULL DEFAULT '',
  "CLASS_ID"       INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID2"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID3"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID4"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID5"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID6"      INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "STUDENT_ID")
);

-- StudentChoice: one row per course choice of a student (the course lists kept whole).
CREATE TABLE "StudentChoice" (
  "SCHOOL_ID"              INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"          INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"             SMALLINT NOT NULL DEFAULT 0,
  "Counter"                INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"                INTEGER  NOT NULL DEFAULT 0,
  "Deleted"                INTEGER  NOT NULL DEFAULT 0,
  "Number"                 INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"                INTEGER  NOT NULL DEFAULT 0,
  "SortId"                 INTEGER  NOT NULL DEFAULT 0,
  "Statistics"             TEXT     NOT NULL DEFAULT '',
  "Flags"                  TEXT     NOT NULL DEFAULT '',
  "STUDENT_ID"             INTEGER  NOT NULL DEFAULT 0,
  "NumberAlternativeGiven" SMALLINT NOT NULL DEFAULT 0,
  "AlternativeCourses"     TEXT     NOT NULL DEFAULT '',
  "StandByCourses"         TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "STUDENT_ID", "TERM_ID", "Number")
);

-- Alias: one row per alias and period (ElementIds kept whole).
CREATE TABLE "Alias" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Type"          SMALLINT NOT NULL DEFAULT 0,
  "TERM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "SortId"        INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "ALIAS_ID"      INTEGER  NOT NULL DEFAULT 0,
  "ElementIds"    TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ALIAS_ID", "TERM_ID")
);

-- Terms: one row per period while the school year has two or more.
CREATE TABLE "Terms" (
  "SCHOOL_ID"      INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"     SMALLINT NOT NULL DEFAULT 0,
  "Counter"        INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"        INTEGER  NOT NULL DEFAULT 0,
  "Deleted"        INTEGER  NOT NULL DEFAULT 0,
  "Name"           TEXT     NOT NULL DEFAULT '',
  "Longname"       TEXT     NOT NULL DEFAULT '',
  "Flags"          TEXT     NOT NULL DEFAULT '',
  "TERM_ID"        INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"       INTEGER  NOT NULL DEFAULT 0,
  "DateTo"         INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID_Mother" INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TERM_ID")
);

-- Lesson: one row per lesson and term (TERM_ID 0 with one term).
CREATE TABLE "Lesson" (
  "SCHOOL_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"       SMALLINT NOT NULL DEFAULT 0,
  "Counter"          INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Deleted"          INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"          INTEGER  NOT NULL DEFAULT 0,
  "SortId"           INTEGER  NOT NULL DEFAULT 0,
  "Text"             TEXT     NOT NULL DEFAULT '',
  "Statistics"       TEXT     NOT NULL DEFAULT '',
  "Flags"            TEXT     NOT NULL DEFAULT '',
  "BlankFlags"       TEXT     NOT NULL DEFAULT '',
  "DESCRIPTION_ID"   INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"        INTEGER  NOT NULL DEFAULT 0,
  "BackColor"        INTEGER  NOT NULL DEFAULT 0,
  "Factor"           TEXT     NOT NULL DEFAULT '',
  "ForeignData"      TEXT     NOT NULL DEFAULT '',
  "ForeignKey"       TEXT     NOT NULL DEFAULT '',
  "LESSON_ID"        INTEGER  NOT NULL DEFAULT 0,
  "SortIdFinPer"     INTEGER  NOT NULL DEFAULT 0,
  "LessonNr"         INTEGER  NOT NULL DEFAULT 0,
  "Periods"          SMALLINT NOT NULL DEFAULT 0,
  "DoubleMin"        SMALLINT NOT NULL DEFAULT 0,
  "DoubleMax"        SMALLINT NOT NULL DEFAULT 0,
  "PeriodsRoom"      SMALLINT NOT NULL DEFAULT 0,
  "Priority"         SMALLINT NOT NULL DEFAULT 0,
  "PlannedYear"      INTEGER  NOT NULL DEFAULT 0,
  "SubjectSeqCla"    TEXT     NOT NULL DEFAULT '',
  "SubjectSeqTea"    TEXT     NOT NULL DEFAULT '',
  "ClassCollision"   TEXT     NOT NULL DEFAULT '',
  "OptFlag"          TEXT     NOT NULL DEFAULT '',
  "LesnGroups"       TEXT     NOT NULL DEFAULT '',
  "PlannedWeekMinut" INTEGER  NOT NULL DEFAULT 0,
  "PlannedYearMinut" INTEGER  NOT NULL DEFAULT 0,
  "LESSON_GROUP_ID"  INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"         INTEGER  NOT NULL DEFAULT 0,
  "DateTo"           INTEGER  NOT NULL DEFAULT 0,
  "ReasonNotPlanned" SMALLINT NOT NULL DEFAULT 0,
  "TimeNotPlanned"   INTEGER  NOT NULL DEFAULT 0,
  "Block1"           SMALLINT NOT NULL DEFAULT 0,
  "Block2"           SMALLINT NOT NULL DEFAULT 0,
  "Block3"           SMALLINT NOT NULL DEFAULT 0,
  "Block4"           SMALLINT NOT NULL DEFAULT 0,
  "Block5"           SMALLINT NOT NULL DEFAULT 0,
  "NoStudentMin"     INTEGER  NOT NULL DEFAULT 0,
  "NoStudentMax"     INTEGER  NOT NULL DEFAULT 0,
  "YPPerPeriod1"     TEXT     NOT NULL DEFAULT '',
  "YPPerPeriod2"     TEXT     NOT NULL DEFAULT '',
  "IntensiveTerm"    TEXT     NOT NULL DEFAULT '',
  "PartNos"          TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID")
);

-- LessonElement: one row per coupling line of a lesson and term.
CREATE TABLE "LessonElement" (
  "SCHOOL_ID"           INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"       INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"          SMALLINT NOT NULL DEFAULT 0,
  "Counter"             INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"             INTEGER  NOT NULL DEFAULT 0,
  "Deleted"             INTEGER  NOT NULL DEFAULT 0,
  "Number"              INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"             INTEGER  NOT NULL DEFAULT 0,
  "Text"                TEXT     NOT NULL DEFAULT '',
  "Statistics"          TEXT     NOT NULL DEFAULT '',
  "Flags"               TEXT     NOT NULL DEFAULT '',
  "BlankFlags"          TEXT     NOT NULL DEFAULT '',
  "Factor"              TEXT     NOT NULL DEFAULT '',
  "LESSON_ID"           INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"          INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID_ORIGINAL" INTEGER  NOT NULL DEFAULT 0,
  "SUBJECT_ID"          INTEGER  NOT NULL DEFAULT 0,
  "ROOM_ID"             INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ROOM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "ClassIds"            TEXT     NOT NULL DEFAULT '',
  "NoStudentMale"       INTEGER  NOT NULL DEFAULT 0,
  "NoStudentFemale"     INTEGER  NOT NULL DEFAULT 0,
  "Identifyer"          INTEGER  NOT NULL DEFAULT 0,
  "Text2"               TEXT     NOT NULL DEFAULT '',
  "Type1"               TEXT     NOT NULL DEFAULT '',
  "Type2"               TEXT     NOT NULL DEFAULT '',
  "Reason"              TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- Lesson_TT: one row per placed period of a lesson and term.
CREATE TABLE "Lesson_TT" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "LESSON_ID"     INTEGER  NOT NULL DEFAULT 0,
  "RoomIds"       TEXT     NOT NULL DEFAULT '',
  "Day"           SMALLINT NOT NULL DEFAULT 0,
  "Lesson"        SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- Lesson_TTMinut: one row per minute placement of a lesson and term.
CREATE TABLE "Lesson_TTMinut" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "LESSON_ID"     INTEGER  NOT NULL DEFAULT 0,
  "RoomIds"       TEXT     NOT NULL DEFAULT '',
  "Day"           SMALLINT NOT NULL DEFAULT 0,
  "Start"         INTEGER  NOT NULL DEFAULT 0,
  "Duration"      INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- LessonGroup: one row per lesson group.
CREATE TABLE "LessonGroup" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "SortId"            INTEGER  NOT NULL DEFAULT 0,
  "Name"              TEXT     NOT NULL DEFAULT '',
  "Text"              TEXT     NOT NULL DEFAULT '',
  "Statistics"        TEXT     NOT NULL DEFAULT '',
  "Longname"          TEXT     NOT NULL DEFAULT '',
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "BlankFlags"        TEXT     NOT NULL DEFAULT '',
  "ROOM_ID"           INTEGER  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"    INTEGER  NOT NULL DEFAULT 0,
  "ForeColor"         INTEGER  NOT NULL DEFAULT 0,
  "BackColor"         INTEGER  NOT NULL DEFAULT 0,
  "Factor"            TEXT     NOT NULL DEFAULT '',
  "ForeignData"       TEXT     NOT NULL DEFAULT '',
  "ForeignKey"        TEXT     NOT NULL DEFAULT '',
  "LESSON_GROUP_ID"   INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"          INTEGER  NOT NULL DEFAULT 0,
  "DateTo"            INTEGER  NOT NULL DEFAULT 0,
  "Week"              INTEGER  NOT NULL DEFAULT 0,
  "InrerruptionsFrom" TEXT     NOT NULL DEFAULT '',
  "InrerruptionsTo"   TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_GROUP_ID")
);

-- LessonSequence: one row per lesson sequence and term.
CREATE TABLE "LessonSequence" (
  "SCHOOL_ID"          INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"      INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"         SMALLINT NOT NULL DEFAULT 0,
  "Counter"            INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"            INTEGER  NOT NULL DEFAULT 0,
  "Deleted"            INTEGER  NOT NULL DEFAULT 0,
  "Type"               SMALLINT NOT NULL DEFAULT 0,
  "TERM_ID"            INTEGER  NOT NULL DEFAULT 0,
  "SortId"             INTEGER  NOT NULL DEFAULT 0,
  "Name"               TEXT     NOT NULL DEFAULT '',
  "Flags"              TEXT     NOT NULL DEFAULT '',
  "LESSON_SEQUENCE_ID" INTEGER  NOT NULL DEFAULT 0,
  "Periods"            SMALLINT NOT NULL DEFAULT 0,
  "LessonIds"          TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "LESSON_SEQUENCE_ID", "TERM_ID")
);

-- CouplCond: one row per band condition of course planning.
CREATE TABLE "CouplCond" (
  "SCHOOL_ID"              INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"          INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"             SMALLINT NOT NULL DEFAULT 0,
  "Counter"                INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"                INTEGER  NOT NULL DEFAULT 0,
  "Deleted"                INTEGER  NOT NULL DEFAULT 0,
  "SortId"                 INTEGER  NOT NULL DEFAULT 0,
  "Flags"                  TEXT     NOT NULL DEFAULT '',
  "COUPL_COND_ID"          INTEGER  NOT NULL DEFAULT 0,
  "Conflict_COUPL_COND_ID" INTEGER  NOT NULL DEFAULT 0,
  "MaxCourses"             INTEGER  NOT NULL DEFAULT 0,
  "LessonIds"              TEXT     NOT NULL DEFAULT '',
  "SubjectIds"             TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "COUPL_COND_ID")
);

-- Absence: one row per absence of the substitution planning.
CREATE TABLE "Absence" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "ABSENCE_ID"        INTEGER  NOT NULL DEFAULT 0,
  "TypeA"             SMALLINT NOT NULL DEFAULT 0,
  "IDA"               INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"          INTEGER  NOT NULL DEFAULT 0,
  "DateTo"            INTEGER  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" INTEGER  NOT NULL DEFAULT 0,
  "Text"              TEXT     NOT NULL DEFAULT '',
  "LessonFrom"        SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"          SMALLINT NOT NULL DEFAULT 0,
  "TRANSFER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "EVENT_ID"          INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ABSENCE_ID")
);

-- BreakSupervision: one row per break-supervision entry of a corridor.
CREATE TABLE "BreakSupervision" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "TERM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "CORRIDOR_ID"   INTEGER  NOT NULL DEFAULT 0,
  "Day"           SMALLINT NOT NULL DEFAULT 0,
  "Lesson"        SMALLINT NOT NULL DEFAULT 0,
  "TEACHER_ID"    INTEGER  NOT NULL DEFAULT 0,
  "Duration"      SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CORRIDOR_ID", "TERM_ID", "Day", "Lesson", "Number")
);

-- Calendar: one row per day of the school-year calendar.
CREATE TABLE "Calendar" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "Text"              TEXT     NOT NULL DEFAULT '',
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "Date"              INTEGER  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" INTEGER  NOT NULL DEFAULT 0,
  "Note"              TEXT     NOT NULL DEFAULT '',
  "FreeLessons"       TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Date")
);

-- CalendarDay: one row per day text of a calendar day.
CREATE TABLE "CalendarDay" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "Date"          INTEGER  NOT NULL DEFAULT 0,
  "TypeE"         SMALLINT NOT NULL DEFAULT 0,
  "DayText"       TEXT     NOT NULL DEFAULT '',
  "ElementIds"    TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Date", "Number")
);

-- Event: one row per event of the substitution planning.
CREATE TABLE "Event" (
  "SCHOOL_ID"         INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"        SMALLINT NOT NULL DEFAULT 0,
  "Counter"           INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"           INTEGER  NOT NULL DEFAULT 0,
  "Deleted"           INTEGER  NOT NULL DEFAULT 0,
  "SortId"            INTEGER  NOT NULL DEFAULT 0,
  "Text"              TEXT     NOT NULL DEFAULT '',
  "Flags"             TEXT     NOT NULL DEFAULT '',
  "EVENT_ID"          INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"          INTEGER  NOT NULL DEFAULT 0,
  "DateTo"            INTEGER  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" INTEGER  NOT NULL DEFAULT 0,
  "LessonFrom"        SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"          SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EVENT_ID")
);

-- EventElement: the members of an event, one of each list per row.
CREATE TABLE "EventElement" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "EVENT_ID"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_ID"      INTEGER  NOT NULL DEFAULT 0,
  "CLASS_PART_ID" INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"    INTEGER  NOT NULL DEFAULT 0,
  "ROOM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "ABSENCE_ID"    INTEGER  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EVENT_ID", "Number")
);

-- Exam: one row per exam.
CREATE TABLE "Exam" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "SortId"        INTEGER  NOT NULL DEFAULT 0,
  "Name"          TEXT     NOT NULL DEFAULT '',
  "Text"          TEXT     NOT NULL DEFAULT '',
  "Statistics"    TEXT     NOT NULL DEFAULT '',
  "EXAM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Date"          INTEGER  NOT NULL DEFAULT 0,
  "LessonFrom"    SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"      SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EXAM_ID")
);

-- ExamElement: the courses, students and supervisions of an exam.
CREATE TABLE "ExamElement" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Number"        INTEGER  NOT NULL DEFAULT 0,
  "EXAM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "LESSON_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SUBJECT_ID"    INTEGER  NOT NULL DEFAULT 0,
  "STUDENT_ID"    INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"    INTEGER  NOT NULL DEFAULT 0,
  "ROOM_ID"       INTEGER  NOT NULL DEFAULT 0,
  "CouplingNo"    INTEGER  NOT NULL DEFAULT 0,
  "Lesson"        SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EXAM_ID", "Number")
);

-- Substitution: one row per substitution.
CREATE TABLE "Substitution" (
  "SCHOOL_ID"       INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"      SMALLINT NOT NULL DEFAULT 0,
  "Counter"         INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"         INTEGER  NOT NULL DEFAULT 0,
  "Deleted"         INTEGER  NOT NULL DEFAULT 0,
  "Text"            TEXT     NOT NULL DEFAULT '',
  "Statistics"      TEXT     NOT NULL DEFAULT '',
  "Flags"           TEXT     NOT NULL DEFAULT '',
  "SUBSTITUTION_ID" INTEGER  NOT NULL DEFAULT 0,
  "Date"            INTEGER  NOT NULL DEFAULT 0,
  "Lesson"          SMALLINT NOT NULL DEFAULT 0,
  "TEACHER_IDSubst" INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_IDLessn" INTEGER  NOT NULL DEFAULT 0,
  "SUBJECT_IDSubst" INTEGER  NOT NULL DEFAULT 0,
  "ROOM_IDSubst"    INTEGER  NOT NULL DEFAULT 0,
  "LESSON_IDSubst"  INTEGER  NOT NULL DEFAULT 0,
  "CORRIDOR_ID"     INTEGER  NOT NULL DEFAULT 0,
  "TRANSFER_ID"     INTEGER  NOT NULL DEFAULT 0,
  "EXAM_ID"         INTEGER  NOT NULL DEFAULT 0,
  "Coupling"        SMALLINT NOT NULL DEFAULT 0,
  "Text2"           TEXT     NOT NULL DEFAULT '',
  "ClassIds"        TEXT     NOT NULL DEFAULT '',
  "AbsenceIds"      TEXT     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "SUBSTITUTION_ID")
);

-- Transfer: one row per lesson move.
CREATE TABLE "Transfer" (
  "SCHOOL_ID"     INTEGER  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" INTEGER  NOT NULL DEFAULT 0,
  "VERSION_ID"    SMALLINT NOT NULL DEFAULT 0,
  "Counter"       INTEGER  NOT NULL DEFAULT 0,
  "USER_ID"       INTEGER  NOT NULL DEFAULT 0,
  "Deleted"       INTEGER  NOT NULL DEFAULT 0,
  "Flags"         TEXT     NOT NULL DEFAULT '',
  "TRANSFER_ID"   INTEGER  NOT NULL DEFAULT 0,
  "TEACHER_ID"    INTEGER  NOT NULL DEFAULT 0,
  "LESSON_ID"     INTEGER  NOT NULL DEFAULT 0,
  "DateFrom"      INTEGER  NOT NULL DEFAULT 0,
  "DateTo"        INTEGER  NOT NULL DEFAULT 0,
  "LessonFrom"    SMALLINT NOT NULL DEFAULT 0,
  "LessonTo"      SMALLINT NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TRANSFER_ID")
);
