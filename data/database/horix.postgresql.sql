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
