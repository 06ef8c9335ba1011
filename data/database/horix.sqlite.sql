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
