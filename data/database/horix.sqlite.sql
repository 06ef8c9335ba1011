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
  PRIMARY KEY ("USER_ID")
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
