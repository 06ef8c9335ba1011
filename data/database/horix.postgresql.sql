-- The tables of the database mode for PostgreSQL (scripts/db-schema applies
-- it). Column types: integer for 32-bit numbers and flags (0/1), smallint
-- for byte values, text unbounded; every column NOT NULL with default 0 or
-- ''. Each table's primary key is its row identity: the scope columns and
-- the table's key columns in the order the program sorts by. Names are
-- quoted: they keep their case as the program spells them.

-- School: one row per school.
CREATE TABLE "School" (
  "SCHOOL_ID"   integer  NOT NULL DEFAULT 0,
  "SchoolNo"    text     NOT NULL DEFAULT '',
  "USER_ID"     integer  NOT NULL DEFAULT 0,
  "Date"        integer  NOT NULL DEFAULT 0,
  "Time"        integer  NOT NULL DEFAULT 0,
  "VERSION_ID"  smallint NOT NULL DEFAULT 0,
  "LightModus"  integer  NOT NULL DEFAULT 0,
  "Text"        text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID")
);

-- SchoolYear: one row per school year of a school.
CREATE TABLE "SchoolYear" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "CounterLast"      integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Date"             integer  NOT NULL DEFAULT 0,
  "Time"             integer  NOT NULL DEFAULT 0,
  "SchoolYearZoned"  text     NOT NULL DEFAULT '',
  "Text"             text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID")
);

-- Version: one row per version of a school year: its change counters and signals.
CREATE TABLE "Version" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "CounterLast"      integer  NOT NULL DEFAULT 0,
  "UserCounterLast"  integer  NOT NULL DEFAULT 0,
  "USER_IDLast"      integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Mode"             smallint NOT NULL DEFAULT 0,
  "Process"          smallint NOT NULL DEFAULT 0,
  "Date"             integer  NOT NULL DEFAULT 0,
  "Time"             integer  NOT NULL DEFAULT 0,
  "ProgDate"         text     NOT NULL DEFAULT '',
  "Text"             text     NOT NULL DEFAULT '',
  "Only1User"        integer  NOT NULL DEFAULT 0,
  "Action"           integer  NOT NULL DEFAULT 0,
  "UpdateDb"         integer  NOT NULL DEFAULT 0,
  "ReadDb"           integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID")
);

-- User: one row per user.
CREATE TABLE "User" (
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "USER_GROUP_ID"    integer  NOT NULL DEFAULT 0,
  "Name"             text     NOT NULL DEFAULT '',
  "USER_ID2"         integer  NOT NULL DEFAULT 0,
  "User2Text"        text     NOT NULL DEFAULT '',
  "Password"         integer  NOT NULL DEFAULT 0,
  "LoggedIn"         integer  NOT NULL DEFAULT 0,
  "UserCounterLast"  integer  NOT NULL DEFAULT 0,
  "LogInDate"        integer  NOT NULL DEFAULT 0,
  "LogInTime"        integer  NOT NULL DEFAULT 0,
  "LogOutDate"       integer  NOT NULL DEFAULT 0,
  "LogOutTime"       integer  NOT NULL DEFAULT 0,
  "RefreshDate"      integer  NOT NULL DEFAULT 0,
  "RefreshTime"      integer  NOT NULL DEFAULT 0,
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "TERM_ID"          integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"    integer  NOT NULL DEFAULT 0,
  "Mode"             smallint NOT NULL DEFAULT 0,
  "Process"          smallint NOT NULL DEFAULT 0,
  "Type"             smallint NOT NULL DEFAULT 0,
  "HorixName"        text     NOT NULL DEFAULT '',
  "PasswordHash"     text     NOT NULL DEFAULT '',
  PRIMARY KEY ("USER_ID")
);

-- UserGroup: one row per user group (rights and scope; the groups serve every school).
CREATE TABLE "UserGroup" (
  "USER_GROUP_ID"          integer  NOT NULL DEFAULT 0,
  "Name"                   text     NOT NULL DEFAULT '',
  "Schools"                text     NOT NULL DEFAULT '',
  "SchoolYears"            text     NOT NULL DEFAULT '',
  "Versions"               text     NOT NULL DEFAULT '',
  "Department"             text     NOT NULL DEFAULT '',
  "TermNames"              text     NOT NULL DEFAULT '',
  "OpenSchool"             integer  NOT NULL DEFAULT 0,
  "OpenSchoolYear"         integer  NOT NULL DEFAULT 0,
  "OpenVersion"            integer  NOT NULL DEFAULT 0,
  "UserAdministration"     integer  NOT NULL DEFAULT 0,
  "Administration"         integer  NOT NULL DEFAULT 0,
  "TimetableOptimisation"  integer  NOT NULL DEFAULT 0,
  "Print"                  integer  NOT NULL DEFAULT 0,
  "Timetable"              smallint NOT NULL DEFAULT 0,
  "MasterData"             smallint NOT NULL DEFAULT 0,
  "SpecialData"            smallint NOT NULL DEFAULT 0,
  "Lesson"                 smallint NOT NULL DEFAULT 0,
  "Terms"                  smallint NOT NULL DEFAULT 0,
  "Substitution"           smallint NOT NULL DEFAULT 0,
  "Absences"               smallint NOT NULL DEFAULT 0,
  "Coursplaning"           smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("USER_GROUP_ID")
);

-- TableInfo: one row per table code of a version: reserved maxima and last change.
CREATE TABLE "TableInfo" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "Date"           integer  NOT NULL DEFAULT 0,
  "Time"           integer  NOT NULL DEFAULT 0,
  "IdMax"          integer  NOT NULL DEFAULT 0,
  "SortIdMax"      integer  NOT NULL DEFAULT 0,
  "LessonNrMax"    integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID")
);

-- CommonData: the school's general data and the settings, in generic rows
-- addressed by block (ID), owner and position (Number, Number1).
CREATE TABLE "CommonData" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "Owner"          integer  NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "Number1"        integer  NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "FieldBool1"     integer  NOT NULL DEFAULT 0,
  "FieldBool2"     integer  NOT NULL DEFAULT 0,
  "FieldBool3"     integer  NOT NULL DEFAULT 0,
  "FieldBool4"     integer  NOT NULL DEFAULT 0,
  "FieldBool5"     integer  NOT NULL DEFAULT 0,
  "FieldBool6"     integer  NOT NULL DEFAULT 0,
  "FieldBool7"     integer  NOT NULL DEFAULT 0,
  "FieldBool8"     integer  NOT NULL DEFAULT 0,
  "FieldByte1"     smallint NOT NULL DEFAULT 0,
  "FieldByte2"     smallint NOT NULL DEFAULT 0,
  "FieldByte3"     smallint NOT NULL DEFAULT 0,
  "FieldByte4"     smallint NOT NULL DEFAULT 0,
  "FieldByte5"     smallint NOT NULL DEFAULT 0,
  "FieldByte6"     smallint NOT NULL DEFAULT 0,
  "FieldByte7"     smallint NOT NULL DEFAULT 0,
  "FieldByte8"     smallint NOT NULL DEFAULT 0,
  "FieldInt1"      integer  NOT NULL DEFAULT 0,
  "FieldInt2"      integer  NOT NULL DEFAULT 0,
  "FieldInt3"      integer  NOT NULL DEFAULT 0,
  "FieldInt4"      integer  NOT NULL DEFAULT 0,
  "FieldInt5"      integer  NOT NULL DEFAULT 0,
  "FieldInt6"      integer  NOT NULL DEFAULT 0,
  "FieldInt7"      integer  NOT NULL DEFAULT 0,
  "FieldInt8"      integer  NOT NULL DEFAULT 0,
  "FieldLong1"     integer  NOT NULL DEFAULT 0,
  "FieldLong2"     integer  NOT NULL DEFAULT 0,
  "FieldLong3"     integer  NOT NULL DEFAULT 0,
  "FieldLong4"     integer  NOT NULL DEFAULT 0,
  "FieldText10A"   text     NOT NULL DEFAULT '',
  "FieldText10B"   text     NOT NULL DEFAULT '',
  "FieldText10C"   text     NOT NULL DEFAULT '',
  "FieldText10D"   text     NOT NULL DEFAULT '',
  "FieldText20A"   text     NOT NULL DEFAULT '',
  "FieldText20B"   text     NOT NULL DEFAULT '',
  "FieldText20C"   text     NOT NULL DEFAULT '',
  "FieldText20D"   text     NOT NULL DEFAULT '',
  "FieldText50A"   text     NOT NULL DEFAULT '',
  "FieldText50B"   text     NOT NULL DEFAULT '',
  "FieldText50C"   text     NOT NULL DEFAULT '',
  "FieldText50D"   text     NOT NULL DEFAULT '',
  "FieldText100A"  text     NOT NULL DEFAULT '',
  "FieldText100B"  text     NOT NULL DEFAULT '',
  "FieldText100C"  text     NOT NULL DEFAULT '',
  "FieldText100D"  text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ID", "Owner", "Number", "Number1")
);

-- Class: one row per class and term.
CREATE TABLE "Class" (
  "SCHOOL_ID"                integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"            integer  NOT NULL DEFAULT 0,
  "VERSION_ID"               smallint NOT NULL DEFAULT 0,
  "Counter"                  integer  NOT NULL DEFAULT 0,
  "USER_ID"                  integer  NOT NULL DEFAULT 0,
  "Deleted"                  integer  NOT NULL DEFAULT 0,
  "TERM_ID"                  integer  NOT NULL DEFAULT 0,
  "SortId"                   integer  NOT NULL DEFAULT 0,
  "Name"                     text     NOT NULL DEFAULT '',
  "Text"                     text     NOT NULL DEFAULT '',
  "Statistics"               text     NOT NULL DEFAULT '',
  "Longname"                 text     NOT NULL DEFAULT '',
  "Flags"                    text     NOT NULL DEFAULT '',
  "BlankFlags"               text     NOT NULL DEFAULT '',
  "ROOM_ID"                  integer  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"           integer  NOT NULL DEFAULT 0,
  "ForeColor"                integer  NOT NULL DEFAULT 0,
  "BackColor"                integer  NOT NULL DEFAULT 0,
  "Factor"                   text     NOT NULL DEFAULT '',
  "ForeignData"              text     NOT NULL DEFAULT '',
  "ForeignKey"               text     NOT NULL DEFAULT '',
  "MinutBreakMin"            integer  NOT NULL DEFAULT 0,
  "LunchBreakMin"            smallint NOT NULL DEFAULT 0,
  "LunchBreakMax"            smallint NOT NULL DEFAULT 0,
  "LssnPerDayMin"            smallint NOT NULL DEFAULT 0,
  "LssnPerDayMax"            smallint NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMin"    integer  NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMax"    integer  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMin" integer  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMax" integer  NOT NULL DEFAULT 0,
  "BlocksNoDays"             smallint NOT NULL DEFAULT 0,
  "BlocksLssnFrom"           smallint NOT NULL DEFAULT 0,
  "BlocksLssnTo"             smallint NOT NULL DEFAULT 0,
  "CLASS_ID"                 integer  NOT NULL DEFAULT 0,
  "NameYearBefore"           text     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID"         integer  NOT NULL DEFAULT 0,
  "MainClass"                text     NOT NULL DEFAULT '',
  "TEACHER_ID"               integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"            integer  NOT NULL DEFAULT 0,
  "OwnSchool"                text     NOT NULL DEFAULT '',
  "DateFrom"                 integer  NOT NULL DEFAULT 0,
  "DateTo"                   integer  NOT NULL DEFAULT 0,
  "MSubjSuccMax"             smallint NOT NULL DEFAULT 0,
  "MSubjDayMax"              smallint NOT NULL DEFAULT 0,
  "ClassGroup"               text     NOT NULL DEFAULT '',
  "Level"                    smallint NOT NULL DEFAULT 0,
  "NoStudentMale"            integer  NOT NULL DEFAULT 0,
  "NoStudentFemale"          integer  NOT NULL DEFAULT 0,
  "MinutMSubjDayMax"         integer  NOT NULL DEFAULT 0,
  "MinutBreakMax"            integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CLASS_ID", "TERM_ID")
);

-- Teacher: one row per teacher and term.
CREATE TABLE "Teacher" (
  "SCHOOL_ID"                integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"            integer  NOT NULL DEFAULT 0,
  "VERSION_ID"               smallint NOT NULL DEFAULT 0,
  "Counter"                  integer  NOT NULL DEFAULT 0,
  "USER_ID"                  integer  NOT NULL DEFAULT 0,
  "Deleted"                  integer  NOT NULL DEFAULT 0,
  "TERM_ID"                  integer  NOT NULL DEFAULT 0,
  "SortId"                   integer  NOT NULL DEFAULT 0,
  "Name"                     text     NOT NULL DEFAULT '',
  "Text"                     text     NOT NULL DEFAULT '',
  "Statistics"               text     NOT NULL DEFAULT '',
  "Longname"                 text     NOT NULL DEFAULT '',
  "Flags"                    text     NOT NULL DEFAULT '',
  "BlankFlags"               text     NOT NULL DEFAULT '',
  "ROOM_ID"                  integer  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"           integer  NOT NULL DEFAULT 0,
  "ForeColor"                integer  NOT NULL DEFAULT 0,
  "BackColor"                integer  NOT NULL DEFAULT 0,
  "Factor"                   text     NOT NULL DEFAULT '',
  "ForeignData"              text     NOT NULL DEFAULT '',
  "ForeignKey"               text     NOT NULL DEFAULT '',
  "MinutBreakMin"            integer  NOT NULL DEFAULT 0,
  "LunchBreakMin"            smallint NOT NULL DEFAULT 0,
  "LunchBreakMax"            smallint NOT NULL DEFAULT 0,
  "LssnPerDayMin"            smallint NOT NULL DEFAULT 0,
  "LssnPerDayMax"            smallint NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMin"    integer  NOT NULL DEFAULT 0,
  "MinutMinutesPerDayMax"    integer  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMin" integer  NOT NULL DEFAULT 0,
  "MinutLunchBreakPerDayMax" integer  NOT NULL DEFAULT 0,
  "BlocksNoDays"             smallint NOT NULL DEFAULT 0,
  "BlocksLssnFrom"           smallint NOT NULL DEFAULT 0,
  "BlocksLssnTo"             smallint NOT NULL DEFAULT 0,
  "TEACHER_ID"               integer  NOT NULL DEFAULT 0,
  "PNumber"                  text     NOT NULL DEFAULT '',
  "Status"                   text     NOT NULL DEFAULT '',
  "FirstName"                text     NOT NULL DEFAULT '',
  "Title"                    text     NOT NULL DEFAULT '',
  "OwnSchool"                text     NOT NULL DEFAULT '',
  "IgnoreReason"             text     NOT NULL DEFAULT '',
  "DEPARTMENT_ID1"           integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID2"           integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID3"           integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID4"           integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID5"           integer  NOT NULL DEFAULT 0,
  "Email"                    text     NOT NULL DEFAULT '',
  "Tel"                      text     NOT NULL DEFAULT '',
  "Handy"                    text     NOT NULL DEFAULT '',
  "ExternId"                 text     NOT NULL DEFAULT '',
  "NoLessnSucc"              smallint NOT NULL DEFAULT 0,
  "CavityMin"                smallint NOT NULL DEFAULT 0,
  "CavityMax"                smallint NOT NULL DEFAULT 0,
  "AvailMax"                 smallint NOT NULL DEFAULT 0,
  "DayBreak"                 smallint NOT NULL DEFAULT 0,
  "SubstBlock"               smallint NOT NULL DEFAULT 0,
  "MinutBreaksWeekMin"       integer  NOT NULL DEFAULT 0,
  "MinutBreaksWeekMax"       integer  NOT NULL DEFAULT 0,
  "MinutSucessMax"           integer  NOT NULL DEFAULT 0,
  "PointBreaksupMax"         integer  NOT NULL DEFAULT 0,
  "BirthDate"                integer  NOT NULL DEFAULT 0,
  "ArrivalDate"              integer  NOT NULL DEFAULT 0,
  "DepartureDate"            integer  NOT NULL DEFAULT 0,
  "PlannedWeek"              integer  NOT NULL DEFAULT 0,
  "PlannedWeekMax"           integer  NOT NULL DEFAULT 0,
  "PlannedYear"              integer  NOT NULL DEFAULT 0,
  "PlannedYearMax"           integer  NOT NULL DEFAULT 0,
  "SalaryPeHour"             integer  NOT NULL DEFAULT 0,
  "OptVarTeacher"            text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "TERM_ID")
);

-- Room: one row per room and term.
CREATE TABLE "Room" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "TERM_ID"           integer  NOT NULL DEFAULT 0,
  "SortId"            integer  NOT NULL DEFAULT 0,
  "Name"              text     NOT NULL DEFAULT '',
  "Text"              text     NOT NULL DEFAULT '',
  "Statistics"        text     NOT NULL DEFAULT '',
  "Longname"          text     NOT NULL DEFAULT '',
  "Flags"             text     NOT NULL DEFAULT '',
  "BlankFlags"        text     NOT NULL DEFAULT '',
  "DESCRIPTION_ID"    integer  NOT NULL DEFAULT 0,
  "ForeColor"         integer  NOT NULL DEFAULT 0,
  "BackColor"         integer  NOT NULL DEFAULT 0,
  "Factor"            text     NOT NULL DEFAULT '',
  "ForeignData"       text     NOT NULL DEFAULT '',
  "ForeignKey"        text     NOT NULL DEFAULT '',
  "ROOM_ID"           integer  NOT NULL DEFAULT 0,
  "ALTERNATE_ROOM_ID" integer  NOT NULL DEFAULT 0,
  "DEPARTMENT_ID"     integer  NOT NULL DEFAULT 0,
  "Corridor1"         text     NOT NULL DEFAULT '',
  "Corridor2"         text     NOT NULL DEFAULT '',
  "Dislocation"       text     NOT NULL DEFAULT '',
  "Capacity"          integer  NOT NULL DEFAULT 0,
  "Weighting"         smallint NOT NULL DEFAULT 0,
  "MinutBreakMin"     integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ROOM_ID", "TERM_ID")
);

-- Subjects: one row per subject (the subject-group column is spelled SujectGroup).
CREATE TABLE "Subjects" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "Counter"          integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Deleted"          integer  NOT NULL DEFAULT 0,
  "SortId"           integer  NOT NULL DEFAULT 0,
  "Name"             text     NOT NULL DEFAULT '',
  "Text"             text     NOT NULL DEFAULT '',
  "Statistics"       text     NOT NULL DEFAULT '',
  "Longname"         text     NOT NULL DEFAULT '',
  "Flags"            text     NOT NULL DEFAULT '',
  "BlankFlags"       text     NOT NULL DEFAULT '',
  "ROOM_ID"          integer  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"   integer  NOT NULL DEFAULT 0,
  "ForeColor"        integer  NOT NULL DEFAULT 0,
  "BackColor"        integer  NOT NULL DEFAULT 0,
  "Factor"           text     NOT NULL DEFAULT '',
  "ForeignData"      text     NOT NULL DEFAULT '',
  "ForeignKey"       text     NOT NULL DEFAULT '',
  "SUBJECT_ID"       integer  NOT NULL DEFAULT 0,
  "SujectGroup"      text     NOT NULL DEFAULT '',
  "SubjectSeqCla"    text     NOT NULL DEFAULT '',
  "SubjectSeqTea"    text     NOT NULL DEFAULT '',
  "LssnPMmin"        smallint NOT NULL DEFAULT 0,
  "LssnPMmax"        smallint NOT NULL DEFAULT 0,
  "LssnWeekMin"      smallint NOT NULL DEFAULT 0,
  "LssnWeekMax"      smallint NOT NULL DEFAULT 0,
  "MinutPMmin"       integer  NOT NULL DEFAULT 0,
  "MinutPMmax"       integer  NOT NULL DEFAULT 0,
  "MinutBreak1"      integer  NOT NULL DEFAULT 0,
  "MinutBreak2"      integer  NOT NULL DEFAULT 0,
  "MinutLssn"        integer  NOT NULL DEFAULT 0,
  "MinutLssnWeekMin" integer  NOT NULL DEFAULT 0,
  "MinutLssnWeekMax" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "SUBJECT_ID")
);

-- Corridor: one row per corridor of the break supervision.
CREATE TABLE "Corridor" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "SortId"        integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Longname"      text     NOT NULL DEFAULT '',
  "CORRIDOR_ID"   integer  NOT NULL DEFAULT 0,
  "Dislocation"   text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CORRIDOR_ID")
);

-- Department: one row per department.
CREATE TABLE "Department" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "SortId"        integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Longname"      text     NOT NULL DEFAULT '',
  "DEPARTMENT_ID" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "DEPARTMENT_ID")
);

-- Description: one row per description.
CREATE TABLE "Description" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "SortId"         integer  NOT NULL DEFAULT 0,
  "Name"           text     NOT NULL DEFAULT '',
  "Statistics"     text     NOT NULL DEFAULT '',
  "Longname"       text     NOT NULL DEFAULT '',
  "DESCRIPTION_ID" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "DESCRIPTION_ID")
);

-- AbsenceReason: one row per absence reason.
CREATE TABLE "AbsenceReason" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "SortId"            integer  NOT NULL DEFAULT 0,
  "Name"              text     NOT NULL DEFAULT '',
  "Statistics"        text     NOT NULL DEFAULT '',
  "Longname"          text     NOT NULL DEFAULT '',
  "Flags"             text     NOT NULL DEFAULT '',
  "ABSENCE_REASON_ID" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ABSENCE_REASON_ID")
);

-- CV_Reason: one row per reduction reason.
CREATE TABLE "CV_Reason" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "SortId"        integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Longname"      text     NOT NULL DEFAULT '',
  "Flags"         text     NOT NULL DEFAULT '',
  "CV_REASON_ID"  integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CV_REASON_ID")
);

-- Holiday: one row per holiday.
CREATE TABLE "Holiday" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Longname"      text     NOT NULL DEFAULT '',
  "Flags"         text     NOT NULL DEFAULT '',
  "HOLIDAY_ID"    integer  NOT NULL DEFAULT 0,
  "NextWeek"      smallint NOT NULL DEFAULT 0,
  "DateFrom"      integer  NOT NULL DEFAULT 0,
  "DateTo"        integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "HOLIDAY_ID")
);

-- PeriodsTable: one row per curriculum.
CREATE TABLE "PeriodsTable" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "Counter"          integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Deleted"          integer  NOT NULL DEFAULT 0,
  "SortId"           integer  NOT NULL DEFAULT 0,
  "Name"             text     NOT NULL DEFAULT '',
  "Longname"         text     NOT NULL DEFAULT '',
  "ForeignData"      text     NOT NULL DEFAULT '',
  "ForeignKey"       text     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "PERIODS_TABLE_ID")
);

-- PerTabElement: one row per subject line of a curriculum.
CREATE TABLE "PerTabElement" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "Counter"          integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Deleted"          integer  NOT NULL DEFAULT 0,
  "Number"           integer  NOT NULL DEFAULT 0,
  "SortId"           integer  NOT NULL DEFAULT 0,
  "Flags"            text     NOT NULL DEFAULT '',
  "BlankFlags"       text     NOT NULL DEFAULT '',
  "PERIODS_TABLE_ID" integer  NOT NULL DEFAULT 0,
  "SubjectName"      text     NOT NULL DEFAULT '',
  "Block1"           smallint NOT NULL DEFAULT 0,
  "Block2"           smallint NOT NULL DEFAULT 0,
  "Block3"           smallint NOT NULL DEFAULT 0,
  "Block4"           smallint NOT NULL DEFAULT 0,
  "Block5"           smallint NOT NULL DEFAULT 0,
  "StudentsMin"      smallint NOT NULL DEFAULT 0,
  "StudentsMax"      smallint NOT NULL DEFAULT 0,
  "LssnWeekMin"      smallint NOT NULL DEFAULT 0,
  "LssnWeekMax"      smallint NOT NULL DEFAULT 0,
  "DoubleMin"        smallint NOT NULL DEFAULT 0,
  "DoubleMax"        smallint NOT NULL DEFAULT 0,
  "ForeignId"        integer  NOT NULL DEFAULT 0,
  "Lehrbereich"      integer  NOT NULL DEFAULT 0,
  "UntKategorie"     integer  NOT NULL DEFAULT 0,
  "UntForm"          integer  NOT NULL DEFAULT 0,
  "UntKatTyp"        text     NOT NULL DEFAULT '',
  "TypeF"            text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "PERIODS_TABLE_ID", "Number")
);

-- Address: one row per teacher and term that has an address.
CREATE TABLE "Address" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Type"          smallint NOT NULL DEFAULT 0,
  "TERM_ID"       integer  NOT NULL DEFAULT 0,
  "ID"            integer  NOT NULL DEFAULT 0,
  "PostCode"      text     NOT NULL DEFAULT '',
  "Street"        text     NOT NULL DEFAULT '',
  "StreetNumber"  text     NOT NULL DEFAULT '',
  "Location"      text     NOT NULL DEFAULT '',
  "State"         text     NOT NULL DEFAULT '',
  "Id1"           integer  NOT NULL DEFAULT 0,
  "Id2"           integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID")
);

-- TeachQuali: one row per teaching qualification of a teacher and term.
CREATE TABLE "TeachQuali" (
  "SCHOOL_ID"       integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   integer  NOT NULL DEFAULT 0,
  "VERSION_ID"      smallint NOT NULL DEFAULT 0,
  "Counter"         integer  NOT NULL DEFAULT 0,
  "USER_ID"         integer  NOT NULL DEFAULT 0,
  "Deleted"         integer  NOT NULL DEFAULT 0,
  "Number"          integer  NOT NULL DEFAULT 0,
  "TERM_ID"         integer  NOT NULL DEFAULT 0,
  "BlankFlags"      text     NOT NULL DEFAULT '',
  "ForeignData"     text     NOT NULL DEFAULT '',
  "TEACHER_ID"      integer  NOT NULL DEFAULT 0,
  "SubjectName"     text     NOT NULL DEFAULT '',
  "SchoolLevelFrom" smallint NOT NULL DEFAULT 0,
  "SchoolLevelTo"   smallint NOT NULL DEFAULT 0,
  "ForeignId"       integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "TERM_ID", "Number")
);

-- TimeRequest: one rectangle of equal time-request values of an element or a lesson.
CREATE TABLE "TimeRequest" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "TimeRequest"    smallint NOT NULL DEFAULT 0,
  "LessonFrom"     smallint NOT NULL DEFAULT 0,
  "LessonTo"       smallint NOT NULL DEFAULT 0,
  "DayFrom"        smallint NOT NULL DEFAULT 0,
  "DayTo"          smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- SubstPlGrid: one rectangle of set grid flags of a class.
CREATE TABLE "SubstPlGrid" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "TimeRequest"    smallint NOT NULL DEFAULT 0,
  "LessonFrom"     smallint NOT NULL DEFAULT 0,
  "LessonTo"       smallint NOT NULL DEFAULT 0,
  "DayFrom"        smallint NOT NULL DEFAULT 0,
  "DayTo"          smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- BreakSVRequest: one rectangle of break-supervision slots of a teacher.
CREATE TABLE "BreakSVRequest" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "TimeRequest"    smallint NOT NULL DEFAULT 0,
  "LessonFrom"     smallint NOT NULL DEFAULT 0,
  "LessonTo"       smallint NOT NULL DEFAULT 0,
  "DayFrom"        smallint NOT NULL DEFAULT 0,
  "DayTo"          smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- TimeRequestMinut: one span by minute of an element over a run of days.
CREATE TABLE "TimeRequestMinut" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "TimeRequest"    smallint NOT NULL DEFAULT 0,
  "TimeFrom"       integer  NOT NULL DEFAULT 0,
  "TimeTo"         integer  NOT NULL DEFAULT 0,
  "DayFrom"        smallint NOT NULL DEFAULT 0,
  "DayTo"          smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- DayRequest: one field of the per-day values of a class or teacher.
CREATE TABLE "DayRequest" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Type"           smallint NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "ID"             integer  NOT NULL DEFAULT 0,
  "TimeRequest"    smallint NOT NULL DEFAULT 0,
  "TypeDay"        smallint NOT NULL DEFAULT 0,
  "NumberDays"     smallint NOT NULL DEFAULT 0,
  "Day"            smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID", "TERM_ID", "Number")
);

-- CountValue: one reduction.
CREATE TABLE "CountValue" (
  "SCHOOL_ID"       integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   integer  NOT NULL DEFAULT 0,
  "VERSION_ID"      smallint NOT NULL DEFAULT 0,
  "Counter"         integer  NOT NULL DEFAULT 0,
  "USER_ID"         integer  NOT NULL DEFAULT 0,
  "Deleted"         integer  NOT NULL DEFAULT 0,
  "SortId"          integer  NOT NULL DEFAULT 0,
  "Text"            text     NOT NULL DEFAULT '',
  "Statistics"      text     NOT NULL DEFAULT '',
  "Flags"           text     NOT NULL DEFAULT '',
  "COUNT_VALUE_ID"  integer  NOT NULL DEFAULT 0,
  "LESSON_ID"       integer  NOT NULL DEFAULT 0,
  "Value"           integer  NOT NULL DEFAULT 0,
  "CV_REASON_ID"    integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"      integer  NOT NULL DEFAULT 0,
  "DateFrom"        integer  NOT NULL DEFAULT 0,
  "DateTo"          integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "COUNT_VALUE_ID")
);

-- ValueCorrection: one value correction of a teacher.
CREATE TABLE "ValueCorrection" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "Text"           text     NOT NULL DEFAULT '',
  "Flags"          text     NOT NULL DEFAULT '',
  "TEACHER_ID"     integer  NOT NULL DEFAULT 0,
  "Date"           integer  NOT NULL DEFAULT 0,
  "Type1"          text     NOT NULL DEFAULT '',
  "Value"          integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "Number")
);

-- Glaettung: one smoothing entry of a teacher.
CREATE TABLE "Glaettung" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Number"         integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"     integer  NOT NULL DEFAULT 0,
  "WeekFrom"       smallint NOT NULL DEFAULT 0,
  "WeekTo"         smallint NOT NULL DEFAULT 0,
  "Glaettung"      integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TEACHER_ID", "Number")
);

-- Student: one row per student of course planning.
CREATE TABLE "Student" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "SortId"         integer  NOT NULL DEFAULT 0,
  "Name"           text     NOT NULL DEFAULT '',
  "Text"           text     NOT NULL DEFAULT '',
  "Statistics"     text     NOT NULL DEFAULT '',
  "Longname"       text     NOT NULL DEFAULT '',
  "Flags"          text     NOT NULL DEFAULT '',
  "BlankFlags"     text     NOT NULL DEFAULT '',
  "DESCRIPTION_ID" integer  NOT NULL DEFAULT 0,
  "ForeColor"      integer  NOT NULL DEFAULT 0,
  "BackColor"      integer  NOT NULL DEFAULT 0,
  "Factor"         text     NOT NULL DEFAULT '',
  "ForeignData"    text     NOT NULL DEFAULT '',
  "ForeignKey"     text     NOT NULL DEFAULT '',
  "STUDENT_ID"     integer  NOT NULL DEFAULT 0,
  "FirstName"      text     NOT NULL DEFAULT '',
  "StudNumber"     text     NOT NULL DEFAULT '',
  "Email"          text     NOT NULL DEFAULT '',
  "BirthDate"      integer  NOT NULL DEFAULT 0,
  "OptSign"        text     NOT NULL DEFAULT '',
  "CLASS_ID"       integer  NOT NULL DEFAULT 0,
  "CLASS_ID2"      integer  NOT NULL DEFAULT 0,
  "CLASS_ID3"      integer  NOT NULL DEFAULT 0,
  "CLASS_ID4"      integer  NOT NULL DEFAULT 0,
  "CLASS_ID5"      integer  NOT NULL DEFAULT 0,
  "CLASS_ID6"      integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "STUDENT_ID")
);

-- StudentChoice: one row per course choice of a student (the course lists kept whole).
CREATE TABLE "StudentChoice" (
  "SCHOOL_ID"              integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"          integer  NOT NULL DEFAULT 0,
  "VERSION_ID"             smallint NOT NULL DEFAULT 0,
  "Counter"                integer  NOT NULL DEFAULT 0,
  "USER_ID"                integer  NOT NULL DEFAULT 0,
  "Deleted"                integer  NOT NULL DEFAULT 0,
  "Number"                 integer  NOT NULL DEFAULT 0,
  "TERM_ID"                integer  NOT NULL DEFAULT 0,
  "SortId"                 integer  NOT NULL DEFAULT 0,
  "Statistics"             text     NOT NULL DEFAULT '',
  "Flags"                  text     NOT NULL DEFAULT '',
  "STUDENT_ID"             integer  NOT NULL DEFAULT 0,
  "NumberAlternativeGiven" smallint NOT NULL DEFAULT 0,
  "AlternativeCourses"     text     NOT NULL DEFAULT '',
  "StandByCourses"         text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "STUDENT_ID", "TERM_ID", "Number")
);

-- Alias: one row per alias and period (ElementIds kept whole).
CREATE TABLE "Alias" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Type"          smallint NOT NULL DEFAULT 0,
  "TERM_ID"       integer  NOT NULL DEFAULT 0,
  "SortId"        integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Flags"         text     NOT NULL DEFAULT '',
  "ALIAS_ID"      integer  NOT NULL DEFAULT 0,
  "ElementIds"    text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ALIAS_ID", "TERM_ID")
);

-- Terms: one row per period while the school year has two or more.
CREATE TABLE "Terms" (
  "SCHOOL_ID"      integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"  integer  NOT NULL DEFAULT 0,
  "VERSION_ID"     smallint NOT NULL DEFAULT 0,
  "Counter"        integer  NOT NULL DEFAULT 0,
  "USER_ID"        integer  NOT NULL DEFAULT 0,
  "Deleted"        integer  NOT NULL DEFAULT 0,
  "Name"           text     NOT NULL DEFAULT '',
  "Longname"       text     NOT NULL DEFAULT '',
  "Flags"          text     NOT NULL DEFAULT '',
  "TERM_ID"        integer  NOT NULL DEFAULT 0,
  "DateFrom"       integer  NOT NULL DEFAULT 0,
  "DateTo"         integer  NOT NULL DEFAULT 0,
  "TERM_ID_Mother" integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TERM_ID")
);

-- Lesson: one row per lesson and term (TERM_ID 0 with one term).
CREATE TABLE "Lesson" (
  "SCHOOL_ID"        integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"    integer  NOT NULL DEFAULT 0,
  "VERSION_ID"       smallint NOT NULL DEFAULT 0,
  "Counter"          integer  NOT NULL DEFAULT 0,
  "USER_ID"          integer  NOT NULL DEFAULT 0,
  "Deleted"          integer  NOT NULL DEFAULT 0,
  "TERM_ID"          integer  NOT NULL DEFAULT 0,
  "SortId"           integer  NOT NULL DEFAULT 0,
  "Text"             text     NOT NULL DEFAULT '',
  "Statistics"       text     NOT NULL DEFAULT '',
  "Flags"            text     NOT NULL DEFAULT '',
  "BlankFlags"       text     NOT NULL DEFAULT '',
  "DESCRIPTION_ID"   integer  NOT NULL DEFAULT 0,
  "ForeColor"        integer  NOT NULL DEFAULT 0,
  "BackColor"        integer  NOT NULL DEFAULT 0,
  "Factor"           text     NOT NULL DEFAULT '',
  "ForeignData"      text     NOT NULL DEFAULT '',
  "ForeignKey"       text     NOT NULL DEFAULT '',
  "LESSON_ID"        integer  NOT NULL DEFAULT 0,
  "SortIdFinPer"     integer  NOT NULL DEFAULT 0,
  "LessonNr"         integer  NOT NULL DEFAULT 0,
  "Periods"          smallint NOT NULL DEFAULT 0,
  "DoubleMin"        smallint NOT NULL DEFAULT 0,
  "DoubleMax"        smallint NOT NULL DEFAULT 0,
  "PeriodsRoom"      smallint NOT NULL DEFAULT 0,
  "Priority"         smallint NOT NULL DEFAULT 0,
  "PlannedYear"      integer  NOT NULL DEFAULT 0,
  "SubjectSeqCla"    text     NOT NULL DEFAULT '',
  "SubjectSeqTea"    text     NOT NULL DEFAULT '',
  "ClassCollision"   text     NOT NULL DEFAULT '',
  "OptFlag"          text     NOT NULL DEFAULT '',
  "LesnGroups"       text     NOT NULL DEFAULT '',
  "PlannedWeekMinut" integer  NOT NULL DEFAULT 0,
  "PlannedYearMinut" integer  NOT NULL DEFAULT 0,
  "LESSON_GROUP_ID"  integer  NOT NULL DEFAULT 0,
  "DateFrom"         integer  NOT NULL DEFAULT 0,
  "DateTo"           integer  NOT NULL DEFAULT 0,
  "ReasonNotPlanned" smallint NOT NULL DEFAULT 0,
  "TimeNotPlanned"   integer  NOT NULL DEFAULT 0,
  "Block1"           smallint NOT NULL DEFAULT 0,
  "Block2"           smallint NOT NULL DEFAULT 0,
  "Block3"           smallint NOT NULL DEFAULT 0,
  "Block4"           smallint NOT NULL DEFAULT 0,
  "Block5"           smallint NOT NULL DEFAULT 0,
  "NoStudentMin"     integer  NOT NULL DEFAULT 0,
  "NoStudentMax"     integer  NOT NULL DEFAULT 0,
  "YPPerPeriod1"     text     NOT NULL DEFAULT '',
  "YPPerPeriod2"     text     NOT NULL DEFAULT '',
  "IntensiveTerm"    text     NOT NULL DEFAULT '',
  "PartNos"          text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID")
);

-- LessonElement: one row per coupling line of a lesson and term.
CREATE TABLE "LessonElement" (
  "SCHOOL_ID"           integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"       integer  NOT NULL DEFAULT 0,
  "VERSION_ID"          smallint NOT NULL DEFAULT 0,
  "Counter"             integer  NOT NULL DEFAULT 0,
  "USER_ID"             integer  NOT NULL DEFAULT 0,
  "Deleted"             integer  NOT NULL DEFAULT 0,
  "Number"              integer  NOT NULL DEFAULT 0,
  "TERM_ID"             integer  NOT NULL DEFAULT 0,
  "Text"                text     NOT NULL DEFAULT '',
  "Statistics"          text     NOT NULL DEFAULT '',
  "Flags"               text     NOT NULL DEFAULT '',
  "BlankFlags"          text     NOT NULL DEFAULT '',
  "Factor"              text     NOT NULL DEFAULT '',
  "LESSON_ID"           integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"          integer  NOT NULL DEFAULT 0,
  "TEACHER_ID_ORIGINAL" integer  NOT NULL DEFAULT 0,
  "SUBJECT_ID"          integer  NOT NULL DEFAULT 0,
  "ROOM_ID"             integer  NOT NULL DEFAULT 0,
  "CLASS_ROOM_ID"       integer  NOT NULL DEFAULT 0,
  "ClassIds"            text     NOT NULL DEFAULT '',
  "NoStudentMale"       integer  NOT NULL DEFAULT 0,
  "NoStudentFemale"     integer  NOT NULL DEFAULT 0,
  "Identifyer"          integer  NOT NULL DEFAULT 0,
  "Text2"               text     NOT NULL DEFAULT '',
  "Type1"               text     NOT NULL DEFAULT '',
  "Type2"               text     NOT NULL DEFAULT '',
  "Reason"              text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- Lesson_TT: one row per placed period of a lesson and term.
CREATE TABLE "Lesson_TT" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "TERM_ID"       integer  NOT NULL DEFAULT 0,
  "Flags"         text     NOT NULL DEFAULT '',
  "LESSON_ID"     integer  NOT NULL DEFAULT 0,
  "RoomIds"       text     NOT NULL DEFAULT '',
  "Day"           smallint NOT NULL DEFAULT 0,
  "Lesson"        smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- Lesson_TTMinut: one row per minute placement of a lesson and term.
CREATE TABLE "Lesson_TTMinut" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "TERM_ID"       integer  NOT NULL DEFAULT 0,
  "Flags"         text     NOT NULL DEFAULT '',
  "LESSON_ID"     integer  NOT NULL DEFAULT 0,
  "RoomIds"       text     NOT NULL DEFAULT '',
  "Day"           smallint NOT NULL DEFAULT 0,
  "Start"         integer  NOT NULL DEFAULT 0,
  "Duration"      integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_ID", "TERM_ID", "Number")
);

-- LessonGroup: one row per lesson group.
CREATE TABLE "LessonGroup" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "SortId"            integer  NOT NULL DEFAULT 0,
  "Name"              text     NOT NULL DEFAULT '',
  "Text"              text     NOT NULL DEFAULT '',
  "Statistics"        text     NOT NULL DEFAULT '',
  "Longname"          text     NOT NULL DEFAULT '',
  "Flags"             text     NOT NULL DEFAULT '',
  "BlankFlags"        text     NOT NULL DEFAULT '',
  "ROOM_ID"           integer  NOT NULL DEFAULT 0,
  "DESCRIPTION_ID"    integer  NOT NULL DEFAULT 0,
  "ForeColor"         integer  NOT NULL DEFAULT 0,
  "BackColor"         integer  NOT NULL DEFAULT 0,
  "Factor"            text     NOT NULL DEFAULT '',
  "ForeignData"       text     NOT NULL DEFAULT '',
  "ForeignKey"        text     NOT NULL DEFAULT '',
  "LESSON_GROUP_ID"   integer  NOT NULL DEFAULT 0,
  "DateFrom"          integer  NOT NULL DEFAULT 0,
  "DateTo"            integer  NOT NULL DEFAULT 0,
  "Week"              integer  NOT NULL DEFAULT 0,
  "InrerruptionsFrom" text     NOT NULL DEFAULT '',
  "InrerruptionsTo"   text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "LESSON_GROUP_ID")
);

-- LessonSequence: one row per lesson sequence and term.
CREATE TABLE "LessonSequence" (
  "SCHOOL_ID"          integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"      integer  NOT NULL DEFAULT 0,
  "VERSION_ID"         smallint NOT NULL DEFAULT 0,
  "Counter"            integer  NOT NULL DEFAULT 0,
  "USER_ID"            integer  NOT NULL DEFAULT 0,
  "Deleted"            integer  NOT NULL DEFAULT 0,
  "Type"               smallint NOT NULL DEFAULT 0,
  "TERM_ID"            integer  NOT NULL DEFAULT 0,
  "SortId"             integer  NOT NULL DEFAULT 0,
  "Name"               text     NOT NULL DEFAULT '',
  "Flags"              text     NOT NULL DEFAULT '',
  "LESSON_SEQUENCE_ID" integer  NOT NULL DEFAULT 0,
  "Periods"            smallint NOT NULL DEFAULT 0,
  "LessonIds"          text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "LESSON_SEQUENCE_ID", "TERM_ID")
);

-- CouplCond: one row per band condition of course planning.
CREATE TABLE "CouplCond" (
  "SCHOOL_ID"              integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"          integer  NOT NULL DEFAULT 0,
  "VERSION_ID"             smallint NOT NULL DEFAULT 0,
  "Counter"                integer  NOT NULL DEFAULT 0,
  "USER_ID"                integer  NOT NULL DEFAULT 0,
  "Deleted"                integer  NOT NULL DEFAULT 0,
  "SortId"                 integer  NOT NULL DEFAULT 0,
  "Flags"                  text     NOT NULL DEFAULT '',
  "COUPL_COND_ID"          integer  NOT NULL DEFAULT 0,
  "Conflict_COUPL_COND_ID" integer  NOT NULL DEFAULT 0,
  "MaxCourses"             integer  NOT NULL DEFAULT 0,
  "LessonIds"              text     NOT NULL DEFAULT '',
  "SubjectIds"             text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "COUPL_COND_ID")
);

-- Absence: one row per absence of the substitution planning.
CREATE TABLE "Absence" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "Flags"             text     NOT NULL DEFAULT '',
  "ABSENCE_ID"        integer  NOT NULL DEFAULT 0,
  "TypeA"             smallint NOT NULL DEFAULT 0,
  "IDA"               integer  NOT NULL DEFAULT 0,
  "DateFrom"          integer  NOT NULL DEFAULT 0,
  "DateTo"            integer  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" integer  NOT NULL DEFAULT 0,
  "Text"              text     NOT NULL DEFAULT '',
  "LessonFrom"        smallint NOT NULL DEFAULT 0,
  "LessonTo"          smallint NOT NULL DEFAULT 0,
  "TRANSFER_ID"       integer  NOT NULL DEFAULT 0,
  "EVENT_ID"          integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "ABSENCE_ID")
);

-- BreakSupervision: one row per break-supervision entry of a corridor.
CREATE TABLE "BreakSupervision" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "TERM_ID"       integer  NOT NULL DEFAULT 0,
  "CORRIDOR_ID"   integer  NOT NULL DEFAULT 0,
  "Day"           smallint NOT NULL DEFAULT 0,
  "Lesson"        smallint NOT NULL DEFAULT 0,
  "TEACHER_ID"    integer  NOT NULL DEFAULT 0,
  "Duration"      smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "CORRIDOR_ID", "TERM_ID", "Day", "Lesson", "Number")
);

-- Calendar: one row per day of the school-year calendar.
CREATE TABLE "Calendar" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "Text"              text     NOT NULL DEFAULT '',
  "Flags"             text     NOT NULL DEFAULT '',
  "Date"              integer  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" integer  NOT NULL DEFAULT 0,
  "Note"              text     NOT NULL DEFAULT '',
  "FreeLessons"       text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Date")
);

-- CalendarDay: one row per day text of a calendar day.
CREATE TABLE "CalendarDay" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "Date"          integer  NOT NULL DEFAULT 0,
  "TypeE"         smallint NOT NULL DEFAULT 0,
  "DayText"       text     NOT NULL DEFAULT '',
  "ElementIds"    text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Date", "Number")
);

-- Event: one row per event of the substitution planning.
CREATE TABLE "Event" (
  "SCHOOL_ID"         integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"     integer  NOT NULL DEFAULT 0,
  "VERSION_ID"        smallint NOT NULL DEFAULT 0,
  "Counter"           integer  NOT NULL DEFAULT 0,
  "USER_ID"           integer  NOT NULL DEFAULT 0,
  "Deleted"           integer  NOT NULL DEFAULT 0,
  "SortId"            integer  NOT NULL DEFAULT 0,
  "Text"              text     NOT NULL DEFAULT '',
  "Flags"             text     NOT NULL DEFAULT '',
  "EVENT_ID"          integer  NOT NULL DEFAULT 0,
  "DateFrom"          integer  NOT NULL DEFAULT 0,
  "DateTo"            integer  NOT NULL DEFAULT 0,
  "ABSENCE_REASON_ID" integer  NOT NULL DEFAULT 0,
  "LessonFrom"        smallint NOT NULL DEFAULT 0,
  "LessonTo"          smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EVENT_ID")
);

-- EventElement: the members of an event, one of each list per row.
CREATE TABLE "EventElement" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "EVENT_ID"      integer  NOT NULL DEFAULT 0,
  "CLASS_ID"      integer  NOT NULL DEFAULT 0,
  "CLASS_PART_ID" integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"    integer  NOT NULL DEFAULT 0,
  "ROOM_ID"       integer  NOT NULL DEFAULT 0,
  "ABSENCE_ID"    integer  NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EVENT_ID", "Number")
);

-- Exam: one row per exam.
CREATE TABLE "Exam" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "SortId"        integer  NOT NULL DEFAULT 0,
  "Name"          text     NOT NULL DEFAULT '',
  "Text"          text     NOT NULL DEFAULT '',
  "Statistics"    text     NOT NULL DEFAULT '',
  "EXAM_ID"       integer  NOT NULL DEFAULT 0,
  "Date"          integer  NOT NULL DEFAULT 0,
  "LessonFrom"    smallint NOT NULL DEFAULT 0,
  "LessonTo"      smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EXAM_ID")
);

-- ExamElement: the courses, students and supervisions of an exam.
CREATE TABLE "ExamElement" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Number"        integer  NOT NULL DEFAULT 0,
  "EXAM_ID"       integer  NOT NULL DEFAULT 0,
  "LESSON_ID"     integer  NOT NULL DEFAULT 0,
  "SUBJECT_ID"    integer  NOT NULL DEFAULT 0,
  "STUDENT_ID"    integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"    integer  NOT NULL DEFAULT 0,
  "ROOM_ID"       integer  NOT NULL DEFAULT 0,
  "CouplingNo"    integer  NOT NULL DEFAULT 0,
  "Lesson"        smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "EXAM_ID", "Number")
);

-- Substitution: one row per substitution.
CREATE TABLE "Substitution" (
  "SCHOOL_ID"       integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID"   integer  NOT NULL DEFAULT 0,
  "VERSION_ID"      smallint NOT NULL DEFAULT 0,
  "Counter"         integer  NOT NULL DEFAULT 0,
  "USER_ID"         integer  NOT NULL DEFAULT 0,
  "Deleted"         integer  NOT NULL DEFAULT 0,
  "Text"            text     NOT NULL DEFAULT '',
  "Statistics"      text     NOT NULL DEFAULT '',
  "Flags"           text     NOT NULL DEFAULT '',
  "SUBSTITUTION_ID" integer  NOT NULL DEFAULT 0,
  "Date"            integer  NOT NULL DEFAULT 0,
  "Lesson"          smallint NOT NULL DEFAULT 0,
  "TEACHER_IDSubst" integer  NOT NULL DEFAULT 0,
  "TEACHER_IDLessn" integer  NOT NULL DEFAULT 0,
  "SUBJECT_IDSubst" integer  NOT NULL DEFAULT 0,
  "ROOM_IDSubst"    integer  NOT NULL DEFAULT 0,
  "LESSON_IDSubst"  integer  NOT NULL DEFAULT 0,
  "CORRIDOR_ID"     integer  NOT NULL DEFAULT 0,
  "TRANSFER_ID"     integer  NOT NULL DEFAULT 0,
  "EXAM_ID"         integer  NOT NULL DEFAULT 0,
  "Coupling"        smallint NOT NULL DEFAULT 0,
  "Text2"           text     NOT NULL DEFAULT '',
  "ClassIds"        text     NOT NULL DEFAULT '',
  "AbsenceIds"      text     NOT NULL DEFAULT '',
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "SUBSTITUTION_ID")
);

-- Transfer: one row per lesson move.
CREATE TABLE "Transfer" (
  "SCHOOL_ID"     integer  NOT NULL DEFAULT 0,
  "SCHOOLYEAR_ID" integer  NOT NULL DEFAULT 0,
  "VERSION_ID"    smallint NOT NULL DEFAULT 0,
  "Counter"       integer  NOT NULL DEFAULT 0,
  "USER_ID"       integer  NOT NULL DEFAULT 0,
  "Deleted"       integer  NOT NULL DEFAULT 0,
  "Flags"         text     NOT NULL DEFAULT '',
  "TRANSFER_ID"   integer  NOT NULL DEFAULT 0,
  "TEACHER_ID"    integer  NOT NULL DEFAULT 0,
  "LESSON_ID"     integer  NOT NULL DEFAULT 0,
  "DateFrom"      integer  NOT NULL DEFAULT 0,
  "DateTo"        integer  NOT NULL DEFAULT 0,
  "LessonFrom"    smallint NOT NULL DEFAULT 0,
  "LessonTo"      smallint NOT NULL DEFAULT 0,
  PRIMARY KEY ("SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "TRANSFER_ID")
);
