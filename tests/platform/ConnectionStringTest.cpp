/*
 * Checks that a connection string is split into engine and target, that unusable ones come back
 * invalid, and that its password can be blanked for display.
 */
#include "platform/Db.h"

#include <gtest/gtest.h>

using namespace brv::db;

TEST(ConnectionString, PicksTheEngineAndItsPieces) {
    auto s = parseConnectionString("Provider=SQLite;Data Source=/tmp/x/desk.db");
    EXPECT_TRUE(s.valid());
    EXPECT_EQ(s.engine, Engine::SQLite);
    EXPECT_EQ(s.dataSource, "/tmp/x/desk.db");

    // Spaces around pieces are trimmed, and the stray "cret" after the password's semicolon must
    // not make the string invalid.
    auto p = parseConnectionString("Provider=PostgreSQL; Host=db1 ;Port=6543;Database=desk;User ID=bv;Password=se;cret");
    EXPECT_TRUE(p.valid());
    EXPECT_EQ(p.engine, Engine::PostgreSQL);
    EXPECT_EQ(p.host, "db1");
    EXPECT_EQ(p.port, 6543);
    EXPECT_EQ(p.database, "desk");
    EXPECT_EQ(p.user, "bv");

    // No provider, an unsupported one, and a schema name containing a space.
    EXPECT_FALSE(parseConnectionString("Server=x;Database=y;").valid());
    EXPECT_FALSE(parseConnectionString("Provider=SQLOLEDB;Server=x").valid());
    EXPECT_FALSE(parseConnectionString("Provider=PostgreSQL;Host=h;Database=d;Schema=a b").valid());
}

TEST(ConnectionString, PasswordIsBlankedForMessages) {
    EXPECT_EQ(blankPassword("Provider=PostgreSQL;Host=h;User ID=u;Password=s3cret;Database=d"),
              "Provider=PostgreSQL;Host=h;User ID=u;Password=;Database=d");
    // The short key counts too; the space after its equals sign goes with the value.
    EXPECT_EQ(blankPassword("Provider=PostgreSQL;pwd = x;Host=h"), "Provider=PostgreSQL;pwd =;Host=h");
    EXPECT_EQ(blankPassword("Provider=SQLite;Data Source=/a/b.db"), "Provider=SQLite;Data Source=/a/b.db");
}
