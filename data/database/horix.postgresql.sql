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
  PRIMARY KEY ("USER_ID")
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
